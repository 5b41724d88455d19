#pragma once
// Runs the weekly rank ladder.

#include "engine/app/architecture.h"

namespace Tolvane::Rank {

class RankSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Rank
