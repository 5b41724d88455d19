/*
 * Loads the four prop counts from the preference store, each 0 by default, and binds each to its
 * own key so that later changes are saved.
 */
#include "game/models/in_game_power_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void InGamePowerModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  hammerWriter_ = internal::BindInt(prefs, HammerCount, HammerCountKey, 0);
  magicBarWriter_ = internal::BindInt(prefs, MagicBarCount, MagicBarCountKey, 0);
  shuffleWriter_ = internal::BindInt(prefs, ShuffleCount, ShuffleCountKey, 0);
  freezeWriter_ = internal::BindInt(prefs, FreezeCount, FreezeCountKey, 0);
}

}  // namespace Tolvane::Models
