#pragma once
// Stars, in the level and in total. Adding to the total sends OnStarAddEvent.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

// Stars just added to the total (the amount, not the new total).
struct OnStarAddEvent {
  int starCount = 0;
};

class StarModel : public engine::IModel {
 public:
  static constexpr const char* StarCountKey = "StarCount";
  // Stars that fill the star chest.
  static constexpr int FullStarCount = 2000;

  engine::BindableProperty<int> StarCount;
  // Stars earned in the current level; not kept.
  engine::BindableProperty<int> InGameStarCount;
  // The total before the latest addition, where the chest's fill animation starts.
  int LastStarCount = 0;

  void Init() override;

  // Returns the new in-level count.
  int AddInGameStar(int count);
  void ClearInGameStar() { InGameStarCount.SetValue(0); }
  void AddStar(int count);
  // The chest opened: keep what lies beyond a full chest.
  void ClearStar();
  bool IsFull() const { return StarCount.Value() >= FullStarCount; }

 private:
  engine::Subscription starWriter_;
};

}  // namespace Tolvane::Models
