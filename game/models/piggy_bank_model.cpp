/*
 * Restores the bank and keeps its fill, previous fill and expiry in step as coins are added or
 * cleared.
 */
#include "game/models/piggy_bank_model.h"

#include "engine/base/datetime.h"
#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void PiggyBankModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  progressWriter_ = internal::BindInt(prefs, PiggyBankProgress, PiggyBankKey, 0);
  expireWriter_ = internal::BindTicks(prefs, ExpireTime, ExpireTimeKey, 0);
  lastPopWriter_ = internal::BindTicks(prefs, LastPopTime, PiggyBankLastPopTimeKey, 0);
  LastPiggyBankProgress = PiggyBankProgress.Value();
}

void PiggyBankModel::AddPiggyBankProgress(int value) {
  LastPiggyBankProgress = PiggyBankProgress.Value();
  // With 2900 stored, adding 200 gives 3100, which is cut to 3000.
  int progress = PiggyBankProgress.Value() + value;
  if (progress >= PiggyBankMax) progress = PiggyBankMax;
  PiggyBankProgress.SetValue(progress);
  // Only the step from below the maximum to full sets the expiry, so adding to a full bank doesn't
  // postpone it.
  if (LastPiggyBankProgress < PiggyBankMax && PiggyBankProgress.Value() >= PiggyBankMax)
    ExpireTime.SetValue(engine::Clock::Now().AddDays(2).Ticks());
}

void PiggyBankModel::ClearPiggyBankProgress() {
  PiggyBankProgress.SetValue(0);
  LastPiggyBankProgress = 0;
  ExpireTime.SetValue(0);
}

// Tests equality, so LastPopTime has to hold a midnight, not the moment of the pop-up.
bool PiggyBankModel::HasPopCount() const { return LastPopTime.Value() != engine::Clock::Today().Ticks(); }

}  // namespace Tolvane::Models
