#pragma once
// Starts tutorials.

#include "engine/app/architecture.h"

namespace Tolvane::Guide {

class GuideSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Guide
