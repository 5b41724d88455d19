/*
 * Runs a panel through its life: Awake sets up the canvas and group, then the show and hide
 * coroutines raise the manager's hooks around the subclass animations. The animations finish the
 * state change themselves by calling the matching end method, which makes the panel interactable
 * or deactivates it.
 */
#include "game/ui_framework/abstract_ui_panel.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_manager.h"

namespace Fennix::UI::Panels {

using Extensions::TaskExtension::MonoExtension;

bool AbstractUIPanel::IsShow() const { return GetGameObject()->ActiveSelf(); }

bool AbstractUIPanel::CanInteract() const {
  engine::CanvasGroup* group = canvasGroup_.Get();
  return IsShow() && group && group->Interactable();
}

namespace {
void SetGroup(engine::CanvasGroup* group, bool blocks, bool interactable) {
  if (!group) return;
  group->SetBlocksRaycasts(blocks);
  group->SetInteractable(interactable);
}
}  // namespace

UIManager* AbstractUIPanel::UI() { return UIManager::I(); }

void AbstractUIPanel::Awake() {
  engine::GameObject* object = GetGameObject();
  auto* canvas = object->GetComponent<engine::Canvas>();
  // Templates lacking a canvas or a canvas group get one here, so the cached handles are filled
  // either way.
  if (!canvas) canvas = object->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  // Quietly without a manager: panels may be built on their own (tools, tests).
  const UIManager* manager = UIManager::Existing();
  canvas->SetSortingLayerName(manager ? manager->Config().sortingLayerName : UISettings{}.sortingLayerName);
  canvas_ = canvas;
  auto* group = object->GetComponent<engine::CanvasGroup>();
  if (!group) group = object->AddComponent<engine::CanvasGroup>();
  canvasGroup_ = group;
  canvasRect_ = GetRectTransform();
}

void AbstractUIPanel::SetSortOrder(int order) {
  sortOrder_ = order;
  if (engine::Canvas* canvas = canvas_.Get()) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
  }
}

void AbstractUIPanel::OnAnimationInEnd() {
  // An animation may finish after the panel was destroyed; its object must not be touched then.
  if (!IsAlive()) return;
  SetGroup(canvasGroup_.Get(), true, true);
}

void AbstractUIPanel::OnAnimationOutEnd() {
  if (!IsAlive()) return;
  GetGameObject()->SetActive(false);
}

engine::Task<void> AbstractUIPanel::OnShowAsync() {
  // Lives in the coroutine frame, so the early returns release the lock too.
  InputLockScope lock;
  // Hook handlers, activation and the animation can each destroy the panel, so this handle is
  // tested after each of them before any member is used.
  engine::Handle<AbstractUIPanel> self(this);
  UIManager::OnShow().Invoke(this);
  if (!self) co_return;
  GetGameObject()->SetActive(true);
  if (!self) co_return;
  // While animating, the group still catches raycasts, so taps don't reach what lies behind, but
  // its controls don't respond.
  SetGroup(canvasGroup_.Get(), true, false);
  co_await OnAnimationIn(MonoExtension::GetCancellationTokenOnDestroy(this));
  if (!self) co_return;
  UIManager::OnShowEnd().Invoke(this);
}

engine::Task<void> AbstractUIPanel::OnHideAsync() {
  InputLockScope lock;
  engine::Handle<AbstractUIPanel> self(this);
  UIManager::OnHide().Invoke(this);
  if (!self) co_return;
  SetGroup(canvasGroup_.Get(), true, false);
  co_await OnAnimationOut(MonoExtension::GetCancellationTokenOnDestroy(this));
  if (!self) co_return;
  UIManager::OnHideEnd().Invoke(this);
}

}  // namespace Fennix::UI::Panels
