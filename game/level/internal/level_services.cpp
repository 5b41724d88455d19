/*
 * Answers with the game's main container, keeping its header out of the callers.
 */
#include "game/level/internal/level_services.h"

#include "game/foundation/main.h"

namespace Tolvane::Game::LevelServices {

engine::IArchitecture& ViewArchitecture() { return Tolvane::Architectures::Main::Interface(); }

}  // namespace Tolvane::Game::LevelServices
