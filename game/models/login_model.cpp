/*
 * Works out both login times from a single clock reading.
 */
#include "game/models/login_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void LoginModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  const engine::DateTime now = engine::Clock::Now();
  // Must be read before the write below replaces it; otherwise the time since the last login would
  // always be zero.
  LastLoginTime = engine::DateTime::TryParseTicks(prefs.GetString(LastLoginDateKey, "")).value_or(now);
  CurrentLoginTime = now;
  internal::WriteTicks(prefs, LastLoginDateKey, now.Ticks());
}

}  // namespace Tolvane::Models
