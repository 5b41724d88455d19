#pragma once
// Special goods on the board and in their chest.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class SpecialCargoSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
