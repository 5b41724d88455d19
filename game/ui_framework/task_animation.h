#pragma once
// The kit's awaitable frame tweens for panel animations, the destruction-bound token they
// take, and the fire-and-forget wrapper of the navigation calls.
//
//   auto token = MonoExtension::GetCancellationTokenOnDestroy(this);
//   co_await TaskAnimationExtension::Fade(group, 1, 0.2f, AnimEase::Linear, token);
//
// A tween steps once at the call and then once per frame (through TaskMono), writing
// start + (end - start) x ease(elapsed / duration) unclamped. When the duration is
// reached it writes the end value and completes. When the token is cancelled it writes
// the end value if the target still lives and then ends as cancelled, so animation code
// after it never runs on a panel that is gone. A destroyed target is never written.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"
#include "game/ui_framework/ease_helper.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

namespace Fennix::UI::Extensions::TaskExtension {

// Runs its actions once when its object is destroyed.
class OnDestroyInvoke final : public engine::Component {
 public:
  ~OnDestroyInvoke() override;
  // Appends to OnDestroyEvent.
  void AddOnDestroyEvent(std::function<void()> action);
  int ActionCount() const { return static_cast<int>(onDestroyEvent_.size()); }

 protected:
  void OnDestroy() override;

 private:
  void InvokeOnce();
  std::vector<std::function<void()>> onDestroyEvent_;
  bool invoked_ = false;
};

class MonoExtension {
 public:
  // A new token cancelled when the target's object is destroyed; every call adds one
  // more action to the object's OnDestroyInvoke. A dead or null target gets a token
  // that is already cancelled, and nothing is added to it.
  static engine::CancellationToken GetCancellationTokenOnDestroy(engine::Component* target);
  // Fire and forget: an error that ends the task is logged as an unhandled task error.
  static void WrapErrors(const engine::Task<void>& task) { task.Forget(); }
};

class TaskAnimationExtension {
 public:
  // A canvas group's alpha.
  static engine::Task<void> Fade(engine::CanvasGroup* target, float targetAlpha, float duration,
                                 Ease::AnimEase ease, engine::CancellationToken token = {});
  // A transform's local scale.
  static engine::Task<void> Scale(engine::Transform* target, engine::Vector3 endValue, float duration,
                                  Ease::AnimEase ease, engine::CancellationToken token = {});
  // Awaits `task` (a tween library wait, say), then ends as cancelled when `token` was
  // cancelled meanwhile: panels that await other animations use it to stop when gone.
  static engine::Task<void> Await(engine::Task<void> task, engine::CancellationToken token);
};

}  // namespace Fennix::UI::Extensions::TaskExtension
