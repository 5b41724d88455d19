/*
 * Ties coroutine frames to the component that started them, so that they can be found and stopped
 * through their owner. A RoutineRecord and the frame it governs point at each other: NewRoutine
 * makes the record, and AttachRoutine or AdoptRoutine joins the two. The stop functions go through
 * the current world's scheduler and do nothing when there is none.
 */
#include "engine/tasks/routines.h"

#include "engine/base/log.h"
#include "engine/tasks/internal/scheduler.h"

namespace engine {
namespace internal {
namespace {

// Sits on every object that runs routines. Destroying the object (also when the world
// goes) stops them at once, before the world frees the components they point into.
class RoutineAnchor final : public Component {
 protected:
  void OnDestroy() override {
    Scheduler* s = Scheduler::ExistingForCurrentWorld();
    if (!s) return;
    Handle<GameObject> object(GetGameObject());
    s->StopRoutinesWhere([&](const RoutineRecord& r) { return r.object == object; });
  }
  bool WantsUpdate() const override { return false; }
};

}  // namespace

Task<void> CanceledTask() {
  TaskCompletionSource<void> source;
  source.TrySetCanceled();
  return source.GetTask();
}

Routine StartedRoutine(Task<void> task) {
  task.Forget();  // nobody has to await a routine; its errors are logged
  return Routine(std::move(task));
}

// The record comes back even when the owner is inactive, so a non-null result does not mean the
// routine may run. Callers check OwnerActive() as well.
RoutineRecord* NewRoutine(Component* owner) {
  Scheduler* scheduler = Scheduler::ForCurrentWorld();
  if (!scheduler) {
    Log::Error("StartRoutine: there is no engine::World to run it");
    return nullptr;
  }
  RoutineRecord* record = scheduler->AddRoutine(owner);
  if (record->OwnerActive()) {
    GameObject* object = owner->GetGameObject();
    // One anchor serves the whole object, however many routines its components start.
    if (!object->GetComponent<RoutineAnchor>()) object->AddComponent<RoutineAnchor>();
  } else {
    std::string name = owner && owner->IsAlive() ? owner->GetGameObject()->GetName() : std::string("(destroyed)");
    Log::Warning("StartRoutine: '" + name + "' is not active; the routine did not start");
  }
  return record;
}

bool RoutineCanStart(const RoutineRecord* record) { return record && record->OwnerActive(); }

// Runs as the first await of RunRoutine, before body() is called, so the record and frame are
// joined by the time the body first suspends.
bool AttachRoutine::Ready(PromiseBase& promise) {
  promise.routine = record;
  record->root = &promise;
  return true;
}

Routine AdoptRoutine(RoutineRecord* record, Task<void> task) {
  const auto& state = TaskAccess::State(task);
  PromiseBase* frame = state ? state->frame : nullptr;
  // The frame is null for an empty task and for one that has ended. A frame that already has a
  // record keeps it, and without a record the task runs on with no owner.
  if (record && frame && !frame->routine) {
    frame->routine = record;
    record->root = frame;
    // The task ran to its first suspension before it was passed in, so an inactive owner can only
    // stop it from here on.
    if (!record->OwnerActive())
      if (Scheduler* s = frame->EnsureScheduler()) s->TryStop(*record);
  }
  return StartedRoutine(std::move(task));
}

}  // namespace internal

// Holds a cancelled task rather than an empty one, so awaiting it throws
// OperationCanceledException, as for a stopped routine, and not std::logic_error.
Routine::Routine() : task_(internal::CanceledTask()) {}

void Routine::Stop() {
  const auto& state = internal::TaskAccess::State(task_);
  internal::PromiseBase* frame = state ? state->frame : nullptr;
  if (frame && frame->routine && frame->scheduler) frame->scheduler->TryStop(*frame->routine);
}

Routine StartRoutine(Component* owner, Task<void> task) {
  return internal::AdoptRoutine(internal::NewRoutine(owner), std::move(task));
}

void StopAllRoutines(GameObject* object) {
  internal::Scheduler* s = internal::Scheduler::ExistingForCurrentWorld();
  if (!s || !object) return;
  Handle<GameObject> handle(object);
  s->StopRoutinesWhere([&](const internal::RoutineRecord& r) { return r.object == handle; });
}

// Matches by component, so routines of other components on the same object go on.
void StopAllRoutines(Component* owner) {
  internal::Scheduler* s = internal::Scheduler::ExistingForCurrentWorld();
  if (!s || !owner) return;
  Handle<Component> handle(owner);
  s->StopRoutinesWhere([&](const internal::RoutineRecord& r) { return r.component == handle; });
}

}  // namespace engine
