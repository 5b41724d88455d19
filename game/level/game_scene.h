#pragma once
// The play scene "GameScene": the root controller with the play area and the pool bin,
// the game camera with its backdrop (wall, floor, fence, drop-mode band), and the
// drop-mode scenery (picket fence, column counters).

#include "engine/scene/math.h"

namespace Tolvane::Game {

inline constexpr const char* GameSceneName = "GameScene";
// The game camera stands on the view axis this far in front of the board; its field of
// view is fitted to the board from there.
inline constexpr engine::Vector3 GameCameraPosition{0, 0, -20};

// Registers the scene's builder with the scene manager.
void RegisterGameScene();
// Builds the scene into the current world (what loading "GameScene" runs).
void BuildGameScene();

}  // namespace Tolvane::Game
