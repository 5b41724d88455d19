/*
 * Binds the three switches to their prefs keys, each on by default, and holds the subscriptions as
 * members of the model.
 */
#include "game/models/settings_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void SettingsModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  soundWriter_ = internal::BindBool(prefs, Sound, SoundKey, true);
  vibrationWriter_ = internal::BindBool(prefs, Vibration, VibrationKey, true);
  musicWriter_ = internal::BindBool(prefs, Music, MusicKey, true);
}

}  // namespace Tolvane::Models
