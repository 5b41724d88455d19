/*
 * Binds the wheel's two stored values, then tops up the ad spins.
 */
#include "game/models/lucky_wheel_model.h"

#include "engine/base/datetime.h"
#include "game/models/internal/persisted.h"

namespace Tolvane::Models {
namespace {
constexpr int DailyADSpinCount = 3;
}

void LuckyWheelModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  lastSpinWriter_ = internal::BindTicks(prefs, LastFreeSpinDate, LuckyWheelLastFreeSpinTimeKey, 0);
  adSpinWriter_ = internal::BindInt(prefs, ADSpinCount, LuckyWheelADSpinCountKey, 0);
  // Compares with today's midnight: a spin at 00:05 today keeps the count, one at 23:59 yesterday
  // sets it to 3.
  if (LastFreeSpinDate.Value() < engine::Clock::Today().Ticks()) ADSpinCount.SetValue(DailyADSpinCount);
}

}  // namespace Tolvane::Models
