#pragma once
// Tab pages inside a panel. A SubUICtrl on the host panel builds a page from its
// registered template on Show<T>() and removes it on Hide<T>(): the page's out-animation
// ends by destroying it, so the next Show<T>() builds a new one.
//
// Page templates are registered under the page's class name: RegisterSubPanel<T>(tpl),
// or in the host template's builder through SetSubPanels, where each template key ends
// in the class name ("UI/SubUIHome").

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "game/foundation/addressables_utility.h"
#include "game/ui_framework/class_name.h"

namespace Fennix::UI {
class UIManager;
}

namespace Fennix::UI::SubUI {

class SubUICtrl;

class AbstractSubPanel : public engine::Component {
 public:
  bool IsShow() const { return isShow_; }
  engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
  SubUICtrl* GetSubUICtrl() const { return subUICtrl_.Get(); }
  void SetSubUICtrl(SubUICtrl* ctrl) { subUICtrl_ = ctrl; }
  bool CanInteract() const;
  static UIManager* UI();

  // Shown: active, blocking input but not interactable until OnAnimationInEnd.
  void OnShow();
  // Hidden: no longer interactable; the out-animation ends with `callback`.
  void OnHide(std::function<void()> callback);
  // Calls the action with this page as a T; a page that is not a T throws std::bad_cast.
  template <class T>
  void UpdateData(const std::function<void(T*)>& onUpdateData) {
    if (!onUpdateData) return;
    T* page = dynamic_cast<T*>(this);
    if (!page) throw std::bad_cast();
    onUpdateData(page);
  }

 protected:
  // The creation step: caches the canvas group.
  void Awake() override;
  // Must end with OnAnimationInEnd().
  virtual void OnAnimationIn() = 0;
  // Must end with OnAnimationOutEnd(callback).
  virtual void OnAnimationOut(std::function<void()> callback) = 0;
  // Blocks input and becomes interactable.
  virtual void OnAnimationInEnd();
  // Runs the callback (which destroys the page), then deactivates what is left.
  virtual void OnAnimationOutEnd(std::function<void()> callback);

 private:
  bool isShow_ = false;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<SubUICtrl> subUICtrl_;
};

class SubUICtrl final : public engine::Component {
 public:
  // Page templates for the creation step (set by the host template's builder).
  void SetSubPanels(std::vector<Fennix::Interface::GameObjectTemplate> templates) { subPanels_ = std::move(templates); }

  template <class T>
  void Show() {
    ShowByName(ClassName<T>(), [](AbstractSubPanel* p) { return dynamic_cast<T*>(p) != nullptr; });
  }
  template <class T>
  void Hide() {
    HideByName(ClassName<T>());
  }
  template <class T>
  void RegisterSubPanel(Fennix::Interface::GameObjectTemplate tpl) {
    Register(ClassName<T>(), std::move(tpl));
  }
  // The live page of class T, or null.
  template <class T>
  T* GetSubPanel() const {
    auto it = subPanelDic_.find(ClassName<T>());
    return it == subPanelDic_.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
  }

 protected:
  void Awake() override;

 private:
  void Register(const std::string& name, Fennix::Interface::GameObjectTemplate tpl);
  void ShowByName(const std::string& name, const std::function<bool(AbstractSubPanel*)>& isPage);
  void HideByName(const std::string& name);

  std::vector<Fennix::Interface::GameObjectTemplate> subPanels_;
  std::unordered_map<std::string, Fennix::Interface::GameObjectTemplate> subPanelTemplateDic_;
  std::unordered_map<std::string, engine::Handle<AbstractSubPanel>> subPanelDic_;
};

}  // namespace Fennix::UI::SubUI
