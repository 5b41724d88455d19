#pragma once
// Grants rewards.

#include "engine/app/architecture.h"

namespace Tolvane::Reward {

class RewardSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Reward
