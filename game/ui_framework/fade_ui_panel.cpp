/*
 * Runs a linear alpha fade on the panel's canvas group for showing and hiding, and calls the
 * matching end hook after the awaited fade.
 */
#include "game/ui_framework/fade_ui_panel.h"

#include "engine/ui/canvas.h"
#include "game/ui_framework/task_animation.h"

namespace Fennix::UI::Panels {

using Ease::AnimEase;
using Extensions::TaskExtension::TaskAnimationExtension;

engine::Task<void> FadeUIPanel::OnAnimationIn(engine::CancellationToken token) {
  // Starts the fade from transparent, whatever alpha an earlier hide left behind.
  CanvasGroup()->SetAlpha(0);
  co_await TaskAnimationExtension::Fade(CanvasGroup(), 1, FadeTime, AnimEase::Linear, token);
  OnAnimationInEnd();
}

engine::Task<void> FadeUIPanel::OnAnimationOut(engine::CancellationToken token) {
  co_await TaskAnimationExtension::Fade(CanvasGroup(), 0, FadeTime, AnimEase::Linear, token);
  OnAnimationOutEnd();
}

}  // namespace Fennix::UI::Panels
