#pragma once
// The current level and the win streak. Both keys are written back at every start.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class LevelModel : public engine::IModel {
 public:
  static constexpr const char* LevelKey = "Level";
  static constexpr const char* WinStreakKey = "WinStreak";

  engine::BindableProperty<int> CurrentLevel{1};
  engine::BindableProperty<int> WinStreak;

  void Init() override;

 private:
  engine::Subscription levelWriter_;
  engine::Subscription winStreakWriter_;
};

}  // namespace Tolvane::Models
