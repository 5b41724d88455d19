#pragma once
// The launcher's hand-over, run while the clouds cover the screen: the very first launch
// plays the prepared first board, every later one opens the main menu.

#include "engine/tasks/task.h"

namespace Tolvane::UI {

// The preference that marks a launch as the first; the launcher owns it.
inline constexpr const char* FirstTimeInKey = "FirstTimeIn";
// The prepared first board.
inline constexpr const char* FirstBoardKey = "save_0";

// First launch: clears "FirstTimeIn" before anything else, shows the in-level screen and
// starts "save_0" on it (a missing or unreadable board is logged and the current level
// starts instead). Later launches: the main menu with the entry case FirstTimeIn. Completes
// once the first panel's show has finished.
engine::Task<void> HandleMain();

}  // namespace Tolvane::UI
