#pragma once
// Pools of the board's scene objects.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class PublicPool : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
