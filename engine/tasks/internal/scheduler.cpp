#include "engine/tasks/internal/scheduler.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/base/log.h"
#include "engine/tasks/internal/cancel_state.h"

namespace engine::internal {
namespace {

std::vector<Scheduler*>& Registry() {
  static std::vector<Scheduler*> schedulers;
  return schedulers;
}

// Worlds are few and the lookup happens on every coroutine call, so remember the last.
World* gCachedWorld = nullptr;
Scheduler* gCachedScheduler = nullptr;

// Until World offers a teardown hook the frames go when its hooks do, after its objects.
template <class W>
void WatchTeardown(W& world, std::weak_ptr<Scheduler> scheduler) {
  if constexpr (requires { world.AddTeardownHook(std::function<void()>()); }) {
    world.AddTeardownHook([scheduler] {
      if (auto s = scheduler.lock()) s->Teardown();
    });
  } else {
    (void)world;
    (void)scheduler;
  }
}

}  // namespace

bool RoutineRecord::OwnerActive() const {
  Component* c = component.Get();
  if (!c) return false;
  GameObject* object = c->GetGameObject();
  return object->ActiveInHierarchy() && !object->IsDestroying();
}

Scheduler* Scheduler::ExistingForCurrentWorld() {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  if (world == gCachedWorld) return gCachedScheduler;
  for (Scheduler* s : Registry())
    if (s->world_ == world) {
      gCachedWorld = world;
      gCachedScheduler = s;
      return s;
    }
  return nullptr;
}

Scheduler* Scheduler::ForCurrentWorld() {
  if (Scheduler* s = ExistingForCurrentWorld()) return s;
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  auto scheduler = std::make_shared<Scheduler>(world);
  Registry().push_back(scheduler.get());
  scheduler->Install();
  gCachedWorld = world;
  gCachedScheduler = scheduler.get();
  return scheduler.get();
}

void Scheduler::Install() {
  std::shared_ptr<Scheduler> self = shared_from_this();
  world_->AddHook(FramePhase::Update, 0, [self] { self->OnUpdate(); });
  world_->AddHook(FramePhase::EndOfFrame, 0, [self] { self->OnEndOfFrame(); });
  // Last of the frame, before the world frees what was destroyed in it.
  world_->AddHook(FramePhase::EndOfFrame, std::numeric_limits<int>::max(), [self] { self->OnLastPoll(); });
  WatchTeardown(*world_, std::weak_ptr<Scheduler>(self));
}

Scheduler::~Scheduler() {
  Teardown();
  auto& registry = Registry();
  registry.erase(std::remove(registry.begin(), registry.end(), this), registry.end());
  if (gCachedScheduler == this) {
    gCachedWorld = nullptr;
    gCachedScheduler = nullptr;
  }
}

void Scheduler::AddWait(SchedWaiter& waiter) {
  const TimeState& time = world_->Time();
  if (waiter.kind == WaitKind::EndOfFrame) {
    waiter.mark = endPass_;
    endWaits_.PushBack(&waiter);
    return;
  }
  waiter.mark = time.frameCount;
  waiter.start = waiter.unscaled ? time.unscaledTime : time.time;
  updateWaits_.PushBack(&waiter);
}

void Scheduler::DeferResume(Waiter& waiter) noexcept {
  waiter.kind = WaitKind::Ready;
  updateWaits_.PushBack(&waiter);
}

void Scheduler::Watch(const std::shared_ptr<CancelState>& state) {
  if (state->watched) return;
  state->watched = true;
  watches_.push_back(state);
}

RoutineRecord* Scheduler::AddRoutine(Component* owner) {
  auto record = std::make_unique<RoutineRecord>();
  if (owner && owner->IsAlive()) {
    record->component = Handle<Component>(owner);
    record->object = Handle<GameObject>(owner->GetGameObject());
  }
  routines_.push_back(std::move(record));
  return routines_.back().get();
}

void Scheduler::OnUpdate() {
  PollWatches();
  PollRoutines();
  Drain(updateWaits_, false);
}

void Scheduler::OnEndOfFrame() {
  ++endPass_;
  Drain(endWaits_, true);
}

void Scheduler::OnLastPoll() {
  PollWatches();
  PollRoutines();
}

bool Scheduler::Due(Waiter& waiter, bool endOfFrame) {
  if (waiter.kind == WaitKind::Ready) return true;
  auto& w = static_cast<SchedWaiter&>(waiter);
  if (w.token && w.token->IsCancellationRequested()) {
    w.canceled = true;
    return true;
  }
  if (endOfFrame) return w.mark < endPass_;
  const TimeState& time = world_->Time();
  if (w.mark >= time.frameCount) return false;  // at least one frame, always
  switch (w.kind) {
    case WaitKind::Delay:
      return (w.unscaled ? time.unscaledTime : time.time) - w.start >= w.seconds;
    case WaitKind::Until:
    case WaitKind::While: {
      try {
        return (*w.condition)() == (w.kind == WaitKind::Until);
      } catch (...) {
        w.error = std::current_exception();
        return true;
      }
    }
    default:
      return true;
  }
}

void Scheduler::Drain(List& list, bool endOfFrame) {
  // Walk in suspension order up to a marker: waits added meanwhile land behind it and
  // wait for the next pass. A cursor keeps our place while resumed frames (or
  // conditions) unlink other waits, this one included.
  ListNode end;
  ListNode cursor;
  list.PushBack(&end);
  ListNode* node = list.Front();
  while (node != &end) {
    List::InsertAfter(node, &cursor);
    auto* waiter = static_cast<Waiter*>(node);
    bool due = Due(*waiter, endOfFrame);
    if (due && cursor.prev == node) {
      node->Unlink();
      ResumeFrame(waiter->promise);
    }
    if (!cursor.Linked()) return;  // the world was torn down under us
    node = cursor.next;
    cursor.Unlink();
  }
  end.Unlink();
}

void Scheduler::PollWatches() {
  if (watches_.empty()) return;
  auto watches = std::move(watches_);
  watches_.clear();
  std::vector<std::shared_ptr<CancelState>> keep;
  for (auto& state : watches) {
    if (state->IsCanceled()) {
      state->Cancel();
    } else if (state->HasCallbacks()) {
      keep.push_back(std::move(state));
    } else {
      state->watched = false;  // every registration went away
    }
  }
  for (auto& w : watches_) keep.push_back(std::move(w));  // added by callbacks
  watches_ = std::move(keep);
}

void Scheduler::PollRoutines() {
  StopRoutinesWhere([](const RoutineRecord& r) { return r.stopRequested || !r.OwnerActive(); });
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](const auto& r) { return !r->root; }),
                  routines_.end());
}

