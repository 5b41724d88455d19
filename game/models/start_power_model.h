#pragma once
// Start boosts the player owns and has chosen.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class StartPowerModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
