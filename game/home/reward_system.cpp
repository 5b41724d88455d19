/*
 * Pays rewards by adding their amounts to counters on the coin and power models, or by passing
 * minutes to the stamina system. Init fills the icon list and the price map that GetRewardIcon and
 * GetRewardCost read, so both come up empty-handed before it has run; paying and the reward tables
 * do not need it. The table methods only describe rewards and change no counter: a caller pays by
 * handing their result to Collect. A `random` entry has to be swapped for a GetRandomReward result
 * first, because Collect skips it.
 */
#include "game/home/reward_system.h"

#include <array>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/language_system.h"
#include "game/home/stamina_system.h"
#include "game/models/coin_model.h"
#include "game/models/in_game_power_model.h"
#include "game/models/start_power_model.h"

namespace Tolvane::Reward {

namespace {

// Serves models and the stamina system alike. Throwing makes a missing owner visible to the
// caller, where a quiet return would lose the player's reward.
template <class Model>
Model& Require(Model* model, RewardType type) {
  if (!model) throw std::logic_error("RewardSystem: no model to grant " + RewardSystem::TypeName(type));
  return *model;
}

void Add(engine::BindableProperty<int>& counter, int amount) { counter.SetValue(counter.Value() + amount); }

// Upper ends (exclusive) of each slice's share of a draw from 0 to 99.
constexpr std::array<int, 10> LuckyWheelOdds = {37, 43, 49, 55, 73, 79, 82, 88, 94, 100};

}  // namespace

void RewardSystem::Init() {
  auto* loader = GetUtility<Utility::AddressablesUtility>();
  // Both members keep their empty defaults here, which the getters answer with an empty sprite or
  // a cost of 0.
  if (!loader) {
    engine::Log::Error("RewardSystem: no asset loader; rewards have no icons and no prices");
    return;
  }
  if (auto sprites = loader->Load<SO::SpriteList>(RwdSpritesKey)) {
    rwdSprites = std::move(*sprites);
  } else {
    engine::Log::Warning(std::string("Load config failed: ") + RwdSpritesKey);
  }
  if (auto prices = loader->Load<SO::PropPrice>(PropPriceKey)) {
    // The assignment happens only after ToDictionary has returned, so a list it rejects leaves
    // propPrice as it was and start-up goes on without prices.
    try {
      propPrice = prices->ToDictionary();
    } catch (const std::invalid_argument& e) {
      engine::Log::Error(std::string(PropPriceKey) + ": " + e.what());
    }
  } else {
    engine::Log::Warning(std::string("Load config failed: ") + PropPriceKey);
  }
}

void RewardSystem::Collect(const Reward& reward) {
  switch (reward.type) {
    case RewardType::random:
      return;
    case RewardType::coin:
      Add(Require(GetModel<Models::CoinModel>(), reward.type).Coin, reward.amount);
      return;
    case RewardType::hammer:
      Add(Require(GetModel<Models::InGamePowerModel>(), reward.type).HammerCount, reward.amount);
      return;
    case RewardType::magic_bar:
      Add(Require(GetModel<Models::InGamePowerModel>(), reward.type).MagicBarCount, reward.amount);
      return;
    case RewardType::shuffle:
      Add(Require(GetModel<Models::InGamePowerModel>(), reward.type).ShuffleCount, reward.amount);
      return;
    case RewardType::freeze:
      Add(Require(GetModel<Models::InGamePowerModel>(), reward.type).FreezeCount, reward.amount);
      return;
    case RewardType::start_cart:
      Add(Require(GetModel<Models::StartPowerModel>(), reward.type).StartWithCartCount, reward.amount);
      return;
    case RewardType::start_more_time:
      Add(Require(GetModel<Models::StartPowerModel>(), reward.type).StartWithMoreTimeCount, reward.amount);
      return;
    case RewardType::start_double_star:
      Add(Require(GetModel<Models::StartPowerModel>(), reward.type).StartWithDoubleStarsCount, reward.amount);
      return;
    case RewardType::infinite_stamina:
      // The amount of this type is a number of minutes, not a count of items.
      Require(GetSystem<Systems::StaminaSystem>(), reward.type).AddInfiniteStamina(reward.amount);
      return;
  }
  // Reached only by a value that matches no case, such as a bad cast; nothing is granted. The
  // switch has no default label, so compilers can warn when a new type lacks a case.
  engine::Log::Error("RewardSystem: unknown reward type " + std::to_string(static_cast<int>(reward.type)));
}

// Nothing is rolled back on a throw: if the hammer of the star chest fails, its 200 coins and its
// start_cart are already paid.
void RewardSystem::Collect(const std::vector<Reward>& rewards) {
  for (const Reward& reward : rewards) Collect(reward);
}

engine::Sprite RewardSystem::GetRewardIcon(RewardType type) const {
  const int index = static_cast<int>(type);
  // The type's numeric value is its position in the sprite list, so the asset must keep the order
  // of RewardType. Negative values are refused before the cast to size_t would turn them into huge
  // indices.
  if (index < 0 || index >= static_cast<int>(rwdSprites.sprites.size())) {
    engine::Log::Warning(std::string(RwdSpritesKey) + " has no icon for " + TypeName(type));
    return {};
  }
  return rwdSprites.sprites[static_cast<size_t>(index)];
}

int RewardSystem::GetRewardCost(RewardType type) const {
  // Looks up with find, since operator[] would insert missing types and cannot be used in a const
  // method.
  const auto it = propPrice.find(type);
  return it == propPrice.end() ? 0 : it->second;
}

std::string RewardSystem::GetRewardTitle(RewardType type) const {
  auto* language = GetSystem<Localization::LanguageSystem>();
  // Without a language system the raw key, such as "magic_bar", is shown instead of a translation.
  return language ? language->Get(TypeName(type)) : TypeName(type);
}

std::string RewardSystem::GetRewardDesc(RewardType type) const {
  const std::string key = engine::Format("{0}_desc", TypeName(type));
  auto* language = GetSystem<Localization::LanguageSystem>();
  return language ? language->Get(key) : key;
}

std::string RewardSystem::GetRewardAmountText(const Reward& reward) {
  if (reward.type == RewardType::infinite_stamina) {
    // Exactly 60 stays in minutes ("60m"). The division is done in float to keep the fraction: 90
    // gives 1.5, where integer division would give 1.
    if (reward.amount > 60) return engine::Format("{0}h", static_cast<float>(reward.amount) / 60.0f);
    return engine::Format("{0}m", reward.amount);
  }
  return engine::Format("x{0}", reward.amount);
}

// These strings are also translation keys, so changing one here breaks the lookups of its title
// and description.
std::string RewardSystem::TypeName(RewardType type) {
  switch (type) {
    case RewardType::random: return "random";
    case RewardType::coin: return "coin";
    case RewardType::hammer: return "hammer";
    case RewardType::magic_bar: return "magic_bar";
    case RewardType::shuffle: return "shuffle";
    case RewardType::freeze: return "freeze";
    case RewardType::start_cart: return "start_cart";
    case RewardType::start_more_time: return "start_more_time";
    case RewardType::start_double_star: return "start_double_star";
    case RewardType::infinite_stamina: return "infinite_stamina";
  }
  // An unknown value still yields readable text for logs and exceptions.
  return std::to_string(static_cast<int>(type));
}

std::vector<Reward> RewardSystem::GetStarChestReward() const {
  return {{RewardType::coin, 200}, {RewardType::start_cart, 1}, {RewardType::hammer, 1}};
}

std::vector<Reward> RewardSystem::GetDailyChallengeRewards(int phase) const {
  switch (phase) {
    case 0: return {{RewardType::start_cart, 2}};
    case 1: return {{RewardType::start_more_time, 3}};
    // Negative phases land here too, not only those past 1.
    default: return {{RewardType::start_double_star, 5}};
  }
}

std::vector<Reward> RewardSystem::GetSpecialCargoChestReward() const {
  return {{RewardType::random, 1}, {RewardType::coin, 50}};
}

std::vector<Reward> RewardSystem::GetPiggyBankReward() const { return {{RewardType::coin, 3000}}; }

std::vector<Reward> RewardSystem::GetLevelChestRwds() const { return {{RewardType::random, 1}}; }

Reward RewardSystem::GetFreeStartProp() const {
  // The upper end of Range is exclusive, hence the + 1 that lets start_double_star be drawn. The
  // start boosts must stay consecutive in RewardType for this to hold.
  const int type = engine::Random::Range(static_cast<int>(RewardType::start_cart),
                                         static_cast<int>(RewardType::start_double_star) + 1);
  return {static_cast<RewardType>(type), 1};
}

Reward RewardSystem::GetRandomReward(int amount) {
  // Each enumerator between these two ends can be drawn, so a type inserted there joins the random
  // rewards.
  const int type = engine::Random::Range(static_cast<int>(RewardType::hammer),
                                         static_cast<int>(RewardType::start_double_star) + 1);
  return {static_cast<RewardType>(type), amount};
}

std::vector<Reward> RewardSystem::LuckyWheelRwds() const {
  // The order is tied to LuckyWheelOdds by index: moving a slice here without its bound changes
  // how often it is won.
  return {{RewardType::coin, 100},        {RewardType::start_cart, 1}, {RewardType::start_more_time, 1},
          {RewardType::start_double_star, 1}, {RewardType::coin, 200},     {RewardType::hammer, 1},
          {RewardType::coin, 1000},       {RewardType::magic_bar, 1},  {RewardType::freeze, 1},
          {RewardType::shuffle, 1}};
}

int RewardSystem::GetRandomLuckWheelIndex() const {
  const int r = engine::Random::Range(0, 100);
  // The first bound above the draw wins. A draw of 40 is not below 37 but is below 43, giving
  // index 1, one start_cart; the 1000 coins at index 6 take only 79 to 81, 3 draws in 100.
  for (size_t i = 0; i < LuckyWheelOdds.size(); ++i)
    if (r < LuckyWheelOdds[i]) return static_cast<int>(i);
  // Not reached while the last bound is 100; it keeps the index valid if the bounds ever end
  // lower.
  return static_cast<int>(LuckyWheelOdds.size()) - 1;
}

std::vector<Reward> RewardSystem::GetReturnReward(int days) const {
  // Tested from the longest absence down: 21 days or more get this gift, 14 to 20 the next, and
  // anything shorter the last.
  if (days > 20) return {{RewardType::infinite_stamina, 45}, {RewardType::coin, 600}};
  if (days >= 14) return {{RewardType::infinite_stamina, 30}, {RewardType::coin, 400}};
  return {{RewardType::infinite_stamina, 15}, {RewardType::coin, 200}};
}

}  // namespace Tolvane::Reward
