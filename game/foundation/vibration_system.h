#pragma once
// Vibrations.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class VibrationSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
