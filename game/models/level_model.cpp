/*
 * Restores both counters from the prefs before hooking up the writers that store later changes.
 */
#include "game/models/level_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void LevelModel::Init() {
  auto* prefs = &internal::RequirePrefs(*this);
  CurrentLevel.SetValueWithoutEvent(prefs->GetInt(LevelKey, 1));
  WinStreak.SetValueWithoutEvent(prefs->GetInt(WinStreakKey, 0));
  // Registered after loading: an earlier first call would overwrite the stored level with 1.
  levelWriter_ = CurrentLevel.RegisterWithInitValue([prefs](const int& v) { prefs->SetInt(LevelKey, v); });
  winStreakWriter_ = WinStreak.RegisterWithInitValue([prefs](const int& v) { prefs->SetInt(WinStreakKey, v); });
}

}  // namespace Tolvane::Models
