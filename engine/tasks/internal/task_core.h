#pragma once
// Internals behind engine::Task: intrusive wait lists, the shared state of a task and
// the bookkeeping every coroutine frame of ours carries. Game code never uses these.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

template <class T>
class Task;

namespace internal {

class Scheduler;
class PromiseBase;
struct RoutineRecord;

// Doubly linked node that unlinks itself; waits live inside suspended frames, so
// destroying a frame takes its waits out of whatever list they sit in.
struct ListNode {
  ListNode() = default;
  // Copies start unlinked; only unlinked awaiters are ever moved.
  ListNode(const ListNode&) noexcept {}
  ListNode& operator=(const ListNode&) noexcept { return *this; }
  ~ListNode() { Unlink(); }

  bool Linked() const noexcept { return next != nullptr; }
  void Unlink() noexcept {
    if (!next) return;
    prev->next = next;
    next->prev = prev;
    prev = next = nullptr;
  }

  ListNode* prev = nullptr;
  ListNode* next = nullptr;
};

// Circular list around a sentinel, in insertion order.
class List {
 public:
  List() noexcept { head_.prev = head_.next = &head_; }
  ~List() { Clear(); }
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  bool Empty() const noexcept { return head_.next == &head_; }
  ListNode* Front() noexcept { return Empty() ? nullptr : head_.next; }
  ListNode* Back() noexcept { return Empty() ? nullptr : head_.prev; }
  void PushBack(ListNode* node) noexcept { InsertAfter(head_.prev, node); }
  void Clear() noexcept {
    while (!Empty()) head_.next->Unlink();
  }
  static void InsertAfter(ListNode* at, ListNode* node) noexcept {
    node->prev = at;
    node->next = at->next;
    at->next->prev = node;
    at->next = node;
  }

 private:
  ListNode head_;
};

enum class WaitKind : std::uint8_t { Task, Ready, NextFrame, Delay, Until, While, EndOfFrame };

// One suspended co_await: who to resume and what it waits for.
struct Waiter : ListNode {
  PromiseBase* promise = nullptr;
  WaitKind kind = WaitKind::Task;
};

enum class TaskStatus : std::uint8_t { Pending, Succeeded, Faulted, Canceled };

// What a Task, its coroutine frame and its awaiters share. Outlives the frame.
class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;
  virtual ~TaskStateBase();

  bool Done() const noexcept { return status != TaskStatus::Pending; }
  // Records the outcome (`error` already set for faults) and resumes every awaiter now.
  void Finish(TaskStatus outcome) noexcept;
  // The frame was stopped or torn down: cancelled, awaiters resume at their next Update.
  void FinishStopped() noexcept;
  void Forget() noexcept;
  // Marks the outcome seen; throws the fault or the cancellation.
  void ThrowIfFailed();

  TaskStatus status = TaskStatus::Pending;
  bool forgotten = false;
  bool observed = false;
  std::exception_ptr error;
  PromiseBase* frame = nullptr;  // the running coroutine, null once it ended
  List continuations;            // Waiters of the frames awaiting this task

 private:
  void Report() noexcept;
};

template <class T>
class TaskState final : public TaskStateBase {
 public:
  T Take() {
    ThrowIfFailed();
    if constexpr (std::is_copy_constructible_v<T>) return *value;
    else return std::move(*value);
  }
  std::optional<T> value;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  void Take() { ThrowIfFailed(); }
};

// Lets the helpers reach a Task's state without making it public.
struct TaskAccess {
  template <class T>
  static const std::shared_ptr<TaskState<T>>& State(const Task<T>& task) {
    return task.state_;
  }
  template <class T>
  static Task<T> Make(std::shared_ptr<TaskState<T>> state) {
    return Task<T>(std::move(state));
  }
};

// Everything our awaiters implement; the promise wraps them to keep the bookkeeping in one place.
template <class A>
concept EngineAwaitable = requires(A& a, PromiseBase& p) {
  { a.Ready(p) } -> std::same_as<bool>;
  a.Suspend(p);
  a.Resume();
};

template <class A>
class Tracked {
 public:
  Tracked(A&& inner, PromiseBase* promise) : inner_(std::move(inner)), promise_(promise) {}
  bool await_ready() { return inner_.Ready(*promise_); }
  void await_suspend(std::coroutine_handle<>);
  decltype(auto) await_resume();

 private:
  A inner_;
  PromiseBase* promise_;
  bool suspended_ = false;
};

template <class U>
class TaskAwait {
 public:
  explicit TaskAwait(std::shared_ptr<TaskState<U>> state) : state_(std::move(state)) {}
  TaskAwait(TaskAwait&&) = default;
  ~TaskAwait() { Detach(); }

