/*
 * Formats durations as short countdown texts. The TimeSpan functions pick a format by the largest
 * unit above zero and drop the smaller units without rounding.
 */
#include "game/foundation/time_utils.h"

#include <cmath>
#include <cstdint>

#include "engine/base/format.h"

namespace Tolvane::Utility {

std::string TimeUtils::SecondsToTime(float seconds) {
  // A broken clock value (NaN, infinity, absurd sizes) must not turn into undefined
  // integer conversions; it shows as a clamped figure instead.
  double value = std::isfinite(seconds) ? std::trunc(static_cast<double>(seconds)) : 0.0;
  // The limit is far inside the int64_t range, so the cast below is defined; infinity has already
  // become 0 above.
  value = std::fmax(-1e12, std::fmin(1e12, value));
  const auto s = static_cast<int64_t>(value);
  // 125.9 seconds truncates to 125, which splits into 2 and 5 and shows as "02:05".
  return engine::Format("{0:00}:{1:00}", s / 60, s % 60);
}

std::string TimeUtils::TimeSpan2Double(engine::TimeSpan span) {
  // 25 hours 30 minutes gives "1d01h"; the minutes are lost.
  if (span.Days() > 0) return engine::Format("{0}d{1:00}h", span.Days(), span.Hours());
  if (span.Hours() <= 0) return engine::Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
  return engine::Format("{0:00}h{1:00}m", span.Hours(), span.Minutes());
}

std::string TimeUtils::TimeSpan2Single(engine::TimeSpan span) {
  // The first unit above zero wins, so 1 hour 59 minutes shows as "1h".
  if (span.Days() > 0) return engine::Format("{0}d", span.Days());
  if (span.Hours() > 0) return engine::Format("{0}h", span.Hours());
  if (span.Minutes() <= 0) return engine::Format("{0}s", span.Seconds());
  return engine::Format("{0}m", span.Minutes());
}

std::string TimeUtils::TimeSpan2Triple(engine::TimeSpan span) {
  if (span.Days() <= 0) return engine::Format("{0:00}h{1:00}m{2:00}s", span.Hours(), span.Minutes(), span.Seconds());
  return engine::Format("{0}d{1:00}h{2}m", span.Days(), span.Hours(), span.Minutes());
}

}  // namespace Tolvane::Utility
