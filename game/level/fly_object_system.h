#pragma once
// Flying coins, stars and icons.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class FlyObjectSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
