#pragma once
// Tests on one layer of a shelf.

#include "game/level/box_data.h"

namespace Tolvane::Models {

class GameModelHelper {
 public:
  static bool NormalLayerIsEmpty(const Layer& layer);
  static bool NormalLayerIsFull(const Layer& layer);
  // Three equal goods; three special goods count too.
  static bool NormalLayerCanVanish(const Layer& layer);
};

}  // namespace Tolvane::Models
