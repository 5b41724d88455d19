#pragma once
// Turns rewards into player state, and keeps every fixed reward table of the game with
// each reward's icon, price, title, description and amount text.

#include <map>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/scene/sprite.h"
#include "game/foundation/config_assets.h"
#include "game/foundation/reward.h"

namespace Tolvane::Reward {

class RewardSystem : public engine::ISystem {
 public:
  static constexpr const char* RwdSpritesKey = "RwdSprites";
  static constexpr const char* PropPriceKey = "PropPrice";

  // Loads the icons and the price list.
  void Init() override;

  // Adds the amount to the owning model's counter; an unresolved `random` grants nothing.
  void Collect(const Reward& reward);
  // In order; a failing grant stops the rest and goes on to the caller.
  void Collect(const std::vector<Reward>& rewards);

  // The type's icon; an empty sprite (with a warning) when the list has none for it.
  engine::Sprite GetRewardIcon(RewardType type) const;
  // Coins; 0 for a type without a price.
  int GetRewardCost(RewardType type) const;
  // The translations of the type's name and of "<name>_desc".
  std::string GetRewardTitle(RewardType type) const;
  std::string GetRewardDesc(RewardType type) const;
  // "x3"; infinite stamina in minutes up to an hour ("45m"), in hours above ("1.5h").
  static std::string GetRewardAmountText(const Reward& reward);
  // The type's name as the language files and assets use it ("magic_bar").
  static std::string TypeName(RewardType type);

  // The fixed tables, in display order; every call builds a new list.
  std::vector<Reward> GetStarChestReward() const;
  // The chest's index within the month; anything past 1 is the last chest.
  std::vector<Reward> GetDailyChallengeRewards(int phase) const;
  std::vector<Reward> GetSpecialCargoChestReward() const;
  std::vector<Reward> GetPiggyBankReward() const;
  std::vector<Reward> GetLevelChestRwds() const;
  // One of the three start boosts, one of it.
  Reward GetFreeStartProp() const;
  // A random prop or start boost of `amount`: what a `random` entry stands for.
  static Reward GetRandomReward(int amount);
  // The lucky wheel's ten slices, by slice index.
  std::vector<Reward> LuckyWheelRwds() const;
  // A slice drawn with the wheel's odds.
  int GetRandomLuckWheelIndex() const;
  // The gift for coming back after `days` away.
  std::vector<Reward> GetReturnReward(int days) const;

 private:
  SO::SpriteList rwdSprites;
  std::map<RewardType, int> propPrice;
};

}  // namespace Tolvane::Reward
