#pragma once
// Drop-mode levels.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class BoxDropSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
