/*
 * Ties a handler's registration to one token: moving hands over the registry and zeroes the
 * source's id, so the moved-from token's destructor removes nothing.
 */
#include "engine/app/subscription.h"

#include <utility>

namespace engine {

Subscription::Subscription(Subscription&& other) noexcept
    : registry_(std::move(other.registry_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    UnRegister();
    registry_ = std::move(other.registry_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void Subscription::UnRegister() noexcept {
  if (auto registry = registry_.lock()) {
    registry->Remove(id_);
  }
  registry_.reset();
  id_ = 0;
}

}  // namespace engine
