#pragma once
// Day and week arithmetic on the local clock. Weeks run from Monday 00:00.

#include <cstdint>

#include "engine/base/datetime.h"

namespace Tolvane::Utility {

class DateDataHelper {
 public:
  // Ticks of today's local midnight.
  static int64_t Today();
  static bool IsNewDay(int64_t lastDay) { return lastDay < Today(); }
  // Ticks of 00:00 on the Monday of date's week; a Sunday belongs to the week that
  // began six days before.
  static int64_t GetMondayTicks(engine::DateTime date);
  static engine::TimeSpan GetTimeFromThisMonday(engine::DateTime date);
  // Until the next Monday 00:00 after date's day: from a Monday that is a week after its
  // midnight, from a Sunday the following midnight.
  static engine::TimeSpan GetTimeUntilNextMonday(engine::DateTime date);
};

}  // namespace Tolvane::Utility
