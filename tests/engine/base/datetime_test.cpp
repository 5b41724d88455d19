/*
 * Checks calendar dates, durations and a clock that can be overridden, all counted in ticks of 100
 * nanoseconds. The tests keep two kinds of bad input apart: arithmetic that leaves the range stops
 * at its nearest end, while impossible fields, tick counts or text are refused with an empty
 * optional or std::out_of_range. Conversions are checked in both directions, through fields, ticks
 * and ISO text. The clock tests change process-wide state, the override and the TZ variable, and
 * put it back afterwards.
 */
#include "engine/base/datetime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

namespace engine {
namespace {

// Shorthand for the throwing constructor, so an impossible date written in a test fails at once.
DateTime D(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) { return DateTime(y, mo, d, h, mi, s); }

TEST(DateTimeTest, KnownDatesGiveTheirFields) {
  struct Case {
    int year, month, day;
    DayOfWeek dayOfWeek;
    int dayOfYear;
  };
  // The rows sit around leap days and the ends of the range. For example, 5 March 2024 is day 31 +
  // 29 + 5 = 65, while 1 March 2100 is day 31 + 28 + 1 = 60 because 2100 is not a leap year.
  const Case cases[] = {
      {1, 1, 1, DayOfWeek::Monday, 1},
      {1970, 1, 1, DayOfWeek::Thursday, 1},
      {2000, 2, 29, DayOfWeek::Tuesday, 60},
      {2000, 12, 31, DayOfWeek::Sunday, 366},
      {2023, 12, 31, DayOfWeek::Sunday, 365},
      {2024, 3, 5, DayOfWeek::Tuesday, 65},
      {2024, 12, 31, DayOfWeek::Tuesday, 366},
      {2026, 12, 26, DayOfWeek::Saturday, 360},
      {2100, 3, 1, DayOfWeek::Monday, 60},
      {9999, 12, 31, DayOfWeek::Friday, 365},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
    DateTime date(c.year, c.month, c.day, 13, 45, 30, 250);
    EXPECT_EQ(date.Year(), c.year);
    EXPECT_EQ(date.Month(), c.month);
    EXPECT_EQ(date.Day(), c.day);
    EXPECT_EQ(date.Hour(), 13);
    EXPECT_EQ(date.Minute(), 45);
    EXPECT_EQ(date.Second(), 30);
    EXPECT_EQ(date.Millisecond(), 250);
    EXPECT_EQ(date.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(date.DayOfYear(), c.dayOfYear);
    EXPECT_EQ(date.Date(), DateTime(c.year, c.month, c.day));
    EXPECT_EQ(date.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
  }
  // The tick counts the saved state holds are the platform's.
  EXPECT_EQ(D(1970, 1, 1).Ticks(), 621355968000000000);
  // 730119 whole days of 864,000,000,000 ticks each, counted from 1 January of year 1.
  EXPECT_EQ(D(2000, 1, 1).Ticks(), 630822816000000000);
  // The constructor stops at milliseconds. One millisecond is 10,000 ticks, so 9999 more reach the
  // very last tick of the range.
  EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
}

TEST(DateTimeTest, EveryDayRoundTripsThroughItsFields) {
  // Every day of 1890..2110 and every 97th day of the whole range, ending on the last.
  auto check = [](int64_t day) {
    DateTime date = DateTime::FromTicks(day * TimeSpan::TicksPerDay);
    std::optional<DateTime> rebuilt = DateTime::TryCreate(date.Year(), date.Month(), date.Day());
    // A failed ASSERT leaves only this lambda, so the loops still go on to the following days.
    ASSERT_TRUE(rebuilt.has_value()) << day;
    ASSERT_EQ(rebuilt->Ticks(), date.Ticks()) << day;
    // Day 0 is 1 January of year 1, a Monday, and Sunday counts as 0: (0 + 1) % 7 gives 1.
    ASSERT_EQ(static_cast<int>(date.DayOfWeek()), (day + 1) % 7) << day;
  };
  const int64_t first = D(1890, 1, 1).Ticks() / TimeSpan::TicksPerDay;
  const int64_t last = D(2110, 12, 31).Ticks() / TimeSpan::TicksPerDay;
  for (int64_t day = first; day <= last; ++day) check(day);
  const int64_t maxDay = DateTime::MaxTicks / TimeSpan::TicksPerDay;
  // 97 shares no factor with 7, so the samples go through all the weekdays. The loop stops short
  // of maxDay, which is why that day is checked separately.
  for (int64_t day = 0; day < maxDay; day += 97) check(day);
  check(maxDay);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
  };
  // Century years are leap only when 400 divides them: 2000 and 2400 are, 1900 and 2100 are not.
  for (Case c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true},
                 Case{2100, false}, Case{2400, true}, Case{4, true}, Case{1, false}}) {
    EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
  }
  EXPECT_EQ(DateTime::DaysInMonth(2024, 1), 31);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 12), 31);
  // A month or year out of range gives 0 days and no exception, so callers must be ready for a
  // zero.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 0), 0);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
  EXPECT_EQ(DateTime::DaysInMonth(0, 1), 0);
  EXPECT_EQ(DateTime::DaysInMonth(10000, 1), 0);
}

