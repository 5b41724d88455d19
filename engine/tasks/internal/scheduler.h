#pragma once
// One scheduler per World: it owns the frames created in that world, resumes their
// waits from the world's frame hooks and stops routines whose owner went away. The
// world's hooks hold the only strong references, so the scheduler (and every frame
// still suspended in it) goes when the world does.

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tasks/awaits.h"
#include "engine/tasks/internal/task_core.h"

namespace engine::internal {

class CancelState;

struct RoutineRecord {
  Handle<Component> component;
  Handle<GameObject> object;
  PromiseBase* root = nullptr;  // null once the routine ended
  bool stopRequested = false;
  bool stopping = false;
  bool OwnerActive() const;
};

class Scheduler : public std::enable_shared_from_this<Scheduler> {
 public:
  // The current world's scheduler, created on first use; null without a world.
  static Scheduler* ForCurrentWorld();
  // The same without creating one.
  static Scheduler* ExistingForCurrentWorld();

  explicit Scheduler(World* world) : world_(world) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  bool TornDown() const noexcept { return tornDown_; }
  void Register(PromiseBase& frame) noexcept { frames_.PushBack(&frame); }
  void AddWait(SchedWaiter& waiter);
  // Resumes `waiter` at the start of the next Update drain.
  void DeferResume(Waiter& waiter) noexcept;
  // Fires the callbacks of an object-bound token once its object is gone; keeps the
  // state alive while it has callbacks, as the object would.
  void Watch(const std::shared_ptr<CancelState>& state);

  RoutineRecord* AddRoutine(Component* owner);
  // Stops the routine now unless one of its frames is running; then it stays requested.
  bool TryStop(RoutineRecord& record) noexcept;
  template <class Pred>
  void StopRoutinesWhere(Pred pred) {
    for (size_t i = 0; i < routines_.size(); ++i) {
      RoutineRecord* r = routines_[i].get();
      if (r->root && pred(*r)) TryStop(*r);
    }
  }

  // Destroys every frame of this world without resuming any; called when it goes.
  void Teardown() noexcept;

 private:
  void Install();
  void OnUpdate();
  void OnEndOfFrame();
  void OnLastPoll();
  void Drain(List& list, bool endOfFrame);
  bool Due(Waiter& waiter, bool endOfFrame);
  void PollRoutines();
  void PollWatches();
  void DestroySuspended(PromiseBase* frame) noexcept;

  World* world_;
  List updateWaits_;
  List endWaits_;
  List frames_;
  long long endPass_ = 0;
  std::vector<std::unique_ptr<RoutineRecord>> routines_;
  std::vector<std::shared_ptr<CancelState>> watches_;
  bool tornDown_ = false;
};

}  // namespace engine::internal
