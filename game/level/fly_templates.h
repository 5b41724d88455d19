#pragma once
// The pooled objects of flights and praise: "Coin" and "Star" (UI icons that fly to
// their counters), "CommonReward" (a UI image that takes the flown reward's icon),
// "Trail_UI" (the sparkle trail behind a flying icon), "PraiseText" (a combo's praise
// word) and "CargoBlink" (the sparkle around the special good on the board).

namespace Tolvane::Game {

// Registers the six templates with the engine's template registry (again: replaces).
void RegisterFlyTemplates();

}  // namespace Tolvane::Game
