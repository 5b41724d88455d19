#pragma once
// The weekly rank ladder.

#include "engine/app/architecture.h"

namespace Tolvane::Rank::Model {

class RankModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Rank::Model
