#pragma once
// Lives and their refill clock.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class StaminaModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
