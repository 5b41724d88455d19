#pragma once
// The one manager of full-screen panels: builds the UI root at boot (UI camera, root
// canvas, input blocker, panel root), loads each panel class's template "UI/<ClassName>"
// on first show and keeps one instance per class, keeps the stack of managed panels,
// counts input locks, hands out named overlay layers and turns the back key into the
// current panel's OnESCClick.
//
//   UIManager::Init();                                   // once, at boot
//   UIManager::I()->ShowUI<UIPause>();                   // fire and forget, errors logged
//   auto show = UIManager::I()->ShowUIAsync<UIGetProp>([&](UIGetProp* p) { p->Init(reward, cb); });
//   co_await show;  // not in one expression: GCC 12 frees a lambda temporary there twice
//   co_await UIManager::I()->BackAsync();
//   auto token = UIManager::OnShow().Add([](AbstractUIPanel* p) { ... });  // keep the token
//
// Sort orders: the first managed panel 1, each further one the top's order + 5, overlay
// panels (ShowUIUnmanagable) 900, the input blocker 1000.

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/app/handler_list.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "game/ui_framework/abstract_ui_panel.h"
#include "game/ui_framework/class_name.h"
#include "game/ui_framework/panel_loader.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_settings.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Fennix::UI {

using Panels::AbstractUIPanel;

// A static panel hook. Listeners run in the order they were added; keep the token, its
// destruction removes the listener.
class PanelHook {
 public:
  using Listener = std::function<void(AbstractUIPanel*)>;
  [[nodiscard]] engine::Subscription Add(Listener listener);
  void Invoke(AbstractUIPanel* panel) const { list_.Invoke(panel); }

 private:
  engine::detail::HandlerList<AbstractUIPanel*> list_;
};

// Holds one input lock while it lives (given back on errors and cancellations too).
class InputLockScope {
 public:
  InputLockScope();
  ~InputLockScope() { Release(); }
  InputLockScope(const InputLockScope&) = delete;
  InputLockScope& operator=(const InputLockScope&) = delete;
  void Release();

 private:
  bool held_ = true;
};

class UIManager final : public engine::Component {
 public:
  // Object layer of everything the UI camera draws.
  static constexpr int kUILayer = 5;
  static constexpr int kOverlaySortOrder = 900;
  static constexpr int kBlockerSortOrder = 1000;

  // Builds the manager and the UI root from the asset "UISettings". A loader kind that is
  // not known logs "LoadType {0} not found" and throws std::out_of_range; nothing is
  // built then. A second call while a manager lives does nothing.
  static void Init();
  static void Init(const UISettings& settings);
  // The manager; null (with a logged error) before Init.
  static UIManager* I();
  // The same without the error, for code that works with or without a manager.
  static UIManager* Existing();

  // Managed show: on top of the stack, made current.
  template <class T>
  engine::Task<void> ShowUIAsync(std::function<void(T*)> onInit = {}) {
    return ShowCore(Request<T>(std::move(onInit)), true);
  }
  template <class T>
  void ShowUI(std::function<void(T*)> onInit = {}) {
    Wrap(ShowUIAsync<T>(std::move(onInit)));
  }
  // Overlay show outside the stack, at sort order 900; never current.
  template <class T>
  engine::Task<void> ShowUIUnmanagableAsync(std::function<void(T*)> onInit = {}) {
    return ShowCore(Request<T>(std::move(onInit)), false);
  }
  template <class T>
  void ShowUIUnmanagable(std::function<void(T*)> onInit = {}) {
    Wrap(ShowUIUnmanagableAsync<T>(std::move(onInit)));
  }

  // The first live cached panel that is a T, shown or hidden; null when there is none.
  template <class T>
  T* GetUI() const {
    for (auto& h : uiFormsList_)
      if (auto* t = dynamic_cast<T*>(h.Get())) return t;
    return nullptr;
  }

  // Pops the top and hides it; the new top (or none) is current at once.
  engine::Task<void> CloseCurrentAsync();
  void CloseCurrent() { Wrap(CloseCurrentAsync()); }
  // CloseCurrent, then the new top becomes current and is shown again if it is hidden.
  engine::Task<void> BackAsync();
  void Back() { Wrap(BackAsync()); }
  template <class T>
  engine::Task<void> CloseThenShowUIAsync(std::function<void(T*)> onInit = {}) {
    return ThenShow(CloseCurrentAsync(), Request<T>(std::move(onInit)));
  }
  template <class T>
  void CloseThenShowUI(std::function<void(T*)> onInit = {}) {
    Wrap(CloseThenShowUIAsync<T>(std::move(onInit)));
  }
  template <class T>
  engine::Task<void> BackThenShowAsync(std::function<void(T*)> onInit = {}) {
    return ThenShow(BackAsync(), Request<T>(std::move(onInit)));
  }
  template <class T>
  void BackThenShow(std::function<void(T*)> onInit = {}) {
    Wrap(BackThenShowAsync<T>(std::move(onInit)));
  }
  // Hides the top, which stays on the stack and current.
  engine::Task<void> HideCurrentAsync();
  void HideCurrent() { Wrap(HideCurrentAsync()); }
  template <class T>
  engine::Task<void> HideThenShowUIAsync(std::function<void(T*)> onInit = {}) {
    return ThenShow(HideCurrentAsync(), Request<T>(std::move(onInit)));
  }
  template <class T>
  void HideThenShowUI(std::function<void(T*)> onInit = {}) {
    Wrap(HideThenShowUIAsync<T>(std::move(onInit)));
  }
  // Closes panels from the top until a T is on top, which is made current (and shown
  // again when hidden).
  template <class T>
  engine::Task<void> HideUntilAsync() {
    return HideUntilCore([](AbstractUIPanel* p) { return dynamic_cast<T*>(p) != nullptr; });
  }
  template <class T>
  void HideUntil() {
    Wrap(HideUntilAsync<T>());
  }

