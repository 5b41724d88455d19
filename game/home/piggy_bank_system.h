#pragma once
// Fills and pays the piggy bank.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class PiggyBankSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
