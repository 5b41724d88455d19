#pragma once
// Sliding shelves.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class BoxBasicMoveSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
