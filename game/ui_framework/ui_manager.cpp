/*
 * Takes a show request along one path: look for a live cached instance, load and build a template
 * copy if there is none, let the caller fill it while it is inactive, then register it and await
 * its OnShowAsync. Closing, going back and hide-until pop the same stack and move the current
 * panel along with it. Panels are held by handles, so one destroyed elsewhere reads as null and is
 * pruned when the top is next asked for. Init must come first, and coroutines test the manager
 * again after a wait before they touch it.
 */
#include "game/ui_framework/ui_manager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tasks/routines.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/world/camera.h"

namespace Fennix::UI {
namespace {

engine::Handle<UIManager>& Instance() {
  static engine::Handle<UIManager> instance;
  return instance;
}

int LayerIndex(const std::string& layerName) {
  if (layerName == "UI") return UIManager::kUILayer;
  if (layerName == "Default") return 0;
  engine::Log::Warning("Unknown object layer \"" + layerName + "\", using Default");
  return 0;
}

engine::GameObject* CreateUI(const std::string& name, engine::Transform* parent) {
  engine::GameObject* o = engine::GameObject::CreateUI(name, parent);
  o->SetLayer(UIManager::kUILayer);
  return o;
}

}  // namespace

// An empty listener gets an empty subscription and is not stored, because calling an empty
// std::function from Invoke would throw std::bad_function_call.
engine::Subscription PanelHook::Add(Listener listener) {
  if (!listener) return {};
  return list_.Add([l = std::move(listener)](AbstractUIPanel* const& panel) { l(panel); });
}

InputLockScope::InputLockScope() { UIManager::LockInput(true); }

// held_ drops first and guards the call, so an early Release followed by the destructor gives back
// one lock, not two.
void InputLockScope::Release() {
  if (!held_) return;
  held_ = false;
  UIManager::LockInput(false);
}

PanelHook& UIManager::OnShow() {
  static PanelHook hook;
  return hook;
}
PanelHook& UIManager::OnHide() {
  static PanelHook hook;
  return hook;
}
PanelHook& UIManager::OnShowEnd() {
  static PanelHook hook;
  return hook;
}
PanelHook& UIManager::OnHideEnd() {
  static PanelHook hook;
  return hook;
}

UIManager* UIManager::Existing() { return Instance().Get(); }

UIManager* UIManager::I() {
  if (UIManager* m = Existing()) return m;
  engine::Log::Error("UIManager not initialized, please call UIManager.Init() first.");
  return nullptr;
}

void UIManager::Init() { Init(UISettings::Load()); }

void UIManager::Init(const UISettings& settings) {
  if (Existing()) {
    engine::Log::Warning("UIManager already initialized");
    return;
  }
  // The loader is chosen before anything is built, so a bad setting leaves no manager.
  std::unique_ptr<Interfaces::IPanelLoader> loader;
  switch (settings.loadType) {
    case LoadType::Resources:
      loader = std::make_unique<DefaultPanelLoader>();
      engine::Log::Info("UIManager use Resources, assetPathPrefix: " + settings.assetPathPrefix);
      break;
    case LoadType::Addressables:
      loader = std::make_unique<Extensions::AddressablesExtension::AddressablesLoader>();
      engine::Log::Info("UIManager use Addressables, assetPathPrefix: " + settings.assetPathPrefix);
      break;
    // Settings can carry a kind outside the enumeration: an unknown name is read as -1 and ends
    // here as "LoadType -1 not found".
    default: {
      const std::string message = "LoadType " + std::to_string(static_cast<int>(settings.loadType)) + " not found";
      engine::Log::Error(message);
      throw std::out_of_range(message);
    }
  }

  engine::GameObject* object = engine::GameObject::Create("UIManager");
  object->SetDontDestroyOnLoad(true);
  UIManager* manager = object->AddComponent<UIManager>();
  manager->config_ = settings;
  manager->panelLoader_ = std::move(loader);

  if (engine::EventSystem* events = engine::EventSystem::Current()) {
    engine::GameObject* eventObject = events->GetGameObject();
    if (!eventObject->GetTransform()->GetParent()) eventObject->SetDontDestroyOnLoad(true);
  } else {
    engine::GameObject* eventObject = engine::GameObject::Create("EventSystem");
    eventObject->AddComponent<engine::EventSystem>();
    eventObject->SetDontDestroyOnLoad(true);
  }

  engine::Transform* root = object->GetTransform();
  engine::GameObject* cameraObject = engine::GameObject::Create("UICam", root);
  cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetClearFlags(settings.cameraClearFlags);
  camera->SetCullingMask(settings.cullingMask);
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(5);
  camera->SetNearClipPlane(settings.nearClipPlane);
  camera->SetFarClipPlane(settings.farClipPlane);
  camera->SetDepth(0);
  manager->uiCamera_ = camera;

  engine::GameObject* canvasObject = CreateUI("Canvas", root);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetSortingLayerName(settings.sortingLayerName);
  canvas->SetSortingOrder(0);
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetReferenceResolution(settings.referenceResolution);
  scaler->SetScreenMatchMode(settings.screenMatchMode);
  scaler->SetMatchWidthOrHeight(settings.matchWidthOrHeight);
  manager->canvas_ = canvas;
  manager->rootRect_ = canvasObject->GetRectTransform();

  engine::GameObject* blocker = CreateUI("Blocker", canvasObject->GetTransform());
  auto* blockerGroup = blocker->AddComponent<engine::CanvasGroup>();
  auto* blockerCanvas = blocker->AddComponent<engine::Canvas>();
  // Without its own sorting the blocker would take part at the root canvas's order 0, below the
  // panels. The image added next is fully transparent and is there to give raycasts something to
  // hit.
  blockerCanvas->SetOverrideSorting(true);
  blockerCanvas->SetSortingLayerName(settings.sortingLayerName);
  blockerCanvas->SetSortingOrder(kBlockerSortOrder);
  blocker->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
  blocker->GetRectTransform()->StretchToParent();
  manager->blockerCg_ = blockerGroup;

  engine::GameObject* defaultRoot = CreateUI("DefaultRoot", canvasObject->GetTransform());
  defaultRoot->GetRectTransform()->StretchToParent();
  manager->defaultRoot_ = defaultRoot->GetRectTransform();

  Instance() = manager;
}

void UIManager::Update() {
  if (!engine::EventSystem::BackKeyPressedThisFrame()) return;
  AbstractUIPanel* panel = current_.Get();
  if (!panel || !panel->CanInteract()) return;
  try {
    panel->OnESCClick();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("Back key failed: ") + e.what());
  }
}

