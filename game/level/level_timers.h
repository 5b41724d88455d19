#pragma once
// The three clocks of a level, kept by the timer system under their names: the level's
// countdown, the freeze prop's pause and the combo window.

#include <memory>

#include "game/foundation/default_timer.h"

namespace Tolvane::Game {

// Counts from the first move to the level's time limit (set at each board build).
class LevelTimer : public Fennix::Timer::DefaultTimer {
 public:
  static constexpr const char* Name = "LevelTimer";
  LevelTimer() : DefaultTimer(-1, 0.33f) {}
};

// Runs while a freeze holds the level clock.
class FreezeTimer : public Fennix::Timer::DefaultTimer {
 public:
  static constexpr const char* Name = "FreezeTimer";
  FreezeTimer() : DefaultTimer(0, 0.33f) {}
};

// The window in which the next match continues the combo; ticks every frame.
class ComboTimer : public Fennix::Timer::DefaultTimer {
 public:
  static constexpr const char* Name = "ComboTimer";
  ComboTimer() : DefaultTimer(0, 0) {}
};

// The level clocks by name, each made on first request. Needs a current world.
class TimerHelper {
 public:
  static std::shared_ptr<LevelTimer> GetLevelTimer();
  static std::shared_ptr<FreezeTimer> GetFreezeTimer();
  static std::shared_ptr<ComboTimer> GetComboTimer();
  // Drops the three clocks (the in-level screen does it when it goes), so the next
  // level starts with fresh ones and no stale listeners.
  static void UnregisterAll();
};

}  // namespace Tolvane::Game
