#pragma once
// Awaitable tasks on the main thread, written as C++20 coroutines returning Task<T>.
//
//   engine::Task<int> CountCoins() { co_await engine::Delay(200); co_return 3; }
//   engine::Task<void> Show() { int n = co_await CountCoins(); ... }
//   Show().Forget();  // fire and forget: an error that ends it is logged, never thrown here
//
// A task starts at once: its body runs inside the call until its first suspension.
// Dropping the Task object does not stop the coroutine; its frame frees itself when it
// ends. Awaiting a task returns its result or rethrows what ended it; awaiting it again
// gives the same outcome. A task ended by OperationCanceledException is cancelled, not
// faulted, and cancellation is never logged as an error. Frames resume only from the
// world's frame hooks (see awaits.h) or when a task they await completes; frames still
// suspended when their World is destroyed are destroyed with it (their destructors run).

#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/tasks/internal/task_core.h"

namespace engine {

// Thrown into a coroutine whose await was cancelled; RAII guards in it unwind as usual.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

template <class T = void>
class [[nodiscard]] Task {
 public:
  using promise_type = internal::Promise<T>;

  // An empty task: not valid, never completes; awaiting it throws std::logic_error.
  Task() = default;

  bool IsValid() const noexcept { return state_ != nullptr; }
  // Ended in any way: with a result, a fault or a cancellation.
  bool IsCompleted() const noexcept { return state_ && state_->Done(); }
  bool IsFaulted() const noexcept { return state_ && state_->status == internal::TaskStatus::Faulted; }
  bool IsCanceled() const noexcept { return state_ && state_->status == internal::TaskStatus::Canceled; }
  // The result of a completed task; rethrows its fault or cancellation; std::logic_error
  // while it still runs.
  T GetResult() const {
    if (!state_) throw std::logic_error("GetResult on an empty engine::Task");
    return state_->Take();
  }
  // Fire and forget: a fault that ends the task is logged as "Unhandled task error: ..."
  // (at once when it already ended).
  void Forget() const noexcept {
    if (state_) state_->Forget();
  }

 private:
  friend struct internal::TaskAccess;
  explicit Task(std::shared_ptr<internal::TaskState<T>> state) : state_(std::move(state)) {}
  std::shared_ptr<internal::TaskState<T>> state_;
};

template <class T>
void Forget(const Task<T>& task) noexcept {
  task.Forget();
}

namespace internal {
template <class T>
class CompletionSourceBase {
 public:
  CompletionSourceBase() : state_(std::make_shared<TaskState<T>>()) {}
  Task<T> GetTask() const { return TaskAccess::Make(state_); }
  bool IsCompleted() const noexcept { return state_->Done(); }
  // An OperationCanceledException counts as a cancellation.
  bool TrySetException(std::exception_ptr error) noexcept {
    if (state_->Done()) return false;
    if (!error) error = std::make_exception_ptr(std::logic_error("TrySetException without an exception"));
    TaskStatus outcome = TaskStatus::Faulted;
    try {
      std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
      outcome = TaskStatus::Canceled;
    } catch (...) {
    }
    return Complete(outcome, std::move(error));
  }
  bool TrySetCanceled() noexcept {
    if (state_->Done()) return false;
    return Complete(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
  }

 protected:
  bool Complete(TaskStatus outcome, std::exception_ptr error) noexcept {
    auto keep = state_;  // an awaiter may drop the source while it resumes
    keep->error = std::move(error);
    keep->Finish(outcome);
    return true;
  }
  std::shared_ptr<TaskState<T>> state_;
};
}  // namespace internal

// A task completed by hand (tweens, callbacks). Copies share one task. Awaiters resume
// synchronously inside the Try* call that completes it; later Try* calls return false.
template <class T = void>
class TaskCompletionSource : public internal::CompletionSourceBase<T> {
 public:
  bool TrySetResult(T value) {
    if (this->state_->Done()) return false;
    this->state_->value.emplace(std::move(value));
    return this->Complete(internal::TaskStatus::Succeeded, nullptr);
  }
};

template <>
class TaskCompletionSource<void> : public internal::CompletionSourceBase<void> {
 public:
  bool TrySetResult() noexcept {
    if (state_->Done()) return false;
    return Complete(internal::TaskStatus::Succeeded, nullptr);
  }
};

// Already-completed tasks, for callers that have nothing to wait for.
Task<void> CompletedTask();
template <class T>
Task<T> FromResult(T value) {
  TaskCompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.GetTask();
}

}  // namespace engine