void UIManager::Prune() {
  auto dead = [](const engine::Handle<AbstractUIPanel>& h) { return !h; };
  std::erase_if(showFormStack_, dead);
  std::erase_if(uiFormsList_, dead);
}

AbstractUIPanel* UIManager::Top() {
  Prune();
  return showFormStack_.empty() ? nullptr : showFormStack_.back().Get();
}

// The cast is a dynamic_cast, so a cached panel of a derived class also answers a request for its
// base; the first match in cache order wins. Dead handles are skipped, since this const search
// cannot prune.
AbstractUIPanel* UIManager::FindCached(const PanelRequest& request) const {
  for (auto& h : uiFormsList_)
    if (AbstractUIPanel* p = h.Get())
      if (request.cast(p)) return p;
  return nullptr;
}

// The stack, the cache and the current panel take the new panel only after both the load and the
// caller's init have succeeded, so a failure in either registers nothing. Overlay panels go into
// the cache but not onto the stack.
engine::Task<void> UIManager::ShowCore(PanelRequest request, bool managed) {
  engine::Handle<UIManager> self(this);
  int order = kOverlaySortOrder;
  if (managed) {
    AbstractUIPanel* top = Top();
    // With a top at order 6 the new panel gets 11; 7 to 10 stay unused between them.
    order = top ? top->SortOrder() + 5 : 1;
  }
  AbstractUIPanel* panel = FindCached(request);
  const bool fresh = panel == nullptr;
  if (fresh) panel = co_await NewUI(request);
  // The load can outlast the manager, so the local handle is tested before any member is touched
  // through this.
  if (!self) throw engine::OperationCanceledException();
  engine::Handle<AbstractUIPanel> handle(panel);
  // This also applies to a cached panel that is still showing, so the init callback works on an
  // inactive panel in both cases.
  panel->GetGameObject()->SetActive(false);
  if (request.onInit) {
    try {
      request.onInit(panel);
    } catch (...) {
      // A copy nobody knows yet would stay hidden under the root for good.
      if (fresh && handle) engine::Destroy(handle->GetGameObject());
      throw;
    }
  }
  if (!handle) throw std::runtime_error("Panel " + request.className + " was destroyed before its show");
  panel->SetSortOrder(order);
  if (managed) showFormStack_.push_back(handle);
  // A panel is cached once but can be stacked more than once: managed shows of A, B and A again
  // leave the stack A, B, A and two cache entries.
  if (std::find(uiFormsList_.begin(), uiFormsList_.end(), handle) == uiFormsList_.end()) uiFormsList_.push_back(handle);
  if (managed) current_ = handle;
  // Registration is complete by now, so code run by BeforeShow finds the panel in its place.
  // BeforeShow may also destroy the panel, and then there is nothing left to show.
  panel->BeforeShow();
  if (!handle) co_return;
  co_await panel->OnShowAsync();
}

