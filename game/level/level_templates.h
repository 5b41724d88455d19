#pragma once
// The board's scene-object templates: "NormalBox" (a shelf), "SingleBox", "Cargo" (one
// good) and "ADLocker" (a shelf's padlock), built from the board art.

namespace Tolvane::Game {

// Registers the four templates with the engine's template registry (again: replaces).
void RegisterLevelTemplates();

}  // namespace Tolvane::Game
