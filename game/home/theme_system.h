#pragma once
// Board themes and their sprites.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class ThemeSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
