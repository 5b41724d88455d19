#pragma once
// Token of one handler registration (event bus or observable value). Destroying it,
// or calling UnRegister, removes the handler. It only holds a weak reference to the
// registry, so it may outlive the bus or the value it came from.

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// What a token talks to; implemented by the handler lists.
class HandlerRegistry {
 public:
  virtual ~HandlerRegistry() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
template <class Arg>
class HandlerList;
}  // namespace detail

class Subscription {
 public:
  Subscription() = default;
  ~Subscription() { UnRegister(); }
  Subscription(Subscription&& other) noexcept;
  // Unregisters the handler held so far, then takes over the other one.
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Removes the handler; a no-op when already done or when the registry is gone.
  void UnRegister() noexcept;

 private:
  template <class Arg>
  friend class detail::HandlerList;
  Subscription(std::weak_ptr<detail::HandlerRegistry> registry, std::uint64_t id)
      : registry_(std::move(registry)), id_(id) {}

  std::weak_ptr<detail::HandlerRegistry> registry_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