TEST(DateTimeTest, ImpossibleDatesAreRefused) {
  struct Case {
    int y, mo, d, h, mi, s, ms;
  };
  // Each row breaks a single field, mostly by one step past its limit, so no other field can be
  // the reason for the refusal.
  const Case bad[] = {
      {2023, 2, 29, 0, 0, 0, 0}, {2024, 2, 30, 0, 0, 0, 0}, {2024, 4, 31, 0, 0, 0, 0},
      {2024, 0, 1, 0, 0, 0, 0},  {2024, 13, 1, 0, 0, 0, 0}, {2024, 1, 0, 0, 0, 0, 0},
      {0, 1, 1, 0, 0, 0, 0},     {10000, 1, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0, 0},
      {2024, 1, 1, 0, 60, 0, 0}, {2024, 1, 1, 0, 0, 60, 0}, {2024, 1, 1, 0, 0, 0, 1000},
      {2024, 1, 1, -1, 0, 0, 0},
  };
  for (const Case& c : bad) {
    EXPECT_FALSE(DateTime::TryCreate(c.y, c.mo, c.d, c.h, c.mi, c.s, c.ms).has_value())
        << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s << "." << c.ms;
  }
  // The constructor applies the same check but throws, having no empty result to return.
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999).has_value());
}

TEST(DateTimeTest, AddMonthsClampsTheDayAndKeepsTheTime) {
  struct Case {
    DateTime from;
    int months;
    DateTime expected;
  };
  // The month moves first and the day is then cut to the new month's length. 31 January 2024 plus
  // 13 months lands in February 2025 and becomes the 28th; minus 25 lands in December 2021, where
  // the 31st fits.
  const Case cases[] = {
      {D(2024, 1, 31, 9, 5), 1, D(2024, 2, 29, 9, 5)},
      {D(2023, 1, 31, 9, 5), 1, D(2023, 2, 28, 9, 5)},
      {D(2024, 3, 31), -1, D(2024, 2, 29)},
      {D(2024, 5, 31), 1, D(2024, 6, 30)},
      {D(2024, 12, 15), 1, D(2025, 1, 15)},
      {D(2025, 1, 15), -1, D(2024, 12, 15)},
      {D(2024, 1, 31), 13, D(2025, 2, 28)},
      {D(2024, 1, 31), -25, D(2021, 12, 31)},
      {D(2024, 8, 10), 0, D(2024, 8, 10)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.from.AddMonths(c.months), c.expected) << c.from.ToIsoString() << " + " << c.months;
  }
  // 29 February falls back to the 28th in a common year, but stays the 29th four years on.
  EXPECT_EQ(D(2024, 2, 29).AddYears(1), D(2025, 2, 28));
  EXPECT_EQ(D(2024, 2, 29).AddYears(4), D(2028, 2, 29));
  EXPECT_EQ(D(2024, 2, 29).AddYears(-1), D(2023, 2, 28));
}

