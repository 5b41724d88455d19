/*
 * Checks an observable value that calls its handlers only when it really changes. A typed suite
 * runs the same two tests over several value types, each fed by a pair of sample values, while
 * plain tests cover registration order, token lifetime and handlers that alter the property or the
 * handler list during a notification. A registration lasts only as long as its Subscription, so
 * each test holds its tokens for as long as it expects calls.
 */
#include "engine/app/bindable_property.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

enum class Language { English = 0, French = 1 };

// Stands in for a date: a tick count compared by value.
struct Ticks {
  std::int64_t value = 0;
  bool operator==(const Ticks&) const = default;
};

// Declared but not defined for the general case, so a type added to ValueTypes without its own
// Sample fails to compile. The two values of a pair must differ, or the tests would never see a
// change.
template <class T>
struct Sample;
template <>
struct Sample<int> {
  static std::pair<int, int> Values() { return {0, 3}; }
};
template <>
struct Sample<std::int64_t> {
  // The second value does not fit in 32 bits, so storing it in a narrower type would show up.
  static std::pair<std::int64_t, std::int64_t> Values() { return {0, 638000000000000000}; }
};
template <>
struct Sample<bool> {
  // Starts from true, so a property that ignored its constructor argument and held false would be
  // caught.
  static std::pair<bool, bool> Values() { return {true, false}; }
};
template <>
struct Sample<float> {
  // Both values are exact in binary, so comparing them with == is reliable.
  static std::pair<float, float> Values() { return {1.5f, 2.25f}; }
};
template <>
struct Sample<std::string> {
  static std::pair<std::string, std::string> Values() { return {"Player", "Ana"}; }
};
template <>
struct Sample<Language> {
  static std::pair<Language, Language> Values() { return {Language::English, Language::French}; }
};
template <>
struct Sample<Ticks> {
  static std::pair<Ticks, Ticks> Values() { return {Ticks{0}, Ticks{9000000000}}; }
};

template <class T>
class BindablePropertyTypedTest : public ::testing::Test {};
using ValueTypes = ::testing::Types<int, std::int64_t, bool, float, std::string, Language, Ticks>;
TYPED_TEST_SUITE(BindablePropertyTypedTest, ValueTypes);

// With the int pair 0 and 3 the calls set 0, 3, 3, 0, and only the changes to 3 and back to 0 are
// reported.
TYPED_TEST(BindablePropertyTypedTest, NotifiesOnlyRealChangesAfterStoring) {
  const auto [initial, other] = Sample<TypeParam>::Values();
  engine::BindableProperty<TypeParam> property(initial);
  std::vector<TypeParam> seen;
  std::vector<TypeParam> storedWhenNotified;
  engine::Subscription token = property.Register([&](const TypeParam& value) {
    seen.push_back(value);
    // Reads the property from inside the handler; it would still give the previous value if
    // handlers ran before the store.
    storedWhenNotified.push_back(property.Value());
  });

  property.SetValue(initial);  // equal: silent
  property.SetValue(other);
  property.SetValue(other);  // equal again: silent
  property.SetValue(initial);

  EXPECT_EQ(seen, (std::vector<TypeParam>{other, initial}));
  EXPECT_EQ(storedWhenNotified, seen) << "the value is stored before handlers run";
}

TYPED_TEST(BindablePropertyTypedTest, SilentSetStoresWithoutNotifying) {
  const auto [initial, other] = Sample<TypeParam>::Values();
  engine::BindableProperty<TypeParam> property(initial);
  int calls = 0;
  engine::Subscription token = property.Register([&](const TypeParam&) { ++calls; });

  property.SetValueWithoutEvent(other);
  EXPECT_EQ(property.Value(), other);
  property.SetValue(other);  // already stored, so still nothing to report
  EXPECT_EQ(calls, 0);
  property.SetValue(initial);
  EXPECT_EQ(calls, 1);
}

TEST(BindablePropertyTest, RegisterWithInitValueCallsOnceWithTheCurrentValueFirst) {
  engine::BindableProperty<int> level(1);
  std::vector<std::pair<char, int>> calls;
  engine::Subscription plain = level.Register([&](int v) { calls.push_back({'p', v}); });
  // Calls its own handler during registration, with 1; the handler registered earlier is not
  // called for it.
  engine::Subscription withInit = level.RegisterWithInitValue([&](int v) { calls.push_back({'i', v}); });
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'i', 1}}));

  level.SetValue(2);
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'i', 1}, {'p', 2}, {'i', 2}})) << "registration order";
}

TEST(BindablePropertyTest, DefaultConstructedHoldsTheTypesDefault) {
  engine::BindableProperty<int> count;
  engine::BindableProperty<std::string> name;
  EXPECT_EQ(count.Value(), 0);
  EXPECT_EQ(name.Value(), "");
}

TEST(BindablePropertyTest, TokensEndTheRegistrationAndMayOutliveTheProperty) {
  auto property = std::make_unique<engine::BindableProperty<int>>(0);
  int calls = 0;
  engine::Subscription token = property->Register([&](int) { ++calls; });
  engine::Subscription moved = std::move(token);
  token.UnRegister();  // moved-from: does not touch the live registration
  property->SetValue(1);
  EXPECT_EQ(calls, 1);

  {
    // Adds 100 so that a handler still registered after the block would stand out, giving 102
    // where 2 is expected.
    engine::Subscription scoped = property->Register([&](int) { calls += 100; });
  }
  property->SetValue(2);
  EXPECT_EQ(calls, 2) << "a destroyed token unregisters";

  moved.UnRegister();
  // A second UnRegister on the same token must do nothing.
  moved.UnRegister();
  property->SetValue(3);
  EXPECT_EQ(calls, 2);

  engine::Subscription outliving = property->Register([&](int) { ++calls; });
  property.reset();
  outliving.UnRegister();  // the property is gone; must be harmless
}

// Setting 5 runs the clamp first, which sets 3 from inside its handler. The nested notification
// passes 3 to both handlers, and the outer one then stops before it reaches the writer with 5. Had
// it carried on, written would be 3, 5 and the stale value would come last.
TEST(BindablePropertyTest, ANestedSetSupersedesTheRunningNotification) {
  // A clamp registered before a key writer: the writer must end with the clamped value.
  engine::BindableProperty<int> index(0);
  std::vector<int> written;
  engine::Subscription clamp = index.Register([&](int v) {
    if (v > 3) index.SetValue(3);
  });
  engine::Subscription writer = index.Register([&](int v) { written.push_back(v); });

  index.SetValue(5);

  EXPECT_EQ(index.Value(), 3);
  EXPECT_EQ(written, std::vector<int>{3});
}

TEST(BindablePropertyTest, HandlersMayUnregisterDuringNotification) {
  engine::BindableProperty<int> value(0);
  std::vector<std::string> calls;
  // Declared first because the handler below captures it by reference, but assigned afterwards so
  // that its handler runs second. It is removed before its turn in the first notification, so it
  // never runs.
  engine::Subscription second;
  engine::Subscription first = value.Register([&](int) {
    calls.push_back("first");
    second.UnRegister();
  });
  second = value.Register([&](int) { calls.push_back("second"); });

  value.SetValue(1);
  value.SetValue(2);

  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

}  // namespace
