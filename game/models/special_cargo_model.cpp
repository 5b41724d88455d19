/*
 * Keeps the stored total and the count from before the last addition, which is taken first in each
 * booking.
 */
#include "game/models/special_cargo_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void SpecialCargoModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  countWriter_ = internal::BindInt(prefs, SpecialCargoCount, SpecialCargoCountKey, 0);
  LastKeyCount = SpecialCargoCount.Value();
}

void SpecialCargoModel::SaveInGameSpecialCargo() {
  LastKeyCount = SpecialCargoCount.Value();
  SpecialCargoCount.SetValue(SpecialCargoCount.Value() + InGameSpecialCargo.Value());
}

void SpecialCargoModel::ClearSpecialCargo() {
  // The remainder carries over: 20 % 18 leaves 2, while a total below 18 stays unchanged.
  SpecialCargoCount.SetValue(SpecialCargoCount.Value() % FullSpecialCargoCount);
  LastKeyCount = SpecialCargoCount.Value();
}

}  // namespace Tolvane::Models
