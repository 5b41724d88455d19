#pragma once
// Props the player owns.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class InGamePowerModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
