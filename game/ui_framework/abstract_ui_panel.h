#pragma once
// Base of every panel: a component on the root of a panel template, which also carries a
// canvas and a canvas group. The UI manager drives OnShowAsync / OnHideAsync; subclasses
// give the animations and the back-key action.
//
// An implementation of OnAnimationIn must end with OnAnimationInEnd() (the panel turns
// interactable), one of OnAnimationOut with OnAnimationOutEnd() (the panel deactivates).
// They get a token that is cancelled when the panel is destroyed: the kit's tweens stop
// on it, and code awaiting anything else should wrap it in TaskAnimationExtension::Await.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"

namespace Fennix::UI {
class UIManager;
}

namespace Fennix::UI::Panels {

class AbstractUIPanel : public engine::Component {
 public:
  int SortOrder() const { return sortOrder_; }
  engine::CanvasGroup* CanvasGroup() const { return canvasGroup_.Get(); }
  engine::RectTransform* CanvasRect() const { return canvasRect_.Get(); }
  engine::Canvas* Canvas() const { return canvas_.Get(); }
  // The panel's object is active (its own flag).
  bool IsShow() const;
  // Shown and its canvas group is interactable (not while it animates).
  bool CanInteract() const;
  static UIManager* UI();

  // ClearAll spares panels that answer true (they remove themselves).
  virtual bool DontDestroyOnClear() const { return false; }
  // Called by a managed show after the panel became current, before it animates.
  virtual void BeforeShow() {}
  // The back key, while the panel is current and interactable.
  virtual void OnESCClick() = 0;

  // Lock input, raise UIManager::OnShow, activate, animate in, raise OnShowEnd, unlock.
  // A panel destroyed on the way is written no more and raises no further hook.
  engine::Task<void> OnShowAsync();
  // Lock input, raise OnHide, stop interaction, animate out (ends deactivated), raise
  // OnHideEnd, unlock.
  engine::Task<void> OnHideAsync();
  void SetSortOrder(int order);

 protected:
  // The creation step; subclasses call it first.
  void Awake() override;
  virtual engine::Task<void> OnAnimationIn(engine::CancellationToken token) = 0;
  virtual engine::Task<void> OnAnimationOut(engine::CancellationToken token) = 0;
  // The canvas group blocks input and becomes interactable.
  virtual void OnAnimationInEnd();
  // The panel's object is deactivated.
  virtual void OnAnimationOutEnd();

 private:
  int sortOrder_ = 0;
  engine::Handle<engine::CanvasGroup> canvasGroup_;
  engine::Handle<engine::RectTransform> canvasRect_;
  engine::Handle<engine::Canvas> canvas_;
};

}  // namespace Fennix::UI::Panels
