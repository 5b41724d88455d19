/*
 * Checks countdown texts, week and day arithmetic, and a ticker that calls its listeners once per
 * second. The first three tests are tables or fixed dates fed to static helpers. The ticker tests
 * need a world, because the ticker is a scene object that advances with world steps, while the
 * time it hands to listeners comes from the overridden clock. Listeners stay registered as long as
 * their token is kept, and the last test covers a utility that outlives the world holding its
 * ticker.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/foundation/date_data_helper.h"
#include "game/foundation/sec_ticker_utility.h"
#include "game/foundation/time_utils.h"

using engine::DateTime;
using engine::TimeSpan;
using Tolvane::Utility::DateDataHelper;
using Tolvane::Utility::SecTickerUtility;
using Tolvane::Utility::TimeUtils;

TEST(TimeUtilsTest, CountdownTexts) {
  struct Case {
    float seconds;
    // Fractions are cut off, not rounded, so 59.9 shows 59 seconds. Minutes do not roll over into
    // hours, so 3600 gives "60:00", and -0.4 is cut to zero.
    const char* text;
  } clock[] = {{59.9f, "00:59"}, {3600, "60:00"}, {0, "00:00"}, {61.5f, "01:01"}, {-0.4f, "00:00"}};
  for (auto& c : clock) EXPECT_EQ(TimeUtils::SecondsToTime(c.seconds), c.text) << c.seconds;
  // A broken clock value must not reach an undefined conversion.
  EXPECT_EQ(TimeUtils::SecondsToTime(std::numeric_limits<float>::quiet_NaN()), "00:00");
  // The exact text for infinity is left open; it just has to produce one.
  EXPECT_FALSE(TimeUtils::SecondsToTime(std::numeric_limits<float>::infinity()).empty());

  // The double text takes the two largest units, with a plain clock form below an hour, and the
  // single text the largest one alone. The triple text starts at days if there are any, otherwise
  // at hours, and leaves its minutes unpadded after days, as in "1d02h0m".
  struct SpanCase {
    TimeSpan span;
    const char* doubleText;
    const char* singleText;
    const char* tripleText;
  } spans[] = {
      {TimeSpan(1, 2, 0, 0), "1d02h", "1d", "1d02h0m"},
      {TimeSpan(0, 0, 59, 5), "59:05", "59m", "00h59m05s"},
      {TimeSpan(0, 3, 7, 9), "03h07m", "3h", "03h07m09s"},
      {TimeSpan(0, 0, 0, 42), "00:42", "42s", "00h00m42s"},
      {TimeSpan(12, 23, 59, 59), "12d23h", "12d", "12d23h59m"},
  };
  for (auto& c : spans) {
    EXPECT_EQ(TimeUtils::TimeSpan2Double(c.span), c.doubleText) << c.span.ToString();
    EXPECT_EQ(TimeUtils::TimeSpan2Single(c.span), c.singleText) << c.span.ToString();
    EXPECT_EQ(TimeUtils::TimeSpan2Triple(c.span), c.tripleText) << c.span.ToString();
  }
}

TEST(DateDataHelperTest, WeeksRunFromMondayMidnight) {
  // 2026-12-27 is a Sunday, 2026-12-28 a Monday.
  struct Case {
    // Sunday belongs to the week that began six days earlier, so the 27th goes back to the 21st.
    // Monday at midnight starts its own week, with a full seven days to the next one rather than
    // zero; a second later it is 6 days 23:59:59.
    DateTime date;
    DateTime monday;
    TimeSpan untilNext;
  } cases[] = {
      {DateTime(2026, 12, 27, 18, 0), DateTime(2026, 12, 21), TimeSpan(0, 6, 0, 0)},
      {DateTime(2026, 12, 28, 0, 0), DateTime(2026, 12, 28), TimeSpan(7, 0, 0, 0)},
      {DateTime(2026, 12, 28, 0, 0, 1), DateTime(2026, 12, 28), TimeSpan(6, 23, 59, 59)},
      {DateTime(2026, 12, 31, 12, 30), DateTime(2026, 12, 28), TimeSpan(3, 11, 30, 0)},
      {DateTime(2027, 1, 2, 23, 59, 59), DateTime(2026, 12, 28), TimeSpan(1, 0, 0, 1)},  // across the year
  };
  for (auto& c : cases) {
    EXPECT_EQ(DateDataHelper::GetMondayTicks(c.date), c.monday.Ticks()) << c.date.ToIsoString();
    EXPECT_EQ(DateDataHelper::GetTimeUntilNextMonday(c.date), c.untilNext) << c.date.ToIsoString();
    EXPECT_EQ(DateDataHelper::GetTimeFromThisMonday(c.date), c.date - c.monday) << c.date.ToIsoString();
  }
}

TEST(DateDataHelperTest, TodayIsLocalMidnight) {
  // Fixes the current time for this scope, so the result does not depend on when the test runs.
  engine::ClockOverride clock(DateTime(2026, 3, 4, 15, 30));
  EXPECT_EQ(DateDataHelper::Today(), DateTime(2026, 3, 4).Ticks());
  EXPECT_TRUE(DateDataHelper::IsNewDay(DateTime(2026, 3, 3, 23, 59).Ticks()));
  // A stamp from today's midnight already counts as today; the last minute of the day before does
  // not.
  EXPECT_FALSE(DateDataHelper::IsNewDay(DateTime(2026, 3, 4).Ticks()));
}

TEST(SecTickerTest, TicksAtOnceThenAfterEverySecondOfGameTime) {
  engine::World world;
  engine::ClockOverride clock(DateTime(2026, 5, 1, 8, 0));
  // Comes after the world because it creates its ticker object there.
  SecTickerUtility utility;
  ASSERT_NE(utility.Ticker(), nullptr);
  EXPECT_TRUE(utility.Ticker()->GetGameObject()->IsDontDestroyOnLoad());
  EXPECT_EQ(utility.Ticker()->GetGameObject()->GetName(), "SecTicker");

  std::vector<DateTime> ticks;
  // The token has to be kept in a variable, as the subscription ends with it.
  engine::Subscription token = utility.Register([&](const DateTime& now) { ticks.push_back(now); });
  world.Step(0.1f);  // the ticker's first frame
  ASSERT_EQ(ticks.size(), 1u);
  EXPECT_EQ(ticks[0], DateTime(2026, 5, 1, 8, 0));
  // Nine more steps bring the time since the first tick to 0.9 s, just short of the next one.
  for (int i = 0; i < 9; ++i) world.Step(0.1f);
  EXPECT_EQ(ticks.size(), 1u);
  world.Step(0.1f);  // one second after the first tick
  EXPECT_EQ(ticks.size(), 2u);

  // Scaled time: at ten times the speed a tenth of a second is a whole one.
  engine::Time::SetTimeScale(10);
  world.Step(0.1f);
  // The scale is global, so it is set back at once, before the checks and the remaining steps.
  engine::Time::SetTimeScale(1);
  EXPECT_EQ(ticks.size(), 3u);

  // A late listener gets its first tick within a second; a dropped token stops delivery.
  int late = 0;
  engine::Subscription lateToken = utility.Register([&](const DateTime&) { ++late; });
  token.UnRegister();
  // Ten steps make one second after the last tick: the new listener gets one call, and the dropped
  // one stays at 3.
  for (int i = 0; i < 10; ++i) world.Step(0.1f);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST(SecTickerTest, RegisteringAfterTheTickerIsGoneGivesAnEmptyToken) {
  // An optional lets the utility be created inside the inner world and still exist after that
  // world has taken the ticker with it.
  std::optional<SecTickerUtility> utility;
  {
    engine::World world;
    utility.emplace();
  }
  int calls = 0;
  engine::World other;
  engine::LogCapture logs;
  engine::Subscription token = utility->Register([&](const DateTime&) { ++calls; });
  EXPECT_TRUE(logs.Contains("SecTicker is gone", engine::LogLevel::Warning));
  // A whole second in a living world would be enough for a tick if the listener had been attached
  // to anything.
  other.Step(1);
  EXPECT_EQ(calls, 0);
}
