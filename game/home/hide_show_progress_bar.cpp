/*
 * Fades a progress bar through the canvas group on its own object. One tween is held at a time,
 * and Show and Hide stop it before acting, so opposite fades never run together.
 */
#include "game/home/hide_show_progress_bar.h"

#include "engine/scene/game_object.h"
#include "engine/ui/ui_tweens.h"

namespace Tolvane::UI::UIComponent {

void HideShowProgressBar::Awake() {
  SimpleProgressBar::Awake();
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetGameObject()->AddComponent<engine::CanvasGroup>();
  cg_ = group;
}

void HideShowProgressBar::OnDestroy() {
  // Stopped first, so the fade does not outlive the bar.
  tween_.Kill();
  SimpleProgressBar::OnDestroy();
}

engine::Tween HideShowProgressBar::Show() {
  tween_.Kill();
  engine::CanvasGroup* group = cg_.Get();
  if (!group) return {};
  tween_ = engine::Tweens::Fade(group, 1, FadeSeconds);
  return tween_;
}

void HideShowProgressBar::Hide(bool animate) {
  // Needed for the instant case too: a running fade would overwrite the alpha set below.
  tween_.Kill();
  engine::CanvasGroup* group = cg_.Get();
  if (!group) return;
  if (animate) {
    tween_ = engine::Tweens::Fade(group, 0, FadeSeconds);
  } else {
    group->SetAlpha(0);
  }
}

}  // namespace Tolvane::UI::UIComponent
