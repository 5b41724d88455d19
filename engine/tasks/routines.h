#pragma once
// Frame routines: tasks that belong to a component and stop when its object is
// deactivated (in the hierarchy) or destroyed, or the component is destroyed.
//
//   void Blinker::OnEnable() {
//     engine::StartRoutine(this, [this]() -> engine::Task<void> {
//       for (;;) { Toggle(); co_await engine::Delay(500); }
//     });
//   }
//
// Pass the lambda uncalled: the routine keeps it (and its captures) alive while it runs.
// A member coroutine may be passed as a started task: StartRoutine(this, Blink()).
//
// Stopping destroys the suspended coroutine where it waits: it never resumes, and the
// destructors of its locals run (catch blocks do not). Tasks the routine started and is
// awaiting stop with it, innermost first (a guide's steps stop with the guide).
// Destroying the object stops its routines at once, also when the world goes (a small
// hidden component on the object sees to that), so they unwind while the components
// they point into still exist. Deactivation, and destroying the owner component alone,
// are noticed at the routine's next resumption and twice per frame (at the start of the
// Update hook phase and last in the EndOfFrame phase). A routine that stops its own
// object runs on until its next suspension. A routine's errors are logged like a
// forgotten task's; awaiting a stopped routine throws OperationCanceledException.

#include <concepts>
#include <type_traits>

#include "engine/tasks/task.h"

namespace engine {

class Component;
class GameObject;

class Routine;
namespace internal {
Routine StartedRoutine(Task<void> task);
}

class Routine {
 public:
  // A routine that is not running.
  Routine();

  bool IsRunning() const noexcept { return task_.IsValid() && !task_.IsCompleted(); }
  // Stops it now when it is suspended, else at its next suspension.
  void Stop();
  // Completes when the routine ends; cancelled when it was stopped.
  const Task<void>& GetTask() const noexcept { return task_; }

 private:
  friend Routine internal::StartedRoutine(Task<void> task);
  explicit Routine(Task<void> task) : task_(std::move(task)) {}
  Task<void> task_;
};

namespace internal {
// Null when there is no world; logs when the owner cannot run routines now.
RoutineRecord* NewRoutine(Component* owner);
bool RoutineCanStart(const RoutineRecord* record);
Routine AdoptRoutine(RoutineRecord* record, Task<void> task);

struct AttachRoutine {
  RoutineRecord* record;
  bool Ready(PromiseBase& promise);
  void Suspend(PromiseBase&) {}
  void Resume() {}
};

template <class F>
Task<void> RunRoutine(RoutineRecord* record, F body) {
  co_await AttachRoutine{record};
  co_await body();
}
}  // namespace internal

// Starts `body()` as a routine of `owner`. An inactive or destroyed owner starts nothing
// (a warning is logged) and the returned routine is not running.
template <class F>
  requires std::is_invocable_r_v<Task<void>, F&>
Routine StartRoutine(Component* owner, F body) {
  internal::RoutineRecord* record = internal::NewRoutine(owner);
  if (!internal::RoutineCanStart(record)) return Routine();
  return internal::StartedRoutine(internal::RunRoutine(record, std::move(body)));
}

// Makes an already started task a routine of `owner` (stopped at once when the owner
// is inactive).
Routine StartRoutine(Component* owner, Task<void> task);

// Stops every routine of the object's components, or of one component.
void StopAllRoutines(GameObject* object);
void StopAllRoutines(Component* owner);

}  // namespace engine
