#pragma once
// Listener list of a widget (a button's click, a toggle's change, an input field's end
// of edit). Invoking works on a snapshot: listeners may add or remove listeners, or
// destroy the widget, while it runs; a listener removed before its turn is skipped.
//
// Two ways to listen: AddListener keeps the listener as long as the widget lives (the
// usual wiring inside one panel, whose widgets die with it); Subscribe returns a token
// that removes the listener when it is destroyed, for listeners that may die first.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
class UIEventRegistry {
 public:
  virtual ~UIEventRegistry() = default;
  virtual void Remove(std::uint64_t id) = 0;
};
}  // namespace detail

// Removes its listener when destroyed. May outlive the event it came from.
class UIEventSubscription {
 public:
  UIEventSubscription() = default;
  UIEventSubscription(std::weak_ptr<detail::UIEventRegistry> registry, std::uint64_t id)
      : registry_(std::move(registry)), id_(id) {}
  ~UIEventSubscription() { Reset(); }
  UIEventSubscription(UIEventSubscription&& o) noexcept : registry_(std::move(o.registry_)), id_(o.id_) { o.id_ = 0; }
  UIEventSubscription& operator=(UIEventSubscription&& o) noexcept {
    if (this != &o) {
      Reset();
      registry_ = std::move(o.registry_);
      id_ = o.id_;
      o.id_ = 0;
    }
    return *this;
  }
  UIEventSubscription(const UIEventSubscription&) = delete;
  UIEventSubscription& operator=(const UIEventSubscription&) = delete;

  void Reset() {
    if (id_ != 0)
      if (auto r = registry_.lock()) r->Remove(id_);
    id_ = 0;
    registry_.reset();
  }

 private:
  std::weak_ptr<detail::UIEventRegistry> registry_;
  std::uint64_t id_ = 0;
};

template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener; an empty listener is ignored (id 0).
  std::uint64_t AddListener(Listener listener) {
    if (!listener) return 0;
    std::uint64_t id = ++state_->nextId;
    state_->slots.push_back(std::make_shared<Slot>(Slot{id, std::move(listener)}));
    return id;
  }
  [[nodiscard]] UIEventSubscription Subscribe(Listener listener) {
    std::uint64_t id = AddListener(std::move(listener));
    if (id == 0) return {};
    return UIEventSubscription(std::weak_ptr<detail::UIEventRegistry>(state_), id);
  }
  void RemoveListener(std::uint64_t id) { state_->Remove(id); }
  void RemoveAllListeners() {
    for (auto& s : state_->slots) s->active = false;
    state_->slots.clear();
  }
  int ListenerCount() const { return static_cast<int>(state_->slots.size()); }

  void Invoke(Args... args) const {
    if (state_->slots.empty()) return;
    // Local owners keep the slots alive even if a listener destroys the widget.
    const std::shared_ptr<State> keep = state_;
    const std::vector<std::shared_ptr<Slot>> snapshot = keep->slots;
    for (const auto& slot : snapshot)
      if (slot->active) slot->listener(args...);
  }

 private:
  struct Slot {
    std::uint64_t id;
    Listener listener;
    bool active = true;
  };
  struct State final : detail::UIEventRegistry {
    std::vector<std::shared_ptr<Slot>> slots;
    std::uint64_t nextId = 0;
    void Remove(std::uint64_t id) override {
      for (auto it = slots.begin(); it != slots.end(); ++it)
        if ((*it)->id == id) {
          (*it)->active = false;
          slots.erase(it);
          return;
        }
    }
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