TEST(DateTimeTest, FractionalAddsRoundToTicks) {
  DateTime start = D(2024, 3, 5, 23, 30);
  EXPECT_EQ(start.AddMinutes(45), D(2024, 3, 6, 0, 15));
  EXPECT_EQ(start.AddHours(-24), D(2024, 3, 4, 23, 30));
  // One and a half days are 36 hours, from 23:30 on the 5th to 11:30 on the 7th.
  EXPECT_EQ(start.AddDays(1.5), D(2024, 3, 7, 11, 30));
  EXPECT_EQ(start.AddSeconds(0.5).Ticks() - start.Ticks(), 5'000'000);
  // 1.25 milliseconds at 10,000 ticks each; the fraction must not be lost to whole milliseconds.
  EXPECT_EQ(start.AddMilliseconds(1.25).Ticks() - start.Ticks(), 12'500);
  // A value that is not a number adds nothing, so the date stays as it was.
  EXPECT_EQ(start.AddSeconds(std::nan("")), start);
  EXPECT_EQ(start + TimeSpan::FromMinutes(30), D(2024, 3, 6));
  EXPECT_EQ(start - TimeSpan::FromHours(1), D(2024, 3, 5, 22, 30));
  EXPECT_EQ(D(2024, 3, 6) - start, TimeSpan::FromMinutes(30));
  EXPECT_EQ(start - D(2024, 3, 6), TimeSpan::FromMinutes(-30));
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheEndsOfTime) {
  const DateTime max = DateTime::MaxValue();
  const DateTime min = DateTime::MinValue();
  EXPECT_EQ(max.AddDays(1), max);
  // The plain sum would overflow 64 bits, so the limit has to be applied without relying on that
  // sum.
  EXPECT_EQ(max.AddTicks(INT64_MAX), max);
  EXPECT_EQ(max.AddMonths(1), max);
  EXPECT_EQ(max.AddYears(INT_MAX), max);
  EXPECT_EQ(min.AddSeconds(-1), min);
  EXPECT_EQ(min.AddTicks(INT64_MIN), min);
  EXPECT_EQ(min.AddMonths(-1), min);
  EXPECT_EQ(min.AddYears(INT_MIN), min);
  EXPECT_EQ(D(2024, 1, 1).AddMonths(INT_MAX), max);
  EXPECT_EQ(D(2024, 1, 1).AddMonths(INT_MIN), min);
  EXPECT_EQ(D(2024, 1, 1).AddDays(1e300), max);
  // Subtracting the smallest span cannot be done by negating it and adding, since its negation
  // does not fit in 64 bits; the result must still stop at the upper end.
  EXPECT_EQ(D(2024, 1, 1) - TimeSpan::MinValue(), max);
  EXPECT_EQ(D(2024, 1, 1) + TimeSpan::MinValue(), min);
}

TEST(DateTimeTest, StoredTicksOutsideTheRangeAreRefused) {
  EXPECT_EQ(DateTime::TryFromTicks(0), DateTime::MinValue());
  EXPECT_EQ(DateTime::TryFromTicks(DateTime::MaxTicks), DateTime::MaxValue());
  // One step outside each end of the range, then the extremes of the integer type.
  for (int64_t ticks : {int64_t{-1}, DateTime::MaxTicks + 1, INT64_MAX, INT64_MIN}) {
    EXPECT_FALSE(DateTime::TryFromTicks(ticks).has_value()) << ticks;
  }
  EXPECT_THROW(DateTime::FromTicks(-1), std::out_of_range);

  // The extra 1234567 ticks include a part below a millisecond, which the tick text must carry
  // through unchanged.
  const DateTime date = D(2026, 12, 26, 9, 5).AddTicks(1234567);
  EXPECT_EQ(DateTime::TryParseTicks(date.TicksText()), date);
  // 3155378976000000000 is 3652059 whole days, one tick past the largest valid count. The 20-digit
  // text does not fit in 64 bits at all, and a leading space or a fraction is refused as well.
  for (const char* text : {"", "abc", "-1", "9223372036854775807", "3155378976000000000",
                           "99999999999999999999", " 638000000000000000", "1.5"}) {
    EXPECT_FALSE(DateTime::TryParseTicks(text).has_value()) << text;
  }
}

TEST(DateTimeTest, IsoTextRoundTrips) {
  struct Case {
    const char* text;
    const char* canonical;  // nullptr: the text itself
  };
  // The fraction holds at most seven digits, one tick being the last. Nine digits are cut, not
  // rounded: .123456789 becomes .1234567, where rounding would give .1234568. Trailing zeros are
  // dropped on output, so .500 comes back as .5.
  const Case cases[] = {
      {"2026-12-26T09:05:00", nullptr},
      {"0001-01-01T00:00:00", nullptr},
      {"9999-12-31T23:59:59.9999999", nullptr},
      {"2024-03-05T10:11:12.1234567", nullptr},
      {"2024-03-05T10:11:12.5", nullptr},
      {"2024-03-05T10:11:12.500", "2024-03-05T10:11:12.5"},
      {"2024-03-05T10:11:12.123456789", "2024-03-05T10:11:12.1234567"},
      {"2024-03-05", "2024-03-05T00:00:00"},
      {"2024-03-05T10:11", "2024-03-05T10:11:00"},
      // The wall-clock reading is kept; offsets are dropped.
      {"2024-03-05T10:11:12Z", "2024-03-05T10:11:12"},
      {"2024-03-05T10:11:12+08:00", "2024-03-05T10:11:12"},
      {"2024-03-05T10:11:12.25-0530", "2024-03-05T10:11:12.25"},
  };
  for (const Case& c : cases) {
    std::optional<DateTime> parsed = DateTime::TryParseIso(c.text);
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(parsed->ToIsoString(), c.canonical ? c.canonical : c.text);
    // Parsing the canonical text must give the same instant, whatever form the input had.
    EXPECT_EQ(DateTime::TryParseIso(parsed->ToIsoString()), parsed);
  }
  // A time needs at least hours and minutes after a capital T. An offset is checked even though
  // its value is dropped, so +8 and +99:00 make the whole text invalid.
  for (const char* text : {"", "2024-3-5", "2024-03-05T", "2024-03-05T10", "2024-03-05 10:11:12",
                           "2024-02-30T00:00:00", "2024-03-05T24:00:00", "2024-03-05T10:60:00",
                           "2024-03-05T10:11:12.", "2024-03-05T10:11:12junk", "2024-03-05T10:11:12+8",
                           "2024-03-05T10:11:12+99:00", "0000-01-01", "+2024-03-05", "20240305"}) {
    EXPECT_FALSE(DateTime::TryParseIso(text).has_value()) << text;
  }
}

TEST(TimeSpanTest, ComponentsTotalsAndText) {
  TimeSpan span(1, 2, 3, 4, 500);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 500);
  // One day and two hours make 26 hours; three minutes and 4.5 seconds are added as fractions of
  // an hour.
  EXPECT_DOUBLE_EQ(span.TotalHours(), 26 + 3 / 60.0 + 4.5 / 3600.0);
  EXPECT_EQ(span.ToString(), "1.02:03:04.5000000");

  // Each component of a negative span carries the sign itself, so -1, -30 and -15 add up to the
  // -90.25 minutes below. The text has a single leading sign and leaves out zero days and a zero
  // fraction.
  TimeSpan negative = -TimeSpan(0, 1, 30, 15);
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30);
  EXPECT_EQ(negative.Seconds(), -15);
  EXPECT_DOUBLE_EQ(negative.TotalMinutes(), -90.25);
  EXPECT_EQ(negative.ToString(), "-01:30:15");
  EXPECT_EQ(negative.Duration(), TimeSpan(0, 1, 30, 15));

  // The component is truncated to 59 while the tick count keeps the remaining 0.9 seconds.
  EXPECT_EQ(TimeSpan::FromSeconds(59.9).Seconds(), 59);
  EXPECT_EQ(TimeSpan::FromSeconds(59.9).Ticks(), 599'000'000);
  EXPECT_EQ(TimeSpan::FromDays(2).Ticks(), 2 * TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeSpan::FromMinutes(15).Ticks(), 9'000'000'000);
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  // The smallest span is one tick larger in magnitude than the largest, so its negation stops at
  // the maximum. Text output has to cope with the same value and still print its exact digits.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
  // Far more days than ticks can count; the constructor stops at the maximum instead of wrapping
  // round.
  EXPECT_EQ(TimeSpan(INT64_MAX, 0, 0, 0), TimeSpan::MaxValue());
}

