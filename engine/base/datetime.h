#pragma once
// Dates and durations as 64-bit tick counts (100 ns units since 0001-01-01 00:00:00),
// the same numbers the player's saved state stores. A DateTime is a local wall-clock
// reading; it carries no time zone. Arithmetic saturates at MinValue/MaxValue instead
// of overflowing, so a corrupt stored value can never wrap around.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Components may be of any sign and size; the sum saturates.
  TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t milliseconds = 0);

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  // Rounded to the nearest tick; NaN gives Zero, out-of-range values saturate.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);

  constexpr int64_t Ticks() const { return ticks_; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }

  // Components, truncated toward zero; they carry the span's sign.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  // Absolute value (saturating at MaxValue).
  TimeSpan Duration() const;
  // "[-][d.]hh:mm:ss[.fffffff]", the invariant default text.
  std::string ToString() const;

  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t ticks_ = 0;
};

class DateTime {
 public:
  static constexpr int64_t MinTicks = 0;
  static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // MinValue (0001-01-01 00:00:00).
  constexpr DateTime() = default;
  // Throws std::out_of_range for a date or time that does not exist; use TryCreate for data.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           int millisecond = 0);

  static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0, int millisecond = 0);
  // Refuses ticks outside [MinValue, MaxValue].
  static std::optional<DateTime> TryFromTicks(int64_t ticks);
  // Throws std::out_of_range outside [MinValue, MaxValue].
  static DateTime FromTicks(int64_t ticks);
  // The stored form of a date: the decimal text of its ticks. Refuses text that is not
  // a whole 64-bit integer or lies outside the range.
  static std::optional<DateTime> TryParseTicks(std::string_view text);

  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue();

  static bool IsLeapYear(int year);
  // 0 for a year outside 1..9999 or a month outside 1..12.
  static int DaysInMonth(int year, int month);

  constexpr int64_t Ticks() const { return ticks_; }
  std::string TicksText() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  // 1..366.
  int DayOfYear() const;
  engine::DayOfWeek DayOfWeek() const;
  // Midnight of the same day.
  DateTime Date() const;
  TimeSpan TimeOfDay() const;

  // All saturate at MinValue/MaxValue. Fractional amounts round to the nearest tick;
  // NaN adds nothing.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  // Keeps the time of day; the day is clamped to the target month's length
  // (Jan 31 + 1 month = Feb 28 or 29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const;

  // "2026-12-26T09:05:00", with ".fffffff" (trailing zeros dropped) when there is a
  // fraction of a second.
  std::string ToIsoString() const;
  // Reads "yyyy-MM-dd", optionally followed by "THH:mm", ":ss" and a fraction of any
  // length (digits past the seventh are dropped). A trailing "Z" or "+hh:mm"/"-hh:mm"
  // offset is accepted and ignored: the wall-clock reading is kept as written.
  static std::optional<DateTime> TryParseIso(std::string_view text);

  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const;
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks, int) : ticks_(ticks) {}
  int64_t ticks_ = 0;
};

// The local clock. Tests and the debug tools can freeze it with an override.
class Clock {
 public:
  // Local wall-clock time (the override when one is set).
  static DateTime Now();
  // Midnight of Now().
  static DateTime Today();

  static void SetOverride(DateTime now);
  static void ClearOverride();
  static std::optional<DateTime> Override();
  // Moves the override on by span; starts one from the real local time when none is set.
  static void Advance(TimeSpan span);

  // The real local time, ignoring any override.
  static DateTime SystemNow();
};

// Sets a clock override for its lifetime and restores the previous state after.
class ClockOverride {
 public:
  explicit ClockOverride(DateTime now);
  ~ClockOverride();
  ClockOverride(const ClockOverride&) = delete;
  ClockOverride& operator=(const ClockOverride&) = delete;

 private:
  std::optional<DateTime> previous_;
};

}  // namespace engine
