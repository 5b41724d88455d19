#pragma once
// Observable value: setting an equal value does nothing; otherwise the value is stored
// and then every handler gets the new value, in registration order. T needs operator==.
// Handlers may register, unregister or set the value while being notified.

#include <functional>
#include <utility>

#include "engine/app/handler_list.h"
#include "engine/app/subscription.h"

namespace engine {

template <class T>
class BindableProperty {
 public:
  using Handler = std::function<void(const T&)>;

  BindableProperty() = default;
  explicit BindableProperty(T initial) : value_(std::move(initial)) {}
  BindableProperty(const BindableProperty&) = delete;
  BindableProperty& operator=(const BindableProperty&) = delete;

  const T& Value() const { return value_; }

  void SetValue(T newValue) {
    if (newValue == value_) return;
    value_ = newValue;
    // When a handler sets the property again, the nested call notifies everyone of the
    // newer value and this one stops, so no handler is left holding a stale value.
    handlers_.Invoke(newValue, true);
  }

  // Stores without notifying; models load their persisted keys this way.
  void SetValueWithoutEvent(T newValue) { value_ = std::move(newValue); }

  [[nodiscard]] Subscription Register(Handler handler) { return handlers_.Add(std::move(handler)); }

  // Calls the handler once with the current value, then registers it.
  [[nodiscard]] Subscription RegisterWithInitValue(Handler handler) {
    if (!handler) return {};
    handler(value_);
    return handlers_.Add(std::move(handler));
  }

 private:
  T value_{};
  detail::HandlerList<T> handlers_;
};

}  // namespace engine
