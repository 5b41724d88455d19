/*
 * Shows and hides a pop-up by running up to three animations side by side and waiting for all of
 * them before the end hook. Window, dim and back button are handles resolved at each use, and a
 * part that is not set is skipped. Button clicks and the back key both arrive at OnBackClick,
 * which asks the UI manager to go back.
 */
#include "game/ui_framework/pop_ui_panel.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tasks/awaits.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_manager.h"

namespace Fennix::UI::Panels {

using Ease::AnimEase;
using Extensions::TaskExtension::MonoExtension;
using Extensions::TaskExtension::TaskAnimationExtension;

namespace {
// Not zero: the window grows from, and shrinks back to, a tenth of its size.
constexpr engine::Vector3 kSmall{0.1f, 0.1f, 0.1f};
}

void PopUIPanel::Awake() {
  AbstractUIPanel::Awake();
  if (engine::Button* back = btnBack_.Get()) back->onClick.AddListener([this] { OnBackClick(); });
  if (engine::CanvasGroup* dim = cgBlocker_.Get()) {
    dim->SetAlpha(0);
    // The dim takes pointer hits even at alpha 0, so clicks don't reach what lies behind it.
    dim->SetBlocksRaycasts(true);
  }
  // Keeps the panel invisible between waking and the start of OnAnimationIn.
  CanvasGroup()->SetAlpha(0);
}

void PopUIPanel::OnESCClick() {
  engine::Button* back = btnBack_.Get();
  // A hidden back button also switches off the back key.
  if (back && back->GetGameObject()->ActiveSelf()) OnBackClick();
}

void PopUIPanel::OnBackClick() {
  // This handler can't await, so the task goes to WrapErrors; without a manager the click does
  // nothing.
  if (UIManager* ui = UIManager::I()) MonoExtension::WrapErrors(ui->BackAsync());
}

engine::Task<void> PopUIPanel::OnAnimationIn(engine::CancellationToken token) {
  engine::Transform* window = panel_.Get();
  engine::CanvasGroup* dim = cgBlocker_.Get();
  // All start values are set before any step is created, so a reopened pop-up doesn't begin from
  // its last state.
  if (window) window->SetLocalScale(kSmall);
  if (dim) dim->SetAlpha(0);
  CanvasGroup()->SetAlpha(0);
  std::vector<engine::Task<void>> steps;
  steps.push_back(TaskAnimationExtension::Fade(CanvasGroup(), 1, Duration, AnimEase::Linear, token));
  if (window) steps.push_back(TaskAnimationExtension::Scale(window, engine::Vector3::One(), Duration, AnimEase::OutBack, token));
  if (dim) steps.push_back(TaskAnimationExtension::Fade(dim, 1, Duration, AnimEase::Linear, token));
  co_await engine::WhenAll(std::move(steps));
  OnAnimationInEnd();
}

engine::Task<void> PopUIPanel::OnAnimationOut(engine::CancellationToken token) {
  engine::Transform* window = panel_.Get();
  engine::CanvasGroup* dim = cgBlocker_.Get();
  std::vector<engine::Task<void>> steps;
  // InBack is below 0 early on, about -0.088 at half time, so the fade and shrink first pull the
  // other way.
  steps.push_back(TaskAnimationExtension::Fade(CanvasGroup(), 0, Duration, AnimEase::InBack, token));
  if (window) steps.push_back(TaskAnimationExtension::Scale(window, kSmall, Duration, AnimEase::InBack, token));
  if (dim) steps.push_back(TaskAnimationExtension::Fade(dim, 0, Duration, AnimEase::Linear, token));
  co_await engine::WhenAll(std::move(steps));
  OnAnimationOutEnd();
}

}  // namespace Fennix::UI::Panels
