#pragma once
// Praise words for combos.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class PraiseSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
