#pragma once
// Shared state behind a cancellation source and its tokens.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace engine::internal {

class CancelState : public std::enable_shared_from_this<CancelState> {
 public:
  // Bound states count as cancelled from the moment their object dies; their callbacks
  // run when the scheduler notices (see Scheduler::Watch).
  bool IsCanceled() const { return canceled_ || (bound_ && !object_.Get()); }
  bool IsBound() const { return bound_; }
  void Bind(Handle<Object> object) {
    bound_ = true;
    object_ = object;
  }

  void Cancel();
  std::uint64_t Add(std::function<void()> callback);
  void Remove(std::uint64_t id) noexcept;
  bool HasCallbacks() const noexcept { return !callbacks_.empty(); }
  bool watched = false;

 private:
  bool canceled_ = false;
  bool canceling_ = false;
  bool bound_ = false;
  Handle<Object> object_;
  std::uint64_t nextId_ = 1;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks_;
};

}  // namespace engine::internal
