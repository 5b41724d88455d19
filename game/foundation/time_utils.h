#pragma once
// Countdown texts of the home page and the panels.

#include <string>

#include "engine/base/datetime.h"

namespace Tolvane::Utility {

class TimeUtils {
 public:
  // "mm:ss" of whole seconds (truncated toward zero); minutes are not capped: 3600 s is "60:00".
  static std::string SecondsToTime(float seconds);
  // "1d02h" with days; "59:05" (minutes:seconds) under an hour; "03h07m" otherwise.
  static std::string TimeSpan2Double(engine::TimeSpan span);
  // "2d", "5h", "7m" or, under a minute, "42s".
  static std::string TimeSpan2Single(engine::TimeSpan span);
  // "03h07m09s" under a day; "1d02h7m" otherwise.
  static std::string TimeSpan2Triple(engine::TimeSpan span);
};

}  // namespace Tolvane::Utility
