/*
 * Builds the awaitable behind the frame waits and joins lists of tasks. The factory functions fill
 * in a kind, a duration or a condition; the promise then calls Ready, Suspend and Resume in that
 * order, skipping Suspend when Ready returns true. The scheduler marks the suspended node
 * cancelled or faulted, and Resume turns those marks into exceptions.
 */
#include "engine/tasks/awaits.h"

#include "engine/tasks/internal/scheduler.h"

namespace engine {
namespace internal {
namespace {

// The wait is taken by value so that the coroutine frame owns it. Tasks start at once, so its time
// counts from the conversion, not from a later co_await.
Task<void> AwaitAsTask(WaitAwait wait) { co_await std::move(wait); }

}  // namespace

WaitAwait::WaitAwait(WaitKind kind, double seconds, bool unscaled, std::function<bool()> condition,
                     CancellationToken token)
    : condition_(std::move(condition)), token_(std::move(token)) {
  node_.kind = kind;
  node_.seconds = seconds;
  node_.unscaled = unscaled;
}

bool WaitAwait::Ready(PromiseBase& promise) {
  // Checked before the scheduler lookup, so a cancelled token gives OperationCanceledException
  // even without a World.
  if (token_.IsCancellationRequested()) {
    node_.canceled = true;
    return true;
  }
  scheduler_ = promise.EnsureScheduler();
  if (!scheduler_) {
    noWorld_ = true;
    return true;
  }
  return false;
}

void WaitAwait::Suspend(PromiseBase& promise) {
  node_.promise = &promise;
  // These pointers lead into this object, so they are set only now: it has already been moved into
  // the awaiting frame and must stay put while linked.
  node_.condition = &condition_;
  node_.token = token_.CanBeCanceled() ? &token_ : nullptr;
  scheduler_->AddWait(node_);
}

void WaitAwait::Resume() {
  if (node_.canceled) throw OperationCanceledException();
  if (noWorld_) throw std::logic_error("engine frame waits need a live engine::World");
  if (node_.error) std::rethrow_exception(node_.error);
}

WaitAwait::operator Task<void>() && { return AwaitAsTask(std::move(*this)); }

}  // namespace internal

internal::WaitAwait Delay(int milliseconds, DelayKind kind, CancellationToken token) {
  double seconds = milliseconds > 0 ? milliseconds / 1000.0 : 0.0;
  return internal::WaitAwait(internal::WaitKind::Delay, seconds, kind == DelayKind::Unscaled, nullptr,
                             std::move(token));
}

internal::WaitAwait Delay(int milliseconds, CancellationToken token) {
  return Delay(milliseconds, DelayKind::Scaled, std::move(token));
}

internal::WaitAwait NextFrame(CancellationToken token) {
  return internal::WaitAwait(internal::WaitKind::NextFrame, 0, false, nullptr, std::move(token));
}

internal::WaitAwait EndOfFrame(CancellationToken token) {
  return internal::WaitAwait(internal::WaitKind::EndOfFrame, 0, false, nullptr, std::move(token));
}

internal::WaitAwait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return internal::WaitAwait(internal::WaitKind::Until, 0, false, std::move(condition), std::move(token));
}

internal::WaitAwait WaitWhile(std::function<bool()> condition, CancellationToken token) {
  return internal::WaitAwait(internal::WaitKind::While, 0, false, std::move(condition), std::move(token));
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr fault;
  bool canceled = false;
  for (auto& task : tasks) {
    // The try sits inside the loop so that one failure doesn't end the waiting. With outcomes
    // cancelled, fault A, fault B, all three are awaited and A is thrown.
    try {
      co_await task;
    } catch (const OperationCanceledException&) {
      canceled = true;
    } catch (...) {
      if (!fault) fault = std::current_exception();
    }
  }
  if (fault) std::rethrow_exception(fault);
  if (canceled) throw OperationCanceledException();
}

}  // namespace engine
