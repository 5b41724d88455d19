#pragma once
// The reward reveal's templates: "UI/UIRewards", "UI/UIRewardsPreview" and the five
// chests it opens, "UI/Chests/<ChestType name>" (normal chests for the star, daily-
// challenge and level chests, gift boxes for the special-goods and daily-quest chests).
// The cells come from "UI/RewardItem" (RegisterRewardTemplates).

namespace Tolvane::UI {

void RegisterRewardPanelTemplates();

}  // namespace Tolvane::UI
