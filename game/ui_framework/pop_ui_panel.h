#pragma once
// Pop-up window over a dimmed background: the window scales up with an overshoot while
// the panel and the dim fade in, all three over Duration; the back button (optional)
// and the back key close it through OnBackClick.
//
// Template wiring, before the panel wakes: SetBlocker(dim group), SetPanel(window),
// SetBackButton(button).

#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/abstract_ui_panel.h"

namespace Fennix::UI::Panels {

class PopUIPanel : public AbstractUIPanel {
 public:
  static constexpr float Duration = 0.3f;

  void SetBlocker(engine::CanvasGroup* dim) { cgBlocker_ = dim; }
  void SetPanel(engine::Transform* window) { panel_ = window; }
  void SetBackButton(engine::Button* button) { btnBack_ = button; }
  engine::CanvasGroup* Blocker() const { return cgBlocker_.Get(); }
  engine::Transform* Panel() const { return panel_.Get(); }
  engine::Button* BackButton() const { return btnBack_.Get(); }

  // The back key: OnBackClick while the back button is set and its object active.
  void OnESCClick() override;
  // Closes the pop-up (UIManager::Back).
  virtual void OnBackClick();

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;
  engine::Task<void> OnAnimationOut(engine::CancellationToken token) override;

 private:
  engine::Handle<engine::CanvasGroup> cgBlocker_;
  engine::Handle<engine::Transform> panel_;
  engine::Handle<engine::Button> btnBack_;
};

}  // namespace Fennix::UI::Panels
