/*
 * Finds the Monday that starts a date's week and measures the time from it and to the next one.
 */
#include "game/foundation/date_data_helper.h"

namespace Tolvane::Utility {

int64_t DateDataHelper::Today() { return engine::Clock::Today().Ticks(); }

int64_t DateDataHelper::GetMondayTicks(engine::DateTime date) {
  // Shifts Sunday-first day numbers to Monday-first: Monday 1 gives 0, Wednesday 3 gives 2, Sunday
  // 0 gives 6.
  const int daysSinceMonday = (static_cast<int>(date.DayOfWeek()) + 6) % 7;
  return date.Date().AddDays(-daysSinceMonday).Ticks();
}

engine::TimeSpan DateDataHelper::GetTimeFromThisMonday(engine::DateTime date) {
  return date - engine::DateTime::FromTicks(GetMondayTicks(date));
}

engine::TimeSpan DateDataHelper::GetTimeUntilNextMonday(engine::DateTime date) {
  const engine::DateTime nextMonday = engine::DateTime::FromTicks(GetMondayTicks(date)).AddDays(7);
  return nextMonday - date;
}

}  // namespace Tolvane::Utility
