#pragma once
// A progress bar that fades in and out with its own canvas group (the launcher's).

#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/ui_framework/progress_bars.h"

namespace Tolvane::UI::UIComponent {

class HideShowProgressBar final : public Fennix::UIComponents::SimpleProgressBar {
 public:
  static constexpr float FadeSeconds = 0.2f;

  // Fades to fully visible, stopping a running fade; the returned tween can be awaited.
  engine::Tween Show();
  // To invisible: at once, or faded when `animate` is set.
  void Hide(bool animate);

  engine::CanvasGroup* Group() const { return cg_.Get(); }

 protected:
  // The base step, then the canvas group on the bar's object (added when missing).
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<engine::CanvasGroup> cg_;
  engine::Tween tween_;
};

}  // namespace Tolvane::UI::UIComponent
