#pragma once
// The board theme in use, the one picked in the theme tab, and the unlocked ones.

#include <vector>

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class ThemeModel : public engine::IModel {
 public:
  static constexpr const char* ThemeIdKey = "ThemeId";
  static constexpr const char* UnlockedThemeIdsKey = "UnlockedThemeIds";

  engine::BindableProperty<int> currentThemeId;
  // Not kept: starts as the current theme at every launch.
  engine::BindableProperty<int> selectedThemeId;
  // In unlock order; written only by Save.
  std::vector<int> unlockedThemeIds{0};

  void Init() override;
  // Writes the unlocked list (a JSON array of ids).
  void Save();

 private:
  engine::Subscription themeWriter_;
};

}  // namespace Tolvane::Models
