/*
 * Converts between 64-bit tick counts and calendar fields, does saturating date and duration
 * arithmetic, and keeps a process-wide clock that can be frozen. Calendar fields enter through
 * TryCreate, which validates them and sums day number and time of day into ticks; they come back
 * out through CivilFromTicks, since a DateTime stores nothing but its ticks. Shifts by an amount
 * of time meet in AddTicks, whose clamp keeps the ticks inside MinTicks..MaxTicks, the range
 * CivilFromTicks relies on. Month and year shifts work on calendar fields instead. Clock::Now
 * returns the override if one is set, read under a mutex, and otherwise asks the operating system.
 */
#include "engine/base/datetime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <stdexcept>

#include "engine/base/parse.h"

namespace engine {
namespace {

constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
// 400 years hold 97 leap days (400 * 365 + 97 = 146097), a century without its closing leap day
// holds 24, and four years hold one.
constexpr int64_t kDaysPer400Years = 146097;
constexpr int64_t kDaysPer100Years = 36524;
constexpr int64_t kDaysPer4Years = 1461;
// Ticks of 1970-01-01, for converting the system clock when the C library cannot.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// Days before each month, with the year's length as a thirteenth entry. Month m therefore spans
// entries m - 1 to m, and December needs no special case.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Signed overflow is undefined in C++, hence the builtin. A sum can overflow only when both
// operands have the same sign, so the sign of b alone tells which end was passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t result;
  if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
  return result;
}

// Both limits lie well inside int64_t, so a sum that SaturatingAdd pinned to INT64_MAX or
// INT64_MIN still ends up at the matching date limit.
int64_t ClampTicks(int64_t ticks) {
  if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
  if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
  return ticks;
}

// value * scale rounded to whole ticks (half away from zero), saturating; NaN gives 0.
int64_t ScaledTicks(double value, double scale) {
  double ticks = value * scale;
  // NaN compares false with both bounds below and would reach the cast, which is undefined for it.
  if (std::isnan(ticks)) return 0;
  ticks = std::round(ticks);
  // 2^63 is the first double past INT64_MAX.
  if (ticks >= 9223372036854775808.0) return INT64_MAX;
  // -2^63 is itself a valid int64_t, so this test is strict while the upper one is not. Infinities
  // are caught by the same two tests.
  if (ticks < -9223372036854775808.0) return INT64_MIN;
  return static_cast<int64_t>(ticks);
}

bool ValidDate(int year, int month, int day) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month);
}

// Days since 0001-01-01, which is day 0. The date must already be valid, because month indexes the
// table. For 2000-03-01, y is 1999: 729635 + 499 - 19 + 4 = 730119 days of full years, plus 60 for
// January and February of a leap year, gives 730179.
int64_t DaysFromDate(int year, int month, int day) {
  const int* daysToMonth = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + daysToMonth[month - 1] + day - 1;
}

struct Civil {
  int year;
  int month;
  int day;
  int dayOfYear;  // 1-based
};

// Peels off whole 400-, 100-, 4- and 1-year blocks, n being the days still left; ticks must not be
// negative. Day 730484 shows why both caps are needed: y400 = 4 leaves 146096, y100 comes out as 4
// and is capped to 3, leaving 36524; y4 = 24 leaves 1460, y1 comes out as 4 and is capped to 3,
// leaving 365. That is day 366 of the year 1600 + 300 + 96 + 3 + 1 = 2000, so December 31.
Civil CivilFromTicks(int64_t ticks) {
  int64_t n = ticks / kTicksPerDay;
  int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int64_t y100 = n / kDaysPer100Years;
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  Civil civil;
  civil.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  civil.dayOfYear = static_cast<int>(n) + 1;
  // y1 == 3 is the fourth year of its block. In block 24 that year is divisible by 100, and is a
  // leap year only when it also closes the 400-year cycle (y100 == 3).
  bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* daysToMonth = leap ? kDaysToMonth366 : kDaysToMonth365;
  // n is below the chosen table's last entry, so the search stops at month 12 at the latest.
  int month = 1;
  while (n >= daysToMonth[month]) ++month;
  civil.month = month;
  civil.day = static_cast<int>(n - daysToMonth[month - 1]) + 1;
  return civil;
}

