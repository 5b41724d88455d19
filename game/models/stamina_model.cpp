/*
 * Binds the two stamina times to their prefs keys, with 0 as the default for both.
 */
#include "game/models/stamina_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void StaminaModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  fullWriter_ = internal::BindTicks(prefs, StaminaFullTicks, StaminaFullTimeKey, 0);
  infiniteWriter_ = internal::BindTicks(prefs, StaminaInfiniteTicks, StaminaInfiniteKey, 0);
}

}  // namespace Tolvane::Models
