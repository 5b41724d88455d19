#pragma once
// Spends and refills stamina.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class StaminaSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