// The width is a minimum: longer numbers are kept whole. The value must not be negative, since the
// zeros would land in front of the minus sign.
void AppendPadded(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Seven fraction digits with trailing zeros dropped; empty for a whole second.
std::string FractionText(int64_t fractionTicks) {
  // Without this return the loop below would strip all seven zeros and then call back() on an
  // empty string. For 1,200,000 ticks the result is "12", for 50 it is "000005".
  if (fractionTicks == 0) return {};
  std::string digits;
  AppendPadded(digits, fractionTicks, 7);
  while (digits.back() == '0') digits.pop_back();
  return digits;
}

// Reads exactly `count` digits at `pos`.
bool ReadDigits(std::string_view text, size_t& pos, size_t count, int& value) {
  // pos moves only when all digits were read. On failure value may hold a partial number, so
  // callers must not use it.
  if (pos + count > text.size()) return false;
  value = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

struct ClockState {
  std::mutex mutex;
  // Empty means the real clock is running.
  std::optional<DateTime> override;
};

// The local static is built on first use, in a thread-safe way, so the clock also works when
// called from another file's static initialiser.
ClockState& GetClockState() {
  static ClockState state;
  return state;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan::TimeSpan(int64_t days, int64_t hours, int64_t minutes, int64_t seconds,
                   int64_t milliseconds) {
  // The units are positive, so the sign of count tells which way the product overflowed.
  auto part = [](int64_t count, int64_t unit) {
    int64_t result;
    if (__builtin_mul_overflow(count, unit, &result)) return (count > 0) ? INT64_MAX : INT64_MIN;
    return result;
  };
  // Saturation happens at each step, not once at the end: if the days already overflow upward, a
  // negative hours part is then subtracted from INT64_MAX.
  int64_t ticks = part(days, TicksPerDay);
  ticks = SaturatingAdd(ticks, part(hours, TicksPerHour));
  ticks = SaturatingAdd(ticks, part(minutes, TicksPerMinute));
  ticks = SaturatingAdd(ticks, part(seconds, TicksPerSecond));
  ticks = SaturatingAdd(ticks, part(milliseconds, TicksPerMillisecond));
  ticks_ = ticks;
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
  return TimeSpan(ScaledTicks(value, TicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double value) { return TimeSpan(ScaledTicks(value, TicksPerSecond)); }
TimeSpan TimeSpan::FromMinutes(double value) { return TimeSpan(ScaledTicks(value, TicksPerMinute)); }
TimeSpan TimeSpan::FromHours(double value) { return TimeSpan(ScaledTicks(value, TicksPerHour)); }
TimeSpan TimeSpan::FromDays(double value) { return TimeSpan(ScaledTicks(value, TicksPerDay)); }

TimeSpan TimeSpan::Duration() const {
  // INT64_MIN has no positive counterpart in int64_t, so negating it would overflow.
  if (ticks_ == INT64_MIN) return MaxValue();
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN) return MaxValue();
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  return TimeSpan(SaturatingAdd(ticks_, other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t result;
  // Subtracting directly avoids negating other, which INT64_MIN would not allow. Overflow needs
  // operands of opposite sign, so a negative other means the result went past the top.
  if (__builtin_sub_overflow(ticks_, other.ticks_, &result)) {
    return other.ticks_ < 0 ? MaxValue() : MinValue();
  }
  return TimeSpan(result);
}

std::string TimeSpan::ToString() const {
  std::string out;
  // Work on the magnitude as unsigned so MinValue has one too.
  uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<uint64_t>(ticks_) : static_cast<uint64_t>(ticks_);
  if (ticks_ < 0) out += '-';
  // Dividing the magnitude keeps every field non-negative, so the sign is written just once, in
  // front. A span of 90061.5 seconds gives "1.01:01:01.5000000".
  uint64_t days = magnitude / TicksPerDay;
  uint64_t rest = magnitude % TicksPerDay;
  if (days != 0) {
    out += std::to_string(days);
    out += '.';
  }
  AppendPadded(out, static_cast<int64_t>(rest / TicksPerHour), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>(rest / TicksPerMinute % 60), 2);
  out += ':';
  AppendPadded(out, static_cast<int64_t>(rest / TicksPerSecond % 60), 2);
  int64_t fraction = static_cast<int64_t>(rest % TicksPerSecond);
  // Unlike ToIsoString, a fraction here keeps all seven digits, trailing zeros included.
  if (fraction != 0) {
    out += '.';
    AppendPadded(out, fraction, 7);
  }
  return out;
}

// ---- DateTime ----

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  std::optional<DateTime> value = TryCreate(year, month, day, hour, minute, second, millisecond);
  if (!value) throw std::out_of_range("DateTime: no such date or time");
  ticks_ = value->ticks_;
}

std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute,
                                            int second, int millisecond) {
  // Must come before DaysFromDate, which indexes its table with month unchecked.
  if (!ValidDate(year, month, day)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    return std::nullopt;
  }
  int64_t ticks = DaysFromDate(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
                  minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                  millisecond * TimeSpan::TicksPerMillisecond;
  // The extra int selects the private constructor, which does no range check. The value needs none
  // here: the latest input, 9999-12-31 23:59:59.999, is still 9,999 ticks below MaxTicks.
  return DateTime(ticks, 0);
}

std::optional<DateTime> DateTime::TryFromTicks(int64_t ticks) {
  if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks, 0);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  std::optional<DateTime> value = TryFromTicks(ticks);
  if (!value) throw std::out_of_range("DateTime: ticks out of range");
  return *value;
}

std::optional<DateTime> DateTime::TryParseTicks(std::string_view text) {
  std::optional<int64_t> ticks = TryParseInt64(text);
  if (!ticks) return std::nullopt;
  return TryFromTicks(*ticks);
}

DateTime DateTime::MaxValue() { return DateTime(MaxTicks, 0); }

bool DateTime::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* daysToMonth = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // February 2024: 60 - 31 = 29.
  return daysToMonth[month] - daysToMonth[month - 1];
}

std::string DateTime::TicksText() const { return std::to_string(ticks_); }

// Each of these four getters runs the full conversion. Code that needs several fields should call
// CivilFromTicks once, as ToIsoString does.
int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return CivilFromTicks(ticks_).dayOfYear; }
// Time fields need no calendar work: the division drops smaller units and the remainder drops
// larger ones.
int DateTime::Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
int DateTime::Millisecond() const {
  return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

// Adding 1 turns day 0 into Monday's value. Day 730179 (2000-03-01) gives 730180 % 7 = 3, a
// Wednesday.
engine::DayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<engine::DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, 0); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

// Two guards in a fixed order: SaturatingAdd keeps the sum from wrapping around int64_t, then
// ClampTicks brings it into the date range. A wrapped sum could look like a valid date, which the
// clamp could not detect.
DateTime DateTime::AddTicks(int64_t ticks) const {
  return DateTime(ClampTicks(SaturatingAdd(ticks_, ticks)), 0);
}

DateTime DateTime::operator-(TimeSpan span) const {
  // -MinValue does not exist; MaxValue is as far as any date can move anyway.
  return AddTicks(span.Ticks() == INT64_MIN ? INT64_MAX : -span.Ticks());
}

// Only the amount passes through double. The date's own ticks stay integers, because present-day
// tick counts are past 2^53 and a double would round them.
DateTime DateTime::AddMilliseconds(double value) const {
  return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
  return AddTicks(ScaledTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
  return AddTicks(ScaledTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
  return AddTicks(ScaledTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
  return AddTicks(ScaledTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
  Civil civil = CivilFromTicks(ticks_);
  // Counts months on one scale, in 64 bits so that no int shift can overflow. 2023-11-30 plus 3
  // months: 2023 * 12 + 10 + 3 = 24289, which is year 2024, remainder 1, so February; the day
  // becomes min(30, 29) = 29.
  int64_t index = static_cast<int64_t>(civil.year) * 12 + (civil.month - 1) + months;
  int64_t year = index / 12;  // index is >= 0 whenever the year stays >= 1
  // Below 12 the index falls in year 0 or earlier, where the division and remainder no longer give
  // a usable year and month.
  if (index < 12) return MinValue();
  if (year > 9999) return MaxValue();
  int month = static_cast<int>(index % 12) + 1;
  int day = std::min(civil.day, DaysInMonth(static_cast<int>(year), month));
  int64_t ticks = DaysFromDate(static_cast<int>(year), month, day) * kTicksPerDay + ticks_ % kTicksPerDay;
  return DateTime(ticks, 0);
}

DateTime DateTime::AddYears(int years) const {
  // Any shift beyond 10000 years saturates, so the clamp keeps months in int range.
  int64_t clamped = std::clamp<int64_t>(years, -10000, 10000);
  // February 29 is handled by the day clamp in AddMonths: one year later it becomes February 28.
  return AddMonths(static_cast<int>(clamped * 12));
}

std::string DateTime::ToIsoString() const {
  Civil civil = CivilFromTicks(ticks_);
  std::string out;
  out.reserve(28);
  AppendPadded(out, civil.year, 4);
  out += '-';
  AppendPadded(out, civil.month, 2);
  out += '-';
  AppendPadded(out, civil.day, 2);
  out += 'T';
  AppendPadded(out, Hour(), 2);
  out += ':';
  AppendPadded(out, Minute(), 2);
  out += ':';
  AppendPadded(out, Second(), 2);
  std::string fraction = FractionText(ticks_ % TimeSpan::TicksPerSecond);
  if (!fraction.empty()) {
    out += '.';
    out += fraction;
  }
  return out;
}

// Walks the text with a single cursor, pos, in grammar order. Syntax is checked along the way,
// while ranges such as month 13 or hour 24 are left to TryCreate at the end.
std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  size_t pos = 0;
  int year, month, day;
  if (!ReadDigits(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, day)) {
    return std::nullopt;
  }
  int hour = 0, minute = 0, second = 0;
  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == 'T') {
    ++pos;
    if (!ReadDigits(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadDigits(text, pos, 2, minute)) {
      return std::nullopt;
    }
    // Seconds are optional, and a fraction is accepted only after them.
    if (pos < text.size() && text[pos] == ':') {
      ++pos;
      if (!ReadDigits(text, pos, 2, second)) return std::nullopt;
      if (pos < text.size() && text[pos] == '.') {
        ++pos;
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
          // Digits past the seventh are consumed but not added, so a long fraction cannot
          // overflow. ".5" reads as 5 and is then scaled six times to 5,000,000 ticks.
          if (digits < 7) fraction = fraction * 10 + (text[pos] - '0');
          ++digits;
          ++pos;
        }
        if (digits == 0) return std::nullopt;
        for (size_t i = digits; i < 7; ++i) fraction *= 10;
      }
    }
    // The offset (if any) is read for validity and dropped.
    if (pos < text.size() && text[pos] == 'Z') {
      ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      ++pos;
      int offsetHours, offsetMinutes;
      if (!ReadDigits(text, pos, 2, offsetHours)) return std::nullopt;
      // The colon is optional, so "+0530" is read like "+05:30".
      if (pos < text.size() && text[pos] == ':') ++pos;
      if (!ReadDigits(text, pos, 2, offsetMinutes)) return std::nullopt;
      if (offsetHours > 14 || offsetMinutes > 59) return std::nullopt;
    }
  }
  // Everything must have been consumed. This also refuses an offset after a bare date, since
  // offsets are read only after a time.
  if (pos != text.size()) return std::nullopt;
  std::optional<DateTime> value = TryCreate(year, month, day, hour, minute, second);
  if (!value) return std::nullopt;
  // The fraction is less than one second and the base is a whole second, so the sum cannot exceed
  // MaxTicks.
  return DateTime(value->ticks_ + fraction, 0);
}

// ---- Clock ----

DateTime Clock::SystemNow() {
  using namespace std::chrono;
  auto sinceEpoch = system_clock::now().time_since_epoch();
  auto wholeSeconds = duration_cast<seconds>(sinceEpoch);
  // duration_cast truncates toward zero. Half a second before 1970 gives 0 whole seconds,
  // corrected here to -1, which leaves a fraction of +0.5 s; fractionTicks is thus never negative.
  if (sinceEpoch < wholeSeconds) wholeSeconds -= seconds(1);  // floor for times before 1970
  int64_t fractionTicks = duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
                              sinceEpoch - wholeSeconds).count();
  std::time_t seconds = static_cast<std::time_t>(wholeSeconds.count());
  std::tm local{};
  if (localtime_r(&seconds, &local) != nullptr) {
    // A leap second reads as the last second of its minute.
    std::optional<DateTime> wall =
        DateTime::TryCreate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                            local.tm_min, std::min(local.tm_sec, 59));
    // std::tm holds whole seconds only, so the fraction is added back afterwards.
    if (wall) return wall->AddTicks(fractionTicks);
  }
  // No time zone data: UTC is the best reading there is.
  return DateTime::MinValue().AddTicks(
      SaturatingAdd(kUnixEpochTicks, SaturatingAdd(wholeSeconds.count() * TimeSpan::TicksPerSecond,
                                                   fractionTicks)));
}

DateTime Clock::Now() {
  {
    // The inner scope releases the mutex before SystemNow, so the time zone lookup does not run
    // under the lock.
    ClockState& state = GetClockState();
    std::lock_guard lock(state.mutex);
    if (state.override) return *state.override;
  }
  return SystemNow();
}

DateTime Clock::Today() { return Now().Date(); }

void Clock::SetOverride(DateTime now) {
  ClockState& state = GetClockState();
  std::lock_guard lock(state.mutex);
  state.override = now;
}

void Clock::ClearOverride() {
  ClockState& state = GetClockState();
  std::lock_guard lock(state.mutex);
  state.override.reset();
}

std::optional<DateTime> Clock::Override() {
  ClockState& state = GetClockState();
  std::lock_guard lock(state.mutex);
  return state.override;
}

void Clock::Advance(TimeSpan span) {
  // Override and SetOverride each lock the mutex themselves. It is not recursive, so it must not
  // be held here around those calls.
  DateTime start = Override().value_or(SystemNow());
  SetOverride(start + span);
}

// previous_ is initialised before the body runs, so it captures the state from before this
// override.
ClockOverride::ClockOverride(DateTime now) : previous_(Clock::Override()) { Clock::SetOverride(now); }

// Nested overrides unwind correctly when destroyed in reverse order. An empty previous_ clears the
// override, so the clock runs again instead of staying frozen; any Advance made in between is
// discarded.
ClockOverride::~ClockOverride() {
  if (previous_) {
    Clock::SetOverride(*previous_);
  } else {
    Clock::ClearOverride();
  }
}

}  // namespace engine