class ClockTest : public ::testing::Test {
 protected:
  // Runs even when a failed ASSERT ends a test early, so a frozen clock cannot leak into the next
  // one.
  void TearDown() override { Clock::ClearOverride(); }
};

TEST_F(ClockTest, OverrideFreezesAndAdvances) {
  Clock::SetOverride(D(2024, 3, 10, 18, 0));
  EXPECT_EQ(Clock::Now(), D(2024, 3, 10, 18, 0));
  EXPECT_EQ(Clock::Today(), D(2024, 3, 10));
  // Moves the frozen time itself: 18:00 plus seven hours is 01:00 on the next day.
  Clock::Advance(TimeSpan::FromHours(7));
  EXPECT_EQ(Clock::Now(), D(2024, 3, 11, 1, 0));
  {
    // On leaving the block it brings back the override that was in force before, not the real
    // time.
    ClockOverride scoped(D(2030, 1, 1));
    EXPECT_EQ(Clock::Now(), D(2030, 1, 1));
  }
  EXPECT_EQ(Clock::Now(), D(2024, 3, 11, 1, 0));
  Clock::ClearOverride();
  EXPECT_FALSE(Clock::Override().has_value());
  // The two readings are taken one after the other, so they may differ slightly.
  EXPECT_LT((Clock::Now() - Clock::SystemNow()).Duration(), TimeSpan::FromSeconds(5));
}

