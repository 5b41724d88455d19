#pragma once
// Spins of the lucky wheel.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class LuckyWheelModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
