/*
 * Times how long one value takes to reach a set of registered handlers, through an event bus with
 * 100 of them and a bindable property with 10. The handlers add into a local sum that is kept
 * observable.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/bindable_property.h"
#include "engine/app/event_bus.h"

namespace {

struct TickEvent {
  int value = 0;
};

void BM_EventSendTo100Handlers(benchmark::State& state) {
  engine::EventBus bus;
  std::vector<engine::Subscription> tokens;
  int sum = 0;
  for (int i = 0; i < 100; ++i) {
    tokens.push_back(bus.Register<TickEvent>([&sum](const TickEvent& e) { sum += e.value; }));
  }
  for (auto _ : state) {
    bus.Send(TickEvent{1});
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EventSendTo100Handlers);

void BM_PropertySetWith10Handlers(benchmark::State& state) {
  engine::BindableProperty<int> property;
  std::vector<engine::Subscription> tokens;
  int sum = 0;
  for (int i = 0; i < 10; ++i) {
    tokens.push_back(property.Register([&sum](int v) { sum += v; }));
  }
  int next = 0;
  for (auto _ : state) {
    // The pre-increment gives a new value on each pass (1, 2, 3 and so on), so no call sets the
    // value already held.
    property.SetValue(++next);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_PropertySetWith10Handlers);

}  // namespace