  // Counted lock: up for true, down for false, never below 0; the blocker catches every
  // touch while the count is above 0. Ignored without a manager.
  static void LockInput(bool on);
  static int LockCount();

  // The named full-screen overlay canvas, made on first request; a later request
  // activates it and applies the new sort order and layer.
  engine::Canvas* GetCustomLayer(const std::string& name, int sortOrder, const std::string& layerName = "UI");
  void SetCustomLayerSortOrder(const std::string& name, int sortOrder);

  // Destroys every cached panel not marked DontDestroyOnClear, then forgets all of them
  // (survivors stay on screen), empties the stack and leaves no current panel.
  void ClearAll();

  AbstractUIPanel* CurrentAbstractUIPanel() const { return current_.Get(); }
  void SetCurrentAbstractUIPanel(AbstractUIPanel* panel) { current_ = panel; }
  engine::RectTransform* RootRect() const { return rootRect_.Get(); }
  engine::RectTransform* DefaultRoot() const { return defaultRoot_.Get(); }
  engine::Camera* UICamera() const { return uiCamera_.Get(); }
  const UISettings& Config() const { return config_; }
  void SetConfig(UISettings settings) { config_ = std::move(settings); }
  // Live panels on the stack (bottom first) and in the cache.
  std::vector<AbstractUIPanel*> StackedPanels() const;
  int CachedPanelCount() const;

  static PanelHook& OnShow();
  static PanelHook& OnHide();
  static PanelHook& OnShowEnd();
  static PanelHook& OnHideEnd();

 protected:
  void Update() override;

 private:
  struct PanelRequest {
    std::string className;
    std::function<AbstractUIPanel*(AbstractUIPanel*)> cast;       // the panel as a T, or null
    std::function<AbstractUIPanel*(engine::GameObject*)> pick;    // the T on a new copy
    std::function<void(AbstractUIPanel*)> onInit;
  };
  template <class T>
  static PanelRequest Request(std::function<void(T*)> onInit) {
    PanelRequest r;
    r.className = ClassName<T>();
    r.cast = [](AbstractUIPanel* p) -> AbstractUIPanel* { return dynamic_cast<T*>(p); };
    r.pick = [](engine::GameObject* o) -> AbstractUIPanel* { return o->GetComponent<T>(); };
    if (onInit) r.onInit = [f = std::move(onInit)](AbstractUIPanel* p) { f(dynamic_cast<T*>(p)); };
    return r;
  }
  static void Wrap(const engine::Task<void>& task) { Extensions::TaskExtension::MonoExtension::WrapErrors(task); }
  static void Build(const UISettings& settings);

  engine::Task<void> ShowCore(PanelRequest request, bool managed);
  engine::Task<AbstractUIPanel*> NewUI(PanelRequest request);
  engine::Task<void> ThenShow(engine::Task<void> first, PanelRequest request);
  engine::Task<void> HideUntilCore(std::function<bool(AbstractUIPanel*)> isTarget);
  AbstractUIPanel* FindCached(const PanelRequest& request) const;
  // Drops panels that were destroyed under the manager (the launcher and the cloud
  // cover destroy themselves) from the stack and the cache.
  void Prune();
  AbstractUIPanel* Top();
  void ApplyLock();

  engine::Handle<engine::CanvasGroup> blockerCg_;
  engine::Handle<engine::RectTransform> defaultRoot_;
  std::unique_ptr<Interfaces::IPanelLoader> panelLoader_;
  std::vector<engine::Handle<AbstractUIPanel>> showFormStack_;
  std::vector<engine::Handle<AbstractUIPanel>> uiFormsList_;
  engine::Handle<engine::Canvas> canvas_;
  engine::Handle<AbstractUIPanel> current_;
  engine::Handle<engine::RectTransform> rootRect_;
  engine::Handle<engine::Camera> uiCamera_;
  UISettings config_;
  int lockCount_ = 0;
  std::unordered_map<std::string, engine::Handle<engine::Canvas>> customLayerDict_;
};

}  // namespace Fennix::UI
