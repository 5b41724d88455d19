#pragma once
// Plays effects by name.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class ParticleSystemSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
