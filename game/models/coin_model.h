#pragma once
// The player's coins.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class CoinModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
