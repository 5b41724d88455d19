#pragma once
// Saved progress of the daily challenge.

#include "engine/app/architecture.h"

namespace Tolvane::DailyChallenge {

class DailyChallengeModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::DailyChallenge
