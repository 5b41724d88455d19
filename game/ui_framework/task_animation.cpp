/*
 * Moves a value to its end over several frames and ties that work to an object's life. Fade and
 * Scale give their accessors to the shared Step coroutine, which writes a value, waits through
 * SimpleTask::Yield and repeats. GetCancellationTokenOnDestroy puts an OnDestroyInvoke on the
 * target's object to cancel the token at destruction. Step polls the token between waits, so a
 * cancelled tween ends at its next resumption.
 */
#include "game/ui_framework/task_animation.h"

#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/ui_framework/task_mono.h"

namespace Fennix::UI::Extensions::TaskExtension {
namespace {

using Ease::AnimEase;
using Ease::EaseHelper;

// The start value is read once, and time is added before the first write. A linear fade from 0 to
// 1 over 0.2 s with 0.1 s frames writes 0.5 at the call and 1 a frame later, then completes on the
// frame after that.
template <class T, class Value>
engine::Task<void> Step(engine::Handle<T> target, Value (*get)(T*), void (*set)(T*, Value), Value end, float duration,
                        AnimEase ease, engine::CancellationToken token) {
  EaseHelper::GetEasingFunction(ease);  // a bad ease fails the call, whatever the duration
  T* first = target.Get();
  if (!first) co_return;
  const Value start = get(first);
  float elapsed = 0;
  while (elapsed < duration && !token.IsCancellationRequested()) {
    // Looked up again on each pass, since the target can be destroyed during the wait.
    T* t = target.Get();
    if (!t) break;
    elapsed += engine::Time::DeltaTime();
    set(t, start + (end - start) * EaseHelper::Apply(elapsed, duration, ease));
    co_await SimpleTask::Yield();
  }
  // Lands exactly on the end value, as the last pass may have used an elapsed time beyond the
  // duration.
  if (T* t = target.Get()) set(t, end);
  if (token.IsCancellationRequested()) throw engine::OperationCanceledException();
}

float GetAlpha(engine::CanvasGroup* g) { return g->Alpha(); }
void SetAlpha(engine::CanvasGroup* g, float a) { g->SetAlpha(a); }
engine::Vector3 GetScale(engine::Transform* t) { return t->LocalScale(); }
void SetScale(engine::Transform* t, engine::Vector3 s) { t->SetLocalScale(s); }

}  // namespace

OnDestroyInvoke::~OnDestroyInvoke() {
  // Objects never activated get no OnDestroy; their tokens still must not wait forever.
  InvokeOnce();
}

void OnDestroyInvoke::AddOnDestroyEvent(std::function<void()> action) {
  if (action) onDestroyEvent_.push_back(std::move(action));
}

void OnDestroyInvoke::OnDestroy() { InvokeOnce(); }

// Both OnDestroy and the destructor come here, and the flag lets the first one win. The list is
// moved out so that an action which appends to it cannot disturb the loop.
void OnDestroyInvoke::InvokeOnce() {
  if (invoked_) return;
  invoked_ = true;
  auto actions = std::move(onDestroyEvent_);
  onDestroyEvent_.clear();
  for (auto& a : actions) a();
}

engine::CancellationToken MonoExtension::GetCancellationTokenOnDestroy(engine::Component* target) {
  engine::CancellationTokenSource source;
  // An object being destroyed may have run its actions already, so a new one could wait forever;
  // the token is cancelled at once instead.
  if (!target || !target->IsAlive() || !target->GetGameObject() || target->GetGameObject()->IsDestroying()) {
    source.Cancel();
    return source.Token();
  }
  engine::GameObject* object = target->GetGameObject();
  auto* invoke = object->GetComponent<OnDestroyInvoke>();
  if (!invoke) invoke = object->AddComponent<OnDestroyInvoke>();
  invoke->AddOnDestroyEvent([source]() mutable { source.Cancel(); });
  return source.Token();
}

engine::Task<void> TaskAnimationExtension::Fade(engine::CanvasGroup* target, float targetAlpha, float duration,
                                                AnimEase ease, engine::CancellationToken token) {
  return Step<engine::CanvasGroup, float>(target, &GetAlpha, &SetAlpha, targetAlpha, duration, ease,
                                          std::move(token));
}

engine::Task<void> TaskAnimationExtension::Scale(engine::Transform* target, engine::Vector3 endValue,
                                                 float duration, AnimEase ease, engine::CancellationToken token) {
  return Step<engine::Transform, engine::Vector3>(target, &GetScale, &SetScale, endValue, duration, ease,
                                                  std::move(token));
}

engine::Task<void> TaskAnimationExtension::Await(engine::Task<void> task, engine::CancellationToken token) {
  // Cancellation does not cut this wait short: the inner task runs to its end, and its own error
  // comes out before the token is checked.
  co_await task;
  token.ThrowIfCancellationRequested();
}

}  // namespace Fennix::UI::Extensions::TaskExtension
