/*
 * Finds or drops a level's clocks by the name each class carries, so lookup and removal agree.
 */
#include "game/level/level_timers.h"

#include "game/foundation/timer_system.h"

namespace Tolvane::Game {

using Fennix::Timer::TimerSystem;

std::shared_ptr<LevelTimer> TimerHelper::GetLevelTimer() { return TimerSystem::GetTimer<LevelTimer>(LevelTimer::Name); }

std::shared_ptr<FreezeTimer> TimerHelper::GetFreezeTimer() {
  return TimerSystem::GetTimer<FreezeTimer>(FreezeTimer::Name);
}

std::shared_ptr<ComboTimer> TimerHelper::GetComboTimer() { return TimerSystem::GetTimer<ComboTimer>(ComboTimer::Name); }

void TimerHelper::UnregisterAll() {
  // With no timer system left there is nothing to drop; the getters make no such check.
  if (TimerSystem::IsNull()) return;
  TimerSystem::UnregisterTimer(ComboTimer::Name);
  TimerSystem::UnregisterTimer(FreezeTimer::Name);
  TimerSystem::UnregisterTimer(LevelTimer::Name);
}

}  // namespace Tolvane::Game
