#pragma once
// The reward cell's template, "UI/RewardItem": an icon with its amount on a pill at its
// foot, 120 x 170 reference pixels (the icon overhangs the sides), with a RewardItem on
// the root.

namespace Tolvane::UI {

inline constexpr const char* RewardItemKey = "UI/RewardItem";

void RegisterRewardTemplates();

}  // namespace Tolvane::UI
