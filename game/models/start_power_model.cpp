/*
 * Restores the stock of each boost and switches the toggles, which are not bound to the prefs. The
 * stock and its toggle are separate values, so a change in stock reaches the toggle only through
 * AdjustStartPowerUps.
 */
#include "game/models/start_power_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void StartPowerModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  cartWriter_ = internal::BindInt(prefs, StartWithCartCount, StartWithCartCountKey, 0);
  moreTimeWriter_ = internal::BindInt(prefs, StartWithMoreTimeCount, StartWithMoreTimeKey, 0);
  doubleStarsWriter_ = internal::BindInt(prefs, StartWithDoubleStarsCount, StartWithDoubleStarsCountKey, 0);
}

void StartPowerModel::PowerUpsOff() {
  IsStartWithCart.SetValue(false);
  IsStartWithMoreTime.SetValue(false);
  IsStartWithDoubleStar.SetValue(false);
}

// Never turns a toggle on and leaves the stock alone; a toggle that is on with a stock of 0 goes
// off.
void StartPowerModel::AdjustStartPowerUps() {
  if (IsStartWithCart.Value() && StartWithCartCount.Value() <= 0) IsStartWithCart.SetValue(false);
  if (IsStartWithMoreTime.Value() && StartWithMoreTimeCount.Value() <= 0) IsStartWithMoreTime.SetValue(false);
  if (IsStartWithDoubleStar.Value() && StartWithDoubleStarsCount.Value() <= 0) IsStartWithDoubleStar.SetValue(false);
}

}  // namespace Tolvane::Models
