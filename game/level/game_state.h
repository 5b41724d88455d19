#pragma once

namespace Tolvane::Models {

// Where a level stands: moves and the win/lose check only happen in Play.
enum class GameState { Play = 0, Win = 1, Lose = 2 };

}  // namespace Tolvane::Models
