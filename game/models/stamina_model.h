#pragma once
// Lives and their refill clock. Both times are tick counts of the local clock.

#include <cstdint>

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class StaminaModel : public engine::IModel {
 public:
  static constexpr const char* StaminaFullTimeKey = "StaminaFullTime";
  static constexpr const char* StaminaInfiniteKey = "StaminaInfinite";
  static constexpr int MaxStamina = 5;
  // Time to recover one point: 15 minutes in ticks.
  static constexpr int64_t StaminaRecoverTime = 9'000'000'000;
  // Coin price of a refill.
  static constexpr int StaminaBuyCost = 200;

  // When the lives are full again.
  engine::BindableProperty<int64_t> StaminaFullTicks;
  // Until when lives are unlimited.
  engine::BindableProperty<int64_t> StaminaInfiniteTicks;

  void Init() override;

 private:
  engine::Subscription fullWriter_;
  engine::Subscription infiniteWriter_;
};

}  // namespace Tolvane::Models
