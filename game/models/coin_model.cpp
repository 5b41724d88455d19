/*
 * Loads the coin count at start, 0 by default, and saves each later change.
 */
#include "game/models/coin_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void CoinModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  coinWriter_ = internal::BindInt(prefs, Coin, CoinKey, 0);
}

}  // namespace Tolvane::Models
