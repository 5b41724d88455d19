/*
 * Manages the life of a coroutine frame and of the shared state that outlives it. The promise
 * records the error and the outcome while the frame exists; when the coroutine ends by itself, the
 * frame is destroyed first, and then Finish publishes the status and resumes the awaiters.
 * gCurrent heads a linked stack of executing frames, so BecomeCurrent and LeaveCurrent must pair
 * up in strict reverse order.
 */
#include "engine/tasks/task.h"

#include <string>

#include "engine/base/log.h"
#include "engine/tasks/internal/scheduler.h"

namespace engine {
namespace internal {
namespace {

// Main thread only, so plain globals.
PromiseBase* gCurrent = nullptr;
std::uint64_t gNextId = 0;

std::string Describe(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}

}  // namespace

TaskStateBase::~TaskStateBase() {
  // A fault nobody awaited, read or forgot would otherwise vanish with the last Task.
  if (status == TaskStatus::Faulted && !observed && !forgotten)
    Log::Error("Unhandled task error: " + Describe(error));
}

// Called on completion and from a late Forget(), so a fault is logged whichever comes second. The
// destructor skips forgotten states and does not log it again.
void TaskStateBase::Report() noexcept {
  if (!forgotten || observed) return;
  if (status == TaskStatus::Faulted) Log::Error("Unhandled task error: " + Describe(error));
  else if (status == TaskStatus::Canceled) Log::Debug("Forgotten task was canceled");
}

void TaskStateBase::Forget() noexcept {
  if (forgotten) return;
  forgotten = true;
  if (Done()) Report();
}

void TaskStateBase::ThrowIfFailed() {
  if (status == TaskStatus::Pending) throw std::logic_error("engine::Task has not completed");
  // Set before the rethrow, so the destructor does not log an error that a reader has received.
  observed = true;
  if (error) std::rethrow_exception(error);
}

// The caller must hold its own shared_ptr to this state, because a resumed frame may drop the last
// other one.
void TaskStateBase::Finish(TaskStatus outcome) noexcept {
  status = outcome;
  Report();
  // Each awaiter unlinks itself when resumed or destroyed, so the list stays sound
  // whatever the resumed frames do.
  while (ListNode* node = continuations.Front()) {
    node->Unlink();
    ResumeFrame(static_cast<Waiter*>(node)->promise);
  }
}

// Unlike Finish, this hands the awaiters to their scheduler instead of resuming them inside the
// call. Those with no scheduler, or a torn-down one, are only unlinked.
void TaskStateBase::FinishStopped() noexcept {
  status = TaskStatus::Canceled;
  error = std::make_exception_ptr(OperationCanceledException());
  Report();
  while (ListNode* node = continuations.Front()) {
    node->Unlink();
    auto* waiter = static_cast<Waiter*>(node);
    Scheduler* s = waiter->promise->scheduler;
    if (s && !s->TornDown()) s->DeferResume(*waiter);
  }
}

PromiseBase::PromiseBase(std::shared_ptr<TaskStateBase> taskState) : state(std::move(taskState)) {
  state->frame = this;
  id = ++gNextId;
  if (gCurrent) creatorId = gCurrent->id;
  scheduler = Scheduler::ForCurrentWorld();
  if (scheduler) scheduler->Register(*this);
}

PromiseBase::~PromiseBase() {
  if (routine) routine->root = nullptr;
  if (state->frame == this) state->frame = nullptr;
}

void PromiseBase::unhandled_exception() noexcept {
  state->error = std::current_exception();
  try {
    // A bare throw rethrows the exception being handled, here just to sort it by type.
    throw;
  } catch (const OperationCanceledException&) {
    finalStatus = TaskStatus::Canceled;
  } catch (...) {
    finalStatus = TaskStatus::Faulted;
  }
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> self) const noexcept {
  PromiseBase* p = promise;
  p->LeaveCurrent();
  // Finish needs the state and outcome after destroy() has freed the promise. The promise's
  // destructor clears state->frame, so resumed awaiters see a task without a frame.
  std::shared_ptr<TaskStateBase> st = p->state;
  TaskStatus outcome = p->finalStatus;
  self.destroy();  // this awaiter lived in the frame: only locals from here on
  st->Finish(outcome);
}

// Gives a scheduler to a frame that was created while no world existed.
Scheduler* PromiseBase::EnsureScheduler() {
  if (!scheduler) {
    scheduler = Scheduler::ForCurrentWorld();
    if (scheduler) scheduler->Register(*this);
  }
  return scheduler;
}

// If A resumes B, B.previous is A, and B leaving makes A current again.
void PromiseBase::BecomeCurrent() noexcept {
  previous = gCurrent;
  gCurrent = this;
}

void PromiseBase::LeaveCurrent() noexcept {
  gCurrent = previous;
  previous = nullptr;
}

// Also true for a frame further down the stack that waits for a nested one to return.
bool PromiseBase::OnStack() const noexcept {
  for (const PromiseBase* p = gCurrent; p; p = p->previous)
    if (p == this) return true;
  return false;
}

}  // namespace internal

Task<void> CompletedTask() {
  TaskCompletionSource<void> source;
  source.TrySetResult();
  return source.GetTask();
}

}  // namespace engine