TEST_F(ClockTest, AdvanceWithoutOverrideStartsFromTheRealTime) {
  Clock::Advance(TimeSpan::FromDays(1));
  ASSERT_TRUE(Clock::Override().has_value());
  TimeSpan ahead = Clock::Now() - Clock::SystemNow();
  EXPECT_GT(ahead, TimeSpan::FromHours(23));
  // The advanced time stands still while the real clock moves on, so the lead can only shrink from
  // one full day.
  EXPECT_LE(ahead, TimeSpan::FromDays(1));
}

// The real clock reads local wall-clock time from the C library's time zone.
TEST_F(ClockTest, SystemNowIsLocalWallClock) {
  const char* previous = std::getenv("TZ");
  // Copied because the setenv calls below may invalidate the text getenv points to; afterwards
  // previous is used only to tell whether TZ was set.
  std::string saved = previous ? previous : "";
  auto restore = [&] {
    if (previous) {
      setenv("TZ", saved.c_str(), 1);
    } else {
      // A variable that was not set before is removed again, since an empty TZ is not the same as
      // none.
      unsetenv("TZ");
    }
    tzset();
  };
  const DateTime epoch = D(1970, 1, 1);
  setenv("TZ", "UTC0", 1);
  // Makes the C library read the changed variable again; setting TZ alone need not take effect.
  tzset();
  DateTime utc = Clock::SystemNow();
  // std::time counts seconds since 1970 in UTC, so under UTC0 it must match the wall clock.
  TimeSpan sinceEpoch = TimeSpan::FromSeconds(static_cast<double>(std::time(nullptr)));
  // The sign in a POSIX zone is what must be added to local time to reach UTC, so -5 stands for a
  // zone ahead of it.
  setenv("TZ", "XXX-5", 1);  // five hours east of UTC, no daylight saving
  tzset();
  DateTime east = Clock::SystemNow();
  // Restored before the checks below, so the zone is back to normal whatever they report.
  restore();
  EXPECT_LT(((utc - epoch) - sinceEpoch).Duration(), TimeSpan::FromSeconds(5));
  EXPECT_LT(((east - utc) - TimeSpan::FromHours(5)).Duration(), TimeSpan::FromSeconds(5));
}

}  // namespace
}  // namespace engine
