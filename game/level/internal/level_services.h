#pragma once
// How the board's scene objects and systems reach their services: the game's container,
// and in it the board model and board system.

#include "engine/app/architecture.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"

namespace Tolvane::Game::LevelServices {

// The container the board's scene objects take their services from.
engine::IArchitecture& ViewArchitecture();

inline Models::BoardModel* BoardModelOf(const engine::IArchitecture& arch) {
  return arch.GetModel<Models::BoardModel>();
}

inline Systems::BoardSystem* BoardSystemOf(const engine::IArchitecture& arch) {
  return arch.GetSystem<Systems::BoardSystem>();
}

}  // namespace Tolvane::Game::LevelServices
