/*
 * Plays one pass of the cover: clouds in, action, clouds out, destruction. The end of the entry
 * animation itself starts the hide, so the caller never has to close the cover. The action runs at
 * the start of the exit animation, before the clouds move away.
 */
#include "game/home/ui_cloud_loading.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "game/ui_framework/task_animation.h"

namespace Tolvane::UI::UIPanel {

using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UI::Extensions::TaskExtension::TaskAnimationExtension;

void UICloudLoading::Awake() {
  FadeUIPanel::Awake();
  cloudAnim_ = GetGameObject()->GetComponentInChildren<LoadingScreen::CloudAnim>(true);
}

engine::Task<void> UICloudLoading::OnAnimationIn(engine::CancellationToken token) {
  // The panel is opaque at once; the clouds make the transition here in place of a fade.
  CanvasGroup()->SetAlpha(1);
  // Bound to the panel: a cover destroyed half-way stops waiting at once.
  engine::Sequence cover = engine::Sequence::Create();
  cover.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  // Without a cloud component the sequence stays empty, and the steps after it still run.
  if (LoadingScreen::CloudAnim* clouds = cloudAnim_.Get()) cover.Append(clouds->CloudIn());
  co_await TaskAnimationExtension::Await(cover.AwaitCompletion(), token);
  OnAnimationInEnd();
}

void UICloudLoading::OnAnimationInEnd() {
  FadeUIPanel::OnAnimationInEnd();
  // The base call comes first, and the hide starts only if the panel is still alive after it.
  if (!IsAlive()) return;
  MonoExtension::WrapErrors(OnHideAsync());
}

engine::Task<void> UICloudLoading::OnAnimationOut(engine::CancellationToken token) {
  if (OnAction) {
    // Whatever the action did, the screen must come back and the cover must go.
    try {
      // The call is synchronous: work the action merely starts, such as a task of its own, is not
      // waited for before the clouds leave.
      OnAction();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("Cloud cover: the covered action failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("Cloud cover: the covered action failed");
    }
  }
  engine::Sequence uncover = engine::Sequence::Create();
  uncover.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  if (LoadingScreen::CloudAnim* clouds = cloudAnim_.Get()) uncover.Append(clouds->CloudOut());
  co_await TaskAnimationExtension::Await(uncover.AwaitCompletion(), token);
  OnAnimationOutEnd();
}

void UICloudLoading::OnAnimationOutEnd() {
  FadeUIPanel::OnAnimationOutEnd();
  // Destruction comes last, after the base class has finished its own end step; a cover therefore
  // serves one pass only.
  if (IsAlive()) engine::Destroy(GetGameObject());
}

}  // namespace Tolvane::UI::UIPanel
