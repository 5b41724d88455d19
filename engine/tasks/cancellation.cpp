/*
 * Runs cancellation callbacks and ties sources, tokens and registrations to one shared state.
 * Sources and tokens own that state, while registrations hold it weakly and don't keep it alive. A
 * source cancels it directly; a state bound to an object reads as cancelled once the object is
 * gone, and its callbacks run when the scheduler's poll, or a later Register, calls Cancel.
 */
#include "engine/tasks/cancellation.h"

#include <exception>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/internal/cancel_state.h"
#include "engine/tasks/internal/scheduler.h"
#include "engine/tasks/task.h"

namespace engine {
namespace internal {

void CancelState::Cancel() {
  if (canceled_) return;
  // Set before any callback runs, so a callback that calls Cancel again returns at once.
  canceled_ = true;
  canceling_ = true;
  // A callback may drop the last other owner; this keeps the vector alive until the loop ends.
  auto keep = shared_from_this();
  // Index loop: a callback may register or unregister others while we run.
  for (size_t i = 0; i < callbacks_.size(); ++i) {
    // Moved out first: a callback that unregisters itself empties the slot, which must not destroy
    // the function being run.
    std::function<void()> callback = std::move(callbacks_[i].second);
    callbacks_[i].second = nullptr;
    if (!callback) continue;
    try {
      callback();
    } catch (const std::exception& e) {
      Log::Error(std::string("Cancellation callback failed: ") + e.what());
    } catch (...) {
      Log::Error("Cancellation callback failed: unknown exception");
    }
  }
  callbacks_.clear();
  canceling_ = false;
}

std::uint64_t CancelState::Add(std::function<void()> callback) {
  // Ids start at 1, so the 0 of an empty registration matches no entry.
  std::uint64_t id = nextId_++;
  callbacks_.emplace_back(id, std::move(callback));
  return id;
}

void CancelState::Remove(std::uint64_t id) noexcept {
  for (size_t i = 0; i < callbacks_.size(); ++i) {
    if (callbacks_[i].first != id) continue;
    // Erasing during Cancel would shift entries under its index: removing entry 0 while i is 1
    // moves entry 2 to slot 1, and the loop goes on at 2 and skips it.
    if (canceling_) callbacks_[i].second = nullptr;
    else callbacks_.erase(callbacks_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

}  // namespace internal

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(other.id_) {
  other.id_ = 0;
}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
  if (this != &other) {
    Unregister();
    state_ = std::move(other.state_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

void CancellationRegistration::Unregister() noexcept {
  if (auto state = state_.lock()) state->Remove(id_);
  state_.reset();
  id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const { return state_ && state_->IsCanceled(); }

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
  if (!state_ || !callback) return {};
  if (state_->IsCanceled()) {
    // Bound tokens whose object died run their callbacks through the scheduler's
    // watch; make sure the state itself is cancelled so nothing runs twice.
    state_->Cancel();
    callback();
    return {};
  }
  std::uint64_t id = state_->Add(std::move(callback));
  // The death of a bound object doesn't itself call Cancel, so the scheduler has to poll the
  // state.
  if (state_->IsBound())
    if (internal::Scheduler* s = internal::Scheduler::ForCurrentWorld()) s->Watch(state_);
  return CancellationRegistration(state_, id);
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<internal::CancelState>()) {}

void CancellationTokenSource::Cancel() { state_->Cancel(); }

bool CancellationTokenSource::IsCancellationRequested() const { return state_->IsCanceled(); }

CancellationToken CancelOnDestroy(Handle<GameObject> object) {
  auto state = std::make_shared<internal::CancelState>();
  state->Bind(Handle<Object>(object));
  return CancellationToken(std::move(state));
}

CancellationToken GetCancellationTokenOnDestroy(Component* component) {
  return CancelOnDestroy(component && component->IsAlive() ? Handle<GameObject>(component->GetGameObject())
                                                           : Handle<GameObject>());
}

}  // namespace engine
