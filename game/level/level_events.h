#pragma once
// The events of level play. Records sent on the container's event bus; fields in the
// order the handlers read them.

#include <vector>

#include "engine/base/datetime.h"
#include "engine/scene/object.h"
#include "game/level/game_mode.h"

namespace Tolvane::Game {

class AbstractBoxCtrl;
class NormalBoxCtrl;
class SingleBoxCtrl;

// After every board build and after a shuffle: the live views, shelf i showing record i.
// Handles, so a handler that keeps them never holds a dead view.
struct OnBoardBuiltEvent {
  std::vector<engine::Handle<NormalBoxCtrl>> normalBoxes;
  std::vector<engine::Handle<SingleBoxCtrl>> singleBoxes;
};

// A level starts. Normal levels carry the default date, the daily challenge level 0.
struct OnGameStartEvent {
  int level = 0;
  engine::DateTime date;
  Models::GameMode mode = Models::GameMode::Normal;
};

// The ends of a level: the current level, the challenge date and the mode, whatever the mode.
struct OnGameWinEvent {
  int level = 0;
  engine::DateTime date;
  Models::GameMode mode = Models::GameMode::Normal;
};
struct OnGameLoseEvent {
  int level = 0;
  engine::DateTime date;
  Models::GameMode mode = Models::GameMode::Normal;
};
struct OnGameTimesUpEvent {
  int level = 0;
  engine::DateTime date;
  Models::GameMode mode = Models::GameMode::Normal;
};

// The level is left for the menu; the scene hides the board.
struct Back2MainEvent {};

// A combo's flying stars arrived: the level's star total after it.
struct ComboUIChangeEvent {
  int star = 0;
};

// Drop mode: the base height of the columns and how many shelves each still holds.
struct RowChangeEvent {
  float btmY = 0;
  int row1 = 0;
  int row2 = 0;
  int row3 = 0;
};

// A shelf ran out of layers (sent again each time its front row empties with nothing behind).
struct OnNormalBoxEmptyEvent {
  engine::Handle<NormalBoxCtrl> box;
};

}  // namespace Tolvane::Game
