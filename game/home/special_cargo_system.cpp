/*
 * Collects a tapped special good: feedback and the board's count come first, then removal from its
 * box, and last the vanish tween and the call to subscribers.
 */
#include "game/home/special_cargo_system.h"

#include "game/foundation/vibration_system.h"
#include "game/level/abstract_box_ctrl.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/internal/level_calls.h"
#include "game/level/internal/level_services.h"

namespace Tolvane::Systems {

void SpecialCargoSystem::OnDownCargo(Game::CargoCtrl* cargo) {
  if (!cargo) return;
  Game::LevelCalls::PlaySfx(GetArchitecture(), Audio::AudioKey::cargo_paired);
  if (auto* vibration = GetSystem<VibrationSystem>()) vibration->Vibrate(100);
  if (auto* board = Game::LevelServices::BoardSystemOf(GetArchitecture())) board->SpecialCargoCount -= 1;

  // Switched off before the tween starts, so the good takes no further taps while it vanishes.
  cargo->SetInteractable(false);
  if (Game::AbstractBoxCtrl* box = cargo->ParentBox()) {
    box->RemoveCargo(cargo);
    box->UpdateBox();
  }
  cargo->VanishTween();
  OnCollectSpecialCargo.Invoke(cargo);
}

}  // namespace Tolvane::Systems
