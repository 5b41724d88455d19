/*
 * Moves stars into the stored total, remembering the previous total and announcing each addition.
 */
#include "game/models/star_model.h"

#include "game/models/internal/persisted.h"

namespace Tolvane::Models {

void StarModel::Init() {
  auto& prefs = internal::RequirePrefs(*this);
  starWriter_ = internal::BindInt(prefs, StarCount, StarCountKey, 0);
  LastStarCount = StarCount.Value();
}

int StarModel::AddInGameStar(int count) {
  InGameStarCount.SetValue(InGameStarCount.Value() + count);
  return InGameStarCount.Value();
}

void StarModel::AddStar(int count) {
  LastStarCount = StarCount.Value();
  StarCount.SetValue(StarCount.Value() + count);
  // Sent last, so handlers find the new total in StarCount and the old one in LastStarCount.
  SendEvent(OnStarAddEvent{count});
}

void StarModel::ClearStar() {
  // 2150 stars leave 150.
  StarCount.SetValue(StarCount.Value() % FullStarCount);
  LastStarCount = StarCount.Value();
}

}  // namespace Tolvane::Models
