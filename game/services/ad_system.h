#pragma once
// Ads at their placements.

#include "engine/app/architecture.h"

namespace Tolvane::AD {

class ADSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::AD
