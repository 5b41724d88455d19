/*
 * Tests a layer's three slots, where -1 marks an empty one; a layer holding one or two goods is
 * neither empty nor full.
 */
#include "game/level/game_model_helper.h"

namespace Tolvane::Models {

bool GameModelHelper::NormalLayerIsEmpty(const Layer& layer) {
  return layer[0] == -1 && layer[1] == -1 && layer[2] == -1;
}

bool GameModelHelper::NormalLayerIsFull(const Layer& layer) {
  return layer[0] != -1 && layer[1] != -1 && layer[2] != -1;
}

// The first test keeps three empty slots, equal as they are, from counting as a match.
bool GameModelHelper::NormalLayerCanVanish(const Layer& layer) {
  return layer[0] != -1 && layer[1] == layer[0] && layer[2] == layer[0];
}

}  // namespace Tolvane::Models
