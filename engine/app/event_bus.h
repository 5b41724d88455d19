#pragma once
// Typed event bus: an event is a record type used as the key. Sending delivers the
// event synchronously to that type's handlers in registration order; a type nobody
// registered for is dropped. Main thread only.

#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/app/handler_list.h"
#include "engine/app/subscription.h"

namespace engine {

class EventBus {
 public:
  template <class E>
  [[nodiscard]] Subscription Register(std::function<void(const E&)> handler) {
    using Event = std::remove_cvref_t<E>;
    auto& list = lists_[std::type_index(typeid(Event))];
    if (!list) list = std::make_unique<List<Event>>();
    return static_cast<List<Event>&>(*list).handlers.Add(std::move(handler));
  }

  template <class E>
  void Send(const E& event) const {
    using Event = std::remove_cvref_t<E>;
    auto it = lists_.find(std::type_index(typeid(Event)));
    if (it == lists_.end()) return;
    // The list object is owned by the map by pointer, so a handler registering a new
    // event type (and rehashing the map) does not move it.
    static_cast<const List<Event>&>(*it->second).handlers.Invoke(event);
  }

  // Sends a default-constructed event.
  template <class E>
  void Send() const {
    Send(E{});
  }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
  };
  template <class E>
  struct List final : ListBase {
    detail::HandlerList<E> handlers;
  };

  std::unordered_map<std::type_index, std::unique_ptr<ListBase>> lists_;
};

}  // namespace engine
