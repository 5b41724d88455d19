#pragma once
// Spends and refills stamina. The count is never stored: it follows from the moment at
// which stamina is full again and the clock.

#include "engine/app/architecture.h"

namespace Tolvane::Models {
class StaminaModel;
}

namespace Tolvane::Systems {

class StaminaSystem : public engine::ISystem {
 public:
  void Init() override;

  // 0 to 5.
  int GetStamina();
  bool IsInfinite();
  // Starting needs a life, restarting two (one is spent).
  bool CanStartGame();
  bool CanRestartGame();
  // True when spent (or free while infinite); false, changing nothing, without enough.
  bool TryUseStamina(int count);

 private:
  Models::StaminaModel* staminaModel = nullptr;
};

}  // namespace Tolvane::Systems
