#pragma once
// Spins and pays the lucky wheel.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class LuckyWheelSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
