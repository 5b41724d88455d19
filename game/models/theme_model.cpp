/*
 * Loads the unlocked themes, with theme 0 as the default, and the current one.
 */
#include "game/models/theme_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void ThemeModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  unlockedThemeIds = prefs.Get<std::vector<int>>(UnlockedThemeIdsKey, std::vector<int>{0});
  themeWriter_ = internal::BindInt(prefs, currentThemeId, ThemeIdKey, 0);
  // Follows the binding so that the selection starts from the loaded theme.
  selectedThemeId.SetValue(currentThemeId.Value());
}

void ThemeModel::Save() { internal::RequirePrefs(*this).Set(UnlockedThemeIdsKey, unlockedThemeIds); }

}  // namespace Tolvane::Models