engine::Task<AbstractUIPanel*> UIManager::NewUI(PanelRequest request) {
  engine::Handle<UIManager> self(this);
  // The parts are joined as they are, so the prefix has to bring its own slash: "UI/" and
  // "UIPause" give "UI/UIPause".
  const std::string path = config_.assetPathPrefix + request.className;
  std::optional<Fennix::Interface::GameObjectTemplate> found;
  {
    InputLockScope lock;
    found = co_await panelLoader_->LoadTemplate(path);
  }
  if (!self) throw engine::OperationCanceledException();
  if (!found) throw std::runtime_error("Panel template not found: " + path);
  engine::GameObject* copy = found->Instantiate(defaultRoot_.Get());
  if (!copy) throw std::runtime_error("Panel template " + path + " could not be built");
  if (engine::RectTransform* rect = copy->GetRectTransform()) rect->StretchToParent();
  AbstractUIPanel* panel = request.pick(copy);
  if (!panel) {
    // The copy already sits under the panel root and is in no list, so it would stay there if the
    // throw came first.
    engine::Destroy(copy);
    throw std::runtime_error("Panel template " + path + " has no " + request.className + " component");
  }
  co_return panel;
}

// The stack and the current panel change before the wait, so callers see the new top while the old
// panel is still hiding. The popped panel stays cached for its next show. The new top is not shown
// again here; BackAsync does that.
engine::Task<void> UIManager::CloseCurrentAsync() {
  Prune();
  if (showFormStack_.empty()) co_return;
  engine::Handle<AbstractUIPanel> popped = showFormStack_.back();
  showFormStack_.pop_back();
  current_ = showFormStack_.empty() ? engine::Handle<AbstractUIPanel>() : showFormStack_.back();
  if (AbstractUIPanel* p = popped.Get()) co_await p->OnHideAsync();
}

engine::Task<void> UIManager::BackAsync() {
  engine::Handle<UIManager> self(this);
  co_await CloseCurrentAsync();
  if (!self) co_return;
  // Asked for again after the wait, because the stack may have changed while the old panel was
  // hiding.
  AbstractUIPanel* top = Top();
  if (!top) co_return;
  current_ = top;
  if (!top->GetGameObject()->ActiveSelf()) co_await top->OnShowAsync();
}

engine::Task<void> UIManager::HideCurrentAsync() {
  AbstractUIPanel* top = Top();
  if (!top) co_return;
  co_await top->OnHideAsync();
}

// The show starts only after first is done, so the new panel's order follows from the stack that
// first leaves: closing 11 above 6 gives the new panel 11 again.
engine::Task<void> UIManager::ThenShow(engine::Task<void> first, PanelRequest request) {
  engine::Handle<UIManager> self(this);
  co_await first;
  if (!self) throw engine::OperationCanceledException();
  co_await ShowCore(std::move(request), true);
}

