#pragma once
// Cancellation for tasks: a source cancels, its tokens observe. Awaits that take a token
// throw OperationCanceledException into the awaiting coroutine once it is cancelled
// (checked when the wait would next be looked at, at most one frame later).
//
//   engine::CancellationTokenSource source;
//   co_await engine::Delay(500, source.Token());          // throws after source.Cancel()
//   auto token = engine::GetCancellationTokenOnDestroy(this);  // cancelled with our object

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/object.h"

namespace engine {

class Component;
class GameObject;

namespace internal {
class CancelState;
}

// Keeps one callback registered; destroying it (or Unregister) removes the callback.
class [[nodiscard]] CancellationRegistration {
 public:
  CancellationRegistration() = default;
  ~CancellationRegistration() { Unregister(); }
  CancellationRegistration(CancellationRegistration&& other) noexcept;
  CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;

  void Unregister() noexcept;

 private:
  friend class CancellationToken;
  CancellationRegistration(std::weak_ptr<internal::CancelState> state, std::uint64_t id)
      : state_(std::move(state)), id_(id) {}
  std::weak_ptr<internal::CancelState> state_;
  std::uint64_t id_ = 0;
};

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancellationRequested() const;
  bool CanBeCanceled() const noexcept { return state_ != nullptr; }
  // Throws OperationCanceledException when cancelled.
  void ThrowIfCancellationRequested() const;
  // Runs `callback` once on cancellation (at once when already cancelled). Callbacks of
  // object-bound tokens run from the frame hooks, within the frame the object died.
  CancellationRegistration Register(std::function<void()> callback) const;

 private:
  friend class CancellationTokenSource;
  friend CancellationToken CancelOnDestroy(Handle<GameObject> object);
  explicit CancellationToken(std::shared_ptr<internal::CancelState> state) : state_(std::move(state)) {}
  std::shared_ptr<internal::CancelState> state_;
};

// Copies share one cancellation. Destroying a source does not cancel it.
class CancellationTokenSource {
 public:
  CancellationTokenSource();

  CancellationToken Token() const { return CancellationToken(state_); }
  // Runs the registered callbacks in order, once; later calls do nothing.
  void Cancel();
  bool IsCancellationRequested() const;

 private:
  std::shared_ptr<internal::CancelState> state_;
};

// A token cancelled once `object` is destroyed (already cancelled for a dead or null one).
CancellationToken CancelOnDestroy(Handle<GameObject> object);
// The same for the scene object of `component`.
CancellationToken GetCancellationTokenOnDestroy(Component* component);

}  // namespace engine
