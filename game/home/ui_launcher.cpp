/*
 * Chains the launcher's stages through the panel's animation hooks. The entry animation shows an
 * empty progress bar, its end starts the scene load, and the load's completion callback starts the
 * hide. The exit animation then closes the clouds, awaits HandleMain, opens the clouds and
 * destroys the launcher.
 */
#include "game/home/ui_launcher.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/routines.h"
#include "engine/tasks/task.h"
#include "game/foundation/main.h"
#include "game/home/handle_main.h"
#include "game/ui_framework/task_animation.h"

namespace Tolvane::UI::UIPanel {

using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UI::Extensions::TaskExtension::TaskAnimationExtension;

namespace {
constexpr const char* LoadedScene = "GameScene";
}

engine::IArchitecture& UILauncher::GetArchitecture() const { return Architectures::Main::Interface(); }

void UILauncher::Awake() {
  FadeUIPanel::Awake();
  cloudAnim_ = GetGameObject()->GetComponentInChildren<LoadingScreen::CloudAnim>(true);
  progressBar_ = GetGameObject()->GetComponentInChildren<UIComponent::HideShowProgressBar>(true);
}

engine::Task<void> UILauncher::OnAnimationIn(engine::CancellationToken token) {
  UIComponent::HideShowProgressBar* bar = progressBar_.Get();
  // The bar is hidden and set to zero before the panel's own artwork is joined by it, so Show
  // starts from an empty bar.
  if (bar) bar->Hide(false);
  CanvasGroup()->SetAlpha(1);
  if (engine::CanvasGroup* artwork = cgPanel_.Get()) artwork->SetAlpha(1);
  if (bar) {
    bar->SetProgress(0);
    co_await TaskAnimationExtension::Await(bar->Show().AwaitCompletion(), token);
  }
  OnAnimationInEnd();
}

void UILauncher::OnAnimationInEnd() {
  FadeUIPanel::OnAnimationInEnd();
  // An existing loader means the load has already begun; a second call must not start another.
  if (!IsAlive() || sceneLoader_) return;
  // The callbacks hold a handle instead of the raw pointer, so progress or completion reported
  // after the launcher is gone does nothing.
  engine::Handle<UILauncher> self(this);
  sceneLoader_ = std::make_unique<Scene::SceneLoader>(
      LoadedScene,
      [self](float progress) {
        if (UILauncher* launcher = self.Get())
          if (UIComponent::HideShowProgressBar* bar = launcher->progressBar_.Get()) bar->SetProgress(progress);
      },
      [self] {
        if (UILauncher* launcher = self.Get()) MonoExtension::WrapErrors(launcher->OnHideAsync());
      });
  // The loader is kept in a member, so it stays in existence while the routine runs and the
  // launcher lives.
  engine::StartRoutine(this, sceneLoader_->Loading());
}

engine::Task<void> UILauncher::OnAnimationOut(engine::CancellationToken token) {
  if (LoadingScreen::CloudAnim* clouds = cloudAnim_.Get())
    co_await TaskAnimationExtension::Await(clouds->CloudIn().AwaitCompletion(), token);
  // The artwork goes only once the clouds have closed; hiding it earlier would show the change to
  // the player.
  if (engine::CanvasGroup* artwork = cgPanel_.Get()) artwork->SetAlpha(0);
  // A failed hand-over must not leave the player under a white screen.
  std::string failure;
  bool failed = false;
  try {
    co_await TaskAnimationExtension::Await(HandleMain(), token);
  } catch (const engine::OperationCanceledException&) {
    // Cancellation is not treated as a failed hand-over: it leaves this task at once, so neither
    // CloudOut nor OnAnimationOutEnd is reached.
    throw;
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  // After a logged failure the method carries on, so the clouds still open and the launcher is
  // still removed.
  if (failed) engine::Log::Error("UILauncher: the hand-over failed: " + failure);
  if (LoadingScreen::CloudAnim* clouds = cloudAnim_.Get())
    co_await TaskAnimationExtension::Await(clouds->CloudOut().AwaitCompletion(), token);
  OnAnimationOutEnd();
}

void UILauncher::OnAnimationOutEnd() {
  FadeUIPanel::OnAnimationOutEnd();
  if (IsAlive()) engine::Destroy(GetGameObject());
}

}  // namespace Tolvane::UI::UIPanel