bool Scheduler::TryStop(RoutineRecord& record) noexcept {
  record.stopRequested = true;
  if (record.stopping || !record.root) return false;
  // The routine and the tasks it started and now awaits, outermost first.
  std::vector<PromiseBase*> chain;
  for (PromiseBase* f = record.root; f;) {
    if (f->OnStack()) return false;  // running: stop at its next suspension instead
    chain.push_back(f);
    TaskStateBase* awaited = f->awaiting;
    PromiseBase* child = awaited ? awaited->frame : nullptr;
    f = child && child->chainParent == f ? child : nullptr;
  }
  record.stopping = true;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) DestroySuspended(*it);
  record.stopping = false;
  return true;
}

void Scheduler::DestroySuspended(PromiseBase* frame) noexcept {
  std::shared_ptr<TaskStateBase> state = frame->state;
  frame->handle.destroy();
  state->FinishStopped();
}

void Scheduler::Teardown() noexcept {
  tornDown_ = true;
  // Newest first: inner tasks usually go before the ones awaiting them.
  while (ListNode* node = frames_.Back()) {
    auto* frame = static_cast<PromiseBase*>(node);
    if (frame->OnStack()) {
      // The world went away under a running frame; leave it to finish on its own.
      frame->Unlink();
      frame->scheduler = nullptr;
      if (frame->routine) frame->routine->root = nullptr;
      frame->routine = nullptr;
      continue;
    }
    DestroySuspended(frame);
  }
  updateWaits_.Clear();
  endWaits_.Clear();
  watches_.clear();
}

void ResumeFrame(PromiseBase* promise) noexcept {
  Scheduler* s = promise->scheduler;
  if (s && s->TornDown()) return;  // its world is going; the frame is destroyed with it
  // A frame of a stopped routine is stopped here instead of resumed.
  for (PromiseBase* f = promise; f; f = f->chainParent) {
    if (RoutineRecord* r = f->routine) {
      if ((r->stopRequested || !r->OwnerActive()) && f->scheduler && f->scheduler->TryStop(*r)) return;
      break;
    }
  }
  promise->handle.resume();
}

}  // namespace engine::internal
