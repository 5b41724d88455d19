#pragma once
// The lucky wheel: the day of the last free spin and the ad spins left today.

#include <cstdint>

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class LuckyWheelModel : public engine::IModel {
 public:
  static constexpr const char* LuckyWheelLastFreeSpinTimeKey = "LuckyWheelLastSpinDate";
  static constexpr const char* LuckyWheelADSpinCountKey = "LuckyWheelADSpinCount";
  // Ticks of the last free spin.
  engine::BindableProperty<int64_t> LastFreeSpinDate;
  engine::BindableProperty<int> ADSpinCount;

  // A start on a later day than the last free spin restores the daily ad spins.
  void Init() override;

 private:
  engine::Subscription lastSpinWriter_;
  engine::Subscription adSpinWriter_;
};

}  // namespace Tolvane::Models
