#pragma once
// Rules of the daily challenge.

#include "engine/app/architecture.h"

namespace Tolvane::DailyChallenge {

class DailyChallengeSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::DailyChallenge