// Each pass either finds the target or pops one panel, so without a target the loop ends with an
// empty stack and no current panel.
engine::Task<void> UIManager::HideUntilCore(std::function<bool(AbstractUIPanel*)> isTarget) {
  engine::Handle<UIManager> self(this);
  for (AbstractUIPanel* top = Top(); top; top = Top()) {
    if (isTarget(top)) {
      engine::Handle<AbstractUIPanel> target(top);
      if (!top->GetGameObject()->ActiveSelf()) co_await top->OnShowAsync();
      if (self && target) current_ = target;
      co_return;
    }
    // The pop happens inside the call; its hide runs on by itself.
    Wrap(CloseCurrentAsync());
  }
}

void UIManager::ApplyLock() {
  if (engine::CanvasGroup* blocker = blockerCg_.Get()) blocker->SetBlocksRaycasts(lockCount_ > 0);
}

// Locks nest: after two locks and one unlock the count is 1 and touches stay blocked. A surplus
// unlock at 0 leaves 0, so it cannot cancel a later lock.
void UIManager::LockInput(bool on) {
  UIManager* m = Existing();
  if (!m) return;
  m->lockCount_ = std::max(0, m->lockCount_ + (on ? 1 : -1));
  m->ApplyLock();
}

int UIManager::LockCount() {
  UIManager* m = Existing();
  return m ? m->lockCount_ : 0;
}

// The dictionary holds handles, so an entry whose canvas was destroyed falls through to the
// building part, and the new canvas replaces it under the same name.
engine::Canvas* UIManager::GetCustomLayer(const std::string& name, int sortOrder, const std::string& layerName) {
  const int layer = LayerIndex(layerName);
  auto it = customLayerDict_.find(name);
  if (it != customLayerDict_.end())
    if (engine::Canvas* canvas = it->second.Get()) {
      engine::GameObject* object = canvas->GetGameObject();
      object->SetActive(true);
      object->SetLayer(layer);
      canvas->SetOverrideSorting(true);
      canvas->SetSortingLayerName(config_.sortingLayerName);
      canvas->SetSortingOrder(sortOrder);
      return canvas;
    }
  engine::GameObject* object = engine::GameObject::CreateUI(name, rootRect_.Get());
  object->SetLayer(layer);
  engine::RectTransform* rect = object->GetRectTransform();
  rect->SetLocalScale({1, 1, 1});
  rect->SetLocalEulerAngles({0, 0, 0});
  rect->StretchToParent();
  rect->SetLocalPosition({0, 0, 0});
  auto* canvas = object->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(config_.sortingLayerName);
  canvas->SetSortingOrder(sortOrder);
  customLayerDict_[name] = canvas;
  return canvas;
}

void UIManager::SetCustomLayerSortOrder(const std::string& name, int sortOrder) {
  auto it = customLayerDict_.find(name);
  if (it == customLayerDict_.end()) return;
  if (engine::Canvas* canvas = it->second.Get()) canvas->SetSortingOrder(sortOrder);
}

// The cache moves to a local list first, which keeps the loop valid even if a panel's teardown
// reaches back into the manager. FindCached no longer sees a surviving panel, so the next show of
// its class builds another copy. The lock count stays, since holders of open locks still give
// theirs back.
void UIManager::ClearAll() {
  std::vector<engine::Handle<AbstractUIPanel>> cached = std::move(uiFormsList_);
  uiFormsList_.clear();
  for (auto& h : cached)
    if (AbstractUIPanel* p = h.Get())
      if (!p->DontDestroyOnClear()) engine::Destroy(p->GetGameObject());
  showFormStack_.clear();
  engine::StopAllRoutines(GetGameObject());
  current_.Reset();
}

// Dead handles are left out but not erased, so the result can be shorter than the stack.
std::vector<AbstractUIPanel*> UIManager::StackedPanels() const {
  std::vector<AbstractUIPanel*> out;
  for (auto& h : showFormStack_)
    if (AbstractUIPanel* p = h.Get()) out.push_back(p);
  return out;
}

int UIManager::CachedPanelCount() const {
  return static_cast<int>(std::count_if(uiFormsList_.begin(), uiFormsList_.end(),
                                        [](const engine::Handle<AbstractUIPanel>& h) { return bool(h); }));
}

}  // namespace Fennix::UI
