/*
 * Tells ordinary levels from daily challenges; saves store these numbers, so keep them.
 */
#pragma once

namespace Tolvane::Models {

enum class GameMode { Normal = 0, DailyChallenge = 1 };

}  // namespace Tolvane::Models