  bool Ready(PromiseBase&) const noexcept { return state_->Done(); }
  void Suspend(PromiseBase& p) noexcept;
  U Resume() {
    Detach();
    return state_->Take();
  }

 private:
  void Detach() noexcept;
  std::shared_ptr<TaskState<U>> state_;
  Waiter node_;
  PromiseBase* self_ = nullptr;
};

// Frame bookkeeping shared by every Task coroutine.
class PromiseBase : public ListNode {  // the node links the frame into its scheduler
 public:
  explicit PromiseBase(std::shared_ptr<TaskStateBase> state);
  ~PromiseBase();
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;

  // Tasks start at once: the body runs in the caller until its first suspension.
  struct InitialAwaiter {
    PromiseBase* promise;
    bool await_ready() const noexcept { return true; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { promise->BecomeCurrent(); }
  };
  // The frame frees itself, then the awaiters resume.
  struct FinalAwaiter {
    PromiseBase* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> self) const noexcept;
    void await_resume() const noexcept {}
  };
  InitialAwaiter initial_suspend() noexcept { return {this}; }
  FinalAwaiter final_suspend() noexcept { return {this}; }
  void unhandled_exception() noexcept;

  template <EngineAwaitable A>
  Tracked<std::remove_cvref_t<A>> await_transform(A&& awaitable) {
    return Tracked<std::remove_cvref_t<A>>(std::remove_cvref_t<A>(std::forward<A>(awaitable)), this);
  }
  template <class U>
  Tracked<TaskAwait<U>> await_transform(const Task<U>& task) {
    const auto& state = TaskAccess::State(task);
    if (!state) throw std::logic_error("co_await on an empty engine::Task");
    return Tracked<TaskAwait<U>>(TaskAwait<U>(state), this);
  }

  // The scheduler of this frame's world, adopting the current world's when it has none yet.
  Scheduler* EnsureScheduler();
  void BecomeCurrent() noexcept;
  void LeaveCurrent() noexcept;
  // True while the frame is running or is suspended under a running call of it.
  bool OnStack() const noexcept;

  std::coroutine_handle<> handle;
  std::shared_ptr<TaskStateBase> state;
  Scheduler* scheduler = nullptr;
  std::uint64_t id = 0;
  std::uint64_t creatorId = 0;         // frame that was running when this one was created
  PromiseBase* previous = nullptr;     // frame that was current when this one became current
  PromiseBase* chainParent = nullptr;  // our creator, while it awaits us
  TaskStateBase* awaiting = nullptr;   // task we are suspended on
  RoutineRecord* routine = nullptr;    // set on the root frame of a routine
  TaskStatus finalStatus = TaskStatus::Succeeded;
};

// Resumes a suspended frame, or stops it there when it belongs to a stopped routine.
void ResumeFrame(PromiseBase* promise) noexcept;

template <class T>
class PromiseResult : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;
  void return_value(T value) { static_cast<TaskState<T>&>(*state).value.emplace(std::move(value)); }
};

template <>
class PromiseResult<void> : public PromiseBase {
 public:
  using PromiseBase::PromiseBase;
  void return_void() noexcept {}
};

template <class T>
class Promise final : public PromiseResult<T> {
 public:
  Promise() : PromiseResult<T>(std::make_shared<TaskState<T>>()) {
    this->handle = std::coroutine_handle<Promise>::from_promise(*this);
  }
  Task<T> get_return_object() {
    return TaskAccess::Make(std::static_pointer_cast<TaskState<T>>(this->state));
  }
};

template <class A>
void Tracked<A>::await_suspend(std::coroutine_handle<>) {
  suspended_ = true;
  promise_->LeaveCurrent();
  inner_.Suspend(*promise_);
}

template <class A>
decltype(auto) Tracked<A>::await_resume() {
  if (suspended_) promise_->BecomeCurrent();
  return inner_.Resume();
}

template <class U>
void TaskAwait<U>::Suspend(PromiseBase& p) noexcept {
  self_ = &p;
  node_.promise = &p;
  node_.kind = WaitKind::Task;
  state_->continuations.PushBack(&node_);
  p.awaiting = state_.get();
  // Awaiting a task we started ourselves makes it part of our chain (routines stop it with us).
  if (PromiseBase* child = state_->frame; child && child->creatorId == p.id) child->chainParent = &p;
}

template <class U>
void TaskAwait<U>::Detach() noexcept {
  node_.Unlink();
  if (!self_) return;
  if (self_->awaiting == state_.get()) self_->awaiting = nullptr;
  if (PromiseBase* child = state_->frame; child && child->chainParent == self_) child->chainParent = nullptr;
  self_ = nullptr;
}

}  // namespace internal
}  // namespace engine
