#pragma once
// Frame waits for Task coroutines, driven by the current World's frame hooks:
//
//   co_await engine::Delay(300);                          // 0.3 s of game time
//   co_await engine::Delay(100, engine::DelayKind::Unscaled);
//   co_await engine::NextFrame();
//   co_await engine::WaitUntil([&] { return done; });
//   co_await engine::WhenAll(FadeIn(), ScaleIn());
//
// Every wait lasts at least one frame: it resumes in a later frame's Update hook phase
// (after every component's Update), even Delay(0) or a condition that already holds.
// EndOfFrame() resumes in the EndOfFrame phase of the current frame instead (the next
// frame's when awaited during that phase). Waits that come due in the same phase of the
// same frame resume in the order they were suspended; a frame that suspends again while
// the waits are being resumed waits for the next frame. Conditions are checked once per
// frame. A token given to a wait that is, or becomes, cancelled makes the co_await throw
// OperationCanceledException. The waits need a World; without one they throw
// std::logic_error.

#include <concepts>
#include <functional>
#include <utility>
#include <vector>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task.h"

namespace engine {

enum class DelayKind {
  Scaled,    // game time: follows Time::TimeScale()
  Unscaled,  // real time
};

namespace internal {

struct SchedWaiter : Waiter {
  long long mark = 0;  // frame count (or end-of-frame pass) at suspension
  double start = 0;    // the world's clock at suspension, for delays
  double seconds = 0;
  bool unscaled = false;
  const std::function<bool()>* condition = nullptr;
  const CancellationToken* token = nullptr;
  bool canceled = false;
  std::exception_ptr error;  // thrown by the condition
};

class [[nodiscard]] WaitAwait {
 public:
  WaitAwait(WaitKind kind, double seconds, bool unscaled, std::function<bool()> condition, CancellationToken token);

  bool Ready(PromiseBase& promise);
  void Suspend(PromiseBase& promise);
  void Resume();
  // Lets a wait stand where a task is expected: WhenAll({Delay(500), Fade()}).
  operator Task<void>() &&;  // NOLINT

 private:
  SchedWaiter node_;
  std::function<bool()> condition_;
  CancellationToken token_;
  Scheduler* scheduler_ = nullptr;
  bool noWorld_ = false;
};

}  // namespace internal

// Waits `milliseconds` of game (or real) time, counted from the world's frame deltas.
internal::WaitAwait Delay(int milliseconds, DelayKind kind = DelayKind::Scaled, CancellationToken token = {});
internal::WaitAwait Delay(int milliseconds, CancellationToken token);
internal::WaitAwait NextFrame(CancellationToken token = {});
internal::WaitAwait EndOfFrame(CancellationToken token = {});
// Resumes in the first later frame in which `condition` holds (or no longer holds).
// An exception from the condition is thrown into the awaiting coroutine.
internal::WaitAwait WaitUntil(std::function<bool()> condition, CancellationToken token = {});
internal::WaitAwait WaitWhile(std::function<bool()> condition, CancellationToken token = {});

// Completes when every task has ended. Then rethrows the first fault in list order, or
// throws OperationCanceledException when some task was cancelled and none faulted.
Task<void> WhenAll(std::vector<Task<void>> tasks);

// The same for tasks given one by one: co_await WhenAll(FadeIn(), ScaleIn(), Dim()).
// (GCC 12 rejects a braced list inside a co_await expression; this form avoids it.)
template <class... More>
  requires(std::convertible_to<More, Task<void>> && ...)
Task<void> WhenAll(Task<void> first, Task<void> second, More&&... more) {
  std::vector<Task<void>> tasks{std::move(first), std::move(second)};
  (tasks.push_back(Task<void>(std::forward<More>(more))), ...);
  return WhenAll(std::move(tasks));
}

// The results in list order, under the same rules.
template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<Task<void>> ends;
  ends.reserve(tasks.size());
  for (auto& t : tasks) ends.push_back([](Task<T> task) -> Task<void> { (void)co_await task; }(t));
  co_await WhenAll(std::move(ends));
  std::vector<T> results;
  results.reserve(tasks.size());
  for (auto& t : tasks) results.push_back(t.GetResult());
  co_return results;
}

}  // namespace engine
