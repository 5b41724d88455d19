#pragma once
// Ordered list of handlers shared by the event bus and the observable value.
// Dispatch works on a snapshot, so handlers may register or unregister anything while
// it runs: a handler removed mid-dispatch that has not run yet is skipped, and one
// added mid-dispatch first runs on the next dispatch. Main thread only.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/subscription.h"

namespace engine::detail {

template <class Arg>
class HandlerList {
 public:
  using Handler = std::function<void(const Arg&)>;

  // An empty handler registers nothing and yields an empty token.
  [[nodiscard]] Subscription Add(Handler handler) {
    if (!handler) return {};
    const std::uint64_t id = ++state_->nextId;
    state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(handler)}));
    return Subscription(std::weak_ptr<HandlerRegistry>(state_), id);
  }

  // With stopWhenSuperseded, the handlers not yet reached are skipped once a nested
  // Invoke has run: for a value, that nested call already carried a newer value.
  void Invoke(const Arg& arg, bool stopWhenSuperseded = false) const {
    if (state_->slots.empty()) return;
    // Local owners keep the state and every slot (and its handler) alive while this
    // runs, even if a handler destroys the owner of the list.
    const std::shared_ptr<State> state = state_;
    const std::uint64_t generation = ++state->generation;
    const std::vector<std::shared_ptr<Slot>> snapshot = state->slots;
    for (const auto& slot : snapshot) {
      if (stopWhenSuperseded && state->generation != generation) return;
      if (slot->active) slot->handler(arg);
    }
  }

 private:
  struct Slot {
    std::uint64_t id;
    Handler handler;
    bool active = true;
  };

  struct State final : HandlerRegistry {
    std::vector<std::shared_ptr<Slot>> slots;  // ascending ids, registration order
    std::uint64_t nextId = 0;
    std::uint64_t generation = 0;  // bumped by every Invoke

    void Remove(std::uint64_t id) override {
      auto it = std::lower_bound(slots.begin(), slots.end(), id,
                                 [](const std::shared_ptr<Slot>& slot, std::uint64_t key) { return slot->id < key; });
      if (it != slots.end() && (*it)->id == id) {
        (*it)->active = false;
        slots.erase(it);
      }
    }
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine::detail
