#pragma once
// The A/B experiment.

#include "engine/app/architecture.h"

namespace Tolvane::ABTest {

class ExperimentSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::ABTest
