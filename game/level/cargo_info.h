#pragma once
// Where one good sits: shelf layer and cell, or a single box's queue position (then
// layer and index both hold that position).

#include "game/level/box_data.h"

namespace Tolvane::Models {

struct CargoInfo {
  BoxType boxType = BoxType::Normal;
  int box = 0;
  int layer = 0;
  int index = 0;

  bool operator==(const CargoInfo&) const = default;
};

}  // namespace Tolvane::Models
