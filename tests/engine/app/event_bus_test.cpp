#include "engine/app/event_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct OnGameWinEvent {};
struct ComboUIChangeEvent {
  int star = 0;
};

class EventBusTest : public ::testing::Test {
 protected:
  engine::EventBus bus;
  std::vector<std::string> calls;

  engine::Subscription Record(const std::string& name) {
    return bus.Register<OnGameWinEvent>([this, name](const OnGameWinEvent&) { calls.push_back(name); });
  }
};

TEST_F(EventBusTest, DeliversSynchronouslyInRegistrationOrderPerType) {
  std::vector<int> stars;
  engine::Subscription a = Record("a");
  engine::Subscription combo =
      bus.Register<ComboUIChangeEvent>([&](const ComboUIChangeEvent& e) { stars.push_back(e.star); });
  engine::Subscription b = Record("b");

  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"})) << "delivered before Send returns";
  EXPECT_TRUE(stars.empty()) << "types do not mix";

  bus.Send(ComboUIChangeEvent{12});
  bus.Send<ComboUIChangeEvent>();
  EXPECT_EQ(stars, (std::vector<int>{12, 0}));
}

TEST_F(EventBusTest, SendingATypeNobodyRegisteredDoesNothing) {
  bus.Send(ComboUIChangeEvent{1});
  engine::Subscription combo = bus.Register<ComboUIChangeEvent>([](const ComboUIChangeEvent&) {});
  combo.UnRegister();
  bus.Send(ComboUIChangeEvent{2});  // registered once, now empty
  bus.Send<OnGameWinEvent>();
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventBusTest, HandlersChangingTheListDuringDispatch) {
  // a: unregisters c (not run yet) and itself, and registers d.
  // b: always runs. c: must not run once removed. d: only from the next dispatch.
  engine::Subscription a, b, c, d;
  a = bus.Register<OnGameWinEvent>([&](const OnGameWinEvent&) {
    calls.push_back("a");
    c.UnRegister();
    a.UnRegister();
    d = Record("d");
  });
  b = Record("b");
  c = Record("c");

  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  calls.clear();
  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "d"}));
}

TEST_F(EventBusTest, AHandlerMayDropItsOwnTokenWhileRunning) {
  std::optional<engine::Subscription> self;
  self = bus.Register<OnGameWinEvent>([&, text = std::string("captured state")](const OnGameWinEvent&) {
    self.reset();             // destroys the token, which unregisters this very handler
    calls.push_back(text);    // the captures are still alive for the rest of the call
  });
  engine::Subscription after = Record("after");

  bus.Send<OnGameWinEvent>();
  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, (std::vector<std::string>{"captured state", "after", "after"}));
}

template <int N>
struct ProbeEvent {};

template <int... N>
void RegisterProbes(engine::EventBus& bus, std::vector<engine::Subscription>& tokens,
                    std::integer_sequence<int, N...>) {
  (tokens.push_back(bus.Register<ProbeEvent<N>>([](const ProbeEvent<N>&) {})), ...);
}

TEST_F(EventBusTest, NestedSendsAndRegisteringNewTypesDuringDispatch) {
  std::vector<engine::Subscription> extra;
  engine::Subscription win = bus.Register<OnGameWinEvent>([&](const OnGameWinEvent&) {
    calls.push_back("win");
    // Many new types rehash the bus's map while it is dispatching.
    RegisterProbes(bus, extra, std::make_integer_sequence<int, 64>{});
    bus.Send(ComboUIChangeEvent{1});
  });
  engine::Subscription combo = bus.Register<ComboUIChangeEvent>(
      [&](const ComboUIChangeEvent& e) { calls.push_back("combo " + std::to_string(e.star)); });
  engine::Subscription after = Record("after");

  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, (std::vector<std::string>{"win", "combo 1", "after"}));
}

TEST_F(EventBusTest, TokensUnregisterOnDestructionAndOutliveTheBus) {
  {
    engine::Subscription scoped = Record("scoped");
    bus.Send<OnGameWinEvent>();
  }
  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, std::vector<std::string>{"scoped"});

  // Move-assigning a token releases the registration it held before.
  engine::Subscription held = Record("first");
  held = Record("second");
  calls.clear();
  bus.Send<OnGameWinEvent>();
  EXPECT_EQ(calls, std::vector<std::string>{"second"});

  auto shortLived = std::make_unique<engine::EventBus>();
  engine::Subscription outliving = shortLived->Register<OnGameWinEvent>([](const OnGameWinEvent&) {});
  shortLived.reset();
  outliving.UnRegister();  // the bus is gone; must be harmless
}

TEST_F(EventBusTest, EmptyHandlerRegistersNothing) {
  engine::Subscription none = bus.Register<OnGameWinEvent>(nullptr);
  bus.Send<OnGameWinEvent>();  // would throw bad_function_call if it were kept
  SUCCEED();
}

}  // namespace
