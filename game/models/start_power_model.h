#pragma once
// Start boosts: the stock of each, and the toggles chosen for the next level.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class StartPowerModel : public engine::IModel {
 public:
  static constexpr const char* StartWithCartCountKey = "StartWithCartCount";
  static constexpr const char* StartWithMoreTimeKey = "StartWithMoreTime";
  static constexpr const char* StartWithDoubleStarsCountKey = "StartWithDoubleStarCount";
  // Levels at which the boosts unlock.
  static constexpr int StartWithCartUnlockLevel = 3;
  static constexpr int StartWithMoreTimeUnlockLevel = 5;
  static constexpr int StartWithDoubleStarUnlockLevel = 7;

  engine::BindableProperty<int> StartWithCartCount;
  engine::BindableProperty<int> StartWithMoreTimeCount;
  engine::BindableProperty<int> StartWithDoubleStarsCount;
  // The toggles of the next level; not kept, off at every launch.
  engine::BindableProperty<bool> IsStartWithCart;
  engine::BindableProperty<bool> IsStartWithMoreTime;
  engine::BindableProperty<bool> IsStartWithDoubleStar;

  void Init() override;

  void PowerUpsOff();
  // Turns off every toggle whose stock has run out.
  void AdjustStartPowerUps();

 private:
  engine::Subscription cartWriter_;
  engine::Subscription moreTimeWriter_;
  engine::Subscription doubleStarsWriter_;
};

}  // namespace Tolvane::Models
