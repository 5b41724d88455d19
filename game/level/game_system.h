#pragma once
// The flow of one level.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class GameSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
