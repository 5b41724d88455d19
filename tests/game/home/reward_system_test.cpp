// Rewards: what each grant changes, the fixed tables and draws, the texts and icons, the
// reward cell and the animated counters.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/config_assets.h"
#include "game/home/reward_item.h"
#include "game/home/reward_system.h"
#include "game/home/reward_templates.h"
#include "game/home/stamina_system.h"
#include "game/home/tween_num_text.h"
#include "game/models/coin_model.h"
#include "game/models/in_game_power_model.h"
#include "game/models/stamina_model.h"
#include "game/models/start_power_model.h"
#include "tests/game/home/shell_app.h"

namespace Tolvane::Reward {
// For comparing and printing in this file's expectations.
static bool operator==(const Reward& a, const Reward& b) { return a.type == b.type && a.amount == b.amount; }
// Both operators live in the namespace of Reward, where argument-dependent lookup finds them.
// gtest needs that to compare and print rewards, also when they sit inside a vector.
static std::ostream& operator<<(std::ostream& os, const Reward& r) {
  return os << RewardSystem::TypeName(r.type) << " " << r.amount;
}
}  // namespace Tolvane::Reward

namespace {

using engine::TimeSpan;
using shell_test::AssetCopy;
using shell_test::ShellApp;
using Tolvane::Reward::Reward;
using Tolvane::Reward::RewardItem;
using Tolvane::Reward::RewardSystem;
using Tolvane::Reward::RewardType;
using Tolvane::Reward::TweenFractionText;
using Tolvane::Reward::TweenNumText;


// Works on the game's systems and models directly; these tests never launch the shell to a screen.
class RewardSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { (void)ShellApp::Arch(); }
  static RewardSystem& rewards() { return *ShellApp::Arch().GetSystem<RewardSystem>(); }
  template <class M>
  static M& model() {
    return *ShellApp::Arch().GetModel<M>();
  }

  // Declared before the shell, so the fixed time already holds while the shell is built and still
  // holds while it is torn down. The exact time spans below depend on a clock that stands still.
  engine::ClockOverride clock{engine::DateTime(2026, 3, 10, 9, 0)};
  ShellApp shell;
};

// Every type lands in its own counter, and only there.
TEST_F(RewardSystemTest, EachGrantAddsToItsOwnCounter) {
  using Tolvane::Models::CoinModel;
  using Tolvane::Models::InGamePowerModel;
  using Tolvane::Models::StartPowerModel;
  auto& coin = model<CoinModel>().Coin;
  auto& power = model<InGamePowerModel>();
  auto& start = model<StartPowerModel>();
  // Pairs each type with the counter it must change. Pointers are stored so that the same table
  // can be read before and after a grant.
  const std::vector<std::pair<RewardType, engine::BindableProperty<int>*>> counters = {
      {RewardType::coin, &coin},
      {RewardType::hammer, &power.HammerCount},
      {RewardType::magic_bar, &power.MagicBarCount},
      {RewardType::shuffle, &power.ShuffleCount},
      {RewardType::freeze, &power.FreezeCount},
      {RewardType::start_cart, &start.StartWithCartCount},
      {RewardType::start_more_time, &start.StartWithMoreTimeCount},
      {RewardType::start_double_star, &start.StartWithDoubleStarsCount},
  };
  for (auto [type, counter] : counters) {
    SCOPED_TRACE(RewardSystem::TypeName(type));
    std::vector<int> before;
    // All counters are noted, not just the one expected to change, so a grant that also lands
    // elsewhere is caught.
    for (const auto& c : counters) before.push_back(c.second->Value());
    rewards().Collect(Reward{type, 3});
    for (size_t i = 0; i < counters.size(); ++i)
      EXPECT_EQ(counters[i].second->Value(), before[i] + (counters[i].second == counter ? 3 : 0));
  }

  // An unresolved random reward grants nothing at all.
  std::vector<int> before;
  for (const auto& c : counters) before.push_back(c.second->Value());
  // Infinite stamina is not in the table, so it is compared separately.
  const int64_t infinite = model<Tolvane::Models::StaminaModel>().StaminaInfiniteTicks.Value();
  rewards().Collect(Reward{RewardType::random, 5});
  for (size_t i = 0; i < counters.size(); ++i) EXPECT_EQ(counters[i].second->Value(), before[i]);
  EXPECT_EQ(model<Tolvane::Models::StaminaModel>().StaminaInfiniteTicks.Value(), infinite);
}

TEST_F(RewardSystemTest, InfiniteStaminaExtendsTheInfinitePeriodByItsMinutes) {
  auto& stamina = ShellApp::Stamina();
  ShellApp::SetStamina(2);
  rewards().Collect(Reward{RewardType::infinite_stamina, 30});
  // The clock is fixed, so the whole 30 minutes are still left.
  EXPECT_EQ(stamina.TimeForInfinite(engine::Clock::Now()), TimeSpan(0, 0, 30, 0));
  // Stamina was set to 2, so the grant also raises the ordinary count, not just the infinite
  // period.
  EXPECT_EQ(stamina.GetStamina(), 5);
  // A list grants in order: the return gift adds its minutes to what is left.
  const int coins = model<Tolvane::Models::CoinModel>().Coin.Value();
  // The gift for 21 days is 45 minutes and 600 coins, so the period grows from 30 to 75 minutes
  // instead of being replaced.
  rewards().Collect(rewards().GetReturnReward(21));
  EXPECT_EQ(stamina.TimeForInfinite(engine::Clock::Now()), TimeSpan(0, 0, 75, 0));
  EXPECT_EQ(model<Tolvane::Models::CoinModel>().Coin.Value(), coins + 600);
}

TEST_F(RewardSystemTest, AmountTexts) {
  // Coins and props show a plain count. Minutes stay minutes up to and including 60; above that
  // they turn into hours, with a decimal only when needed: 90 gives 1.5h, 120 gives 2h.
  const std::vector<std::tuple<Reward, std::string>> cases = {
      {{RewardType::coin, 50}, "x50"},
      {{RewardType::coin, 3000}, "x3000"},
      {{RewardType::hammer, 1}, "x1"},
      {{RewardType::infinite_stamina, 45}, "45m"},
      {{RewardType::infinite_stamina, 60}, "60m"},
      {{RewardType::infinite_stamina, 90}, "1.5h"},
      {{RewardType::infinite_stamina, 120}, "2h"},
  };
  for (const auto& [reward, text] : cases) EXPECT_EQ(RewardSystem::GetRewardAmountText(reward), text) << reward;
}

TEST_F(RewardSystemTest, TablesThatDependOnTheirArgument) {
  using R = std::vector<Reward>;
  // The gift grows at 14 and at 21 days. The rows for 13 and 20 pin the last day before each
  // change.
  const std::vector<std::tuple<int, R>> returns = {
      {0, {{RewardType::infinite_stamina, 15}, {RewardType::coin, 200}}},
      {13, {{RewardType::infinite_stamina, 15}, {RewardType::coin, 200}}},
      {14, {{RewardType::infinite_stamina, 30}, {RewardType::coin, 400}}},
      {20, {{RewardType::infinite_stamina, 30}, {RewardType::coin, 400}}},
      {21, {{RewardType::infinite_stamina, 45}, {RewardType::coin, 600}}},
  };
  for (const auto& [days, gift] : returns) EXPECT_EQ(rewards().GetReturnReward(days), gift) << days << " days";

  // Phases 0 and 1 have chests of their own; the other values tried, including the negative one,
  // fall to the last chest.
  const std::vector<std::tuple<int, R>> chests = {
      {0, {{RewardType::start_cart, 2}}},
      {1, {{RewardType::start_more_time, 3}}},
      {2, {{RewardType::start_double_star, 5}}},
      {7, {{RewardType::start_double_star, 5}}},
      {-1, {{RewardType::start_double_star, 5}}},
  };
  for (const auto& [phase, chest] : chests) EXPECT_EQ(rewards().GetDailyChallengeRewards(phase), chest) << phase;
}

// Random entries resolve to a prop or start boost, never coins, stamina or another random;
// the free gift is one start boost. Every allowed type turns up.
TEST_F(RewardSystemTest, RandomDrawsStayInTheirTypes) {
  // A fixed seed makes the draws repeatable, so the test cannot fail by chance on one run and pass
  // on the next.
  engine::Random::InitState(7);
  std::map<RewardType, int> props, boosts;
  // With seven possible types, 700 draws give about 100 of each if they are equally likely, plenty
  // for each to turn up.
  for (int i = 0; i < 700; ++i) {
    const Reward prop = RewardSystem::GetRandomReward(4);
    ASSERT_EQ(prop.amount, 4);
    ++props[prop.type];
    const Reward boost = rewards().GetFreeStartProp();
    ASSERT_EQ(boost.amount, 1);
    ++boosts[boost.type];
  }
  // The map is ordered by enum value, so its first and last keys bound what was drawn. Together
  // with the count of seven they rule out a type outside the range from hammer to
  // start_double_star.
  EXPECT_EQ(props.size(), 7u);
  EXPECT_EQ(props.begin()->first, RewardType::hammer);
  EXPECT_EQ(props.rbegin()->first, RewardType::start_double_star);
  EXPECT_EQ(boosts.size(), 3u);
  EXPECT_EQ(boosts.begin()->first, RewardType::start_cart);
  EXPECT_EQ(boosts.rbegin()->first, RewardType::start_double_star);
}

// The wheel's ten slices come up at their odds (37 %, 18 %, 3 %, the rest 6 % each).
TEST_F(RewardSystemTest, TheLuckyWheelDrawsSlicesAtTheirOdds) {
  const std::vector<Reward> slices = rewards().LuckyWheelRwds();
  ASSERT_EQ(slices.size(), 10u);
  EXPECT_EQ(slices[0], (Reward{RewardType::coin, 100}));
  EXPECT_EQ(slices[6], (Reward{RewardType::coin, 1000}));
  // In percent, by slice index: 37 + 18 + 3 and seven times 6 add up to 100.
  const std::array<double, 10> odds = {37, 6, 6, 6, 18, 6, 3, 6, 6, 6};
  engine::Random::InitState(11);
  // At 40000 draws the 37 % slice varies by about 0.24 points (one standard deviation), so the
  // tolerance of 0.8 is more than three times that.
  constexpr int Draws = 40000;
  std::array<int, 10> seen{};
  for (int i = 0; i < Draws; ++i) {
    const int index = rewards().GetRandomLuckWheelIndex();
    // Asserted before use, because the index goes straight into the array.
    ASSERT_GE(index, 0);
    ASSERT_LT(index, 10);
    ++seen[static_cast<size_t>(index)];
  }
  for (size_t i = 0; i < odds.size(); ++i) EXPECT_NEAR(100.0 * seen[i] / Draws, odds[i], 0.8) << "slice " << i;
}

TEST_F(RewardSystemTest, IconsPricesAndTexts) {
  auto list = ShellApp::Arch().GetUtility<Tolvane::Utility::AddressablesUtility>()->Load<Tolvane::SO::SpriteList>(
      RewardSystem::RwdSpritesKey);
  ASSERT_TRUE(list);
  // Icons are looked up by enum value, so the order of the sprite list must follow the order of
  // RewardType.
  for (int type = 0; type <= static_cast<int>(RewardType::infinite_stamina); ++type)
    EXPECT_EQ(rewards().GetRewardIcon(static_cast<RewardType>(type)), list->sprites[static_cast<size_t>(type)]);
  // The loop would also pass with a wrongly ordered list, since it compares the list with itself.
  // Checking a texture name ties one position to its real picture.
  EXPECT_NE(rewards().GetRewardIcon(RewardType::magic_bar).texture.find("magic_bar"), std::string::npos);
  {
    engine::LogCapture log;
    // A value beyond the list yields an invalid sprite and a warning, not a read past the end.
    EXPECT_FALSE(rewards().GetRewardIcon(static_cast<RewardType>(10)).IsValid());
    EXPECT_TRUE(log.Contains("has no icon", engine::LogLevel::Warning));
  }

  for (RewardType prop : {RewardType::hammer, RewardType::magic_bar, RewardType::shuffle, RewardType::freeze,
                          RewardType::start_cart, RewardType::start_more_time, RewardType::start_double_star})
    EXPECT_GT(rewards().GetRewardCost(prop), 0) << RewardSystem::TypeName(prop);
  EXPECT_EQ(rewards().GetRewardCost(RewardType::hammer), 100);
  // Coins and infinite stamina are not for sale, and 0 is what a type without a price returns.
  EXPECT_EQ(rewards().GetRewardCost(RewardType::coin), 0);
  EXPECT_EQ(rewards().GetRewardCost(RewardType::infinite_stamina), 0);

  EXPECT_EQ(rewards().GetRewardTitle(RewardType::magic_bar), "Magic Bar");
  EXPECT_EQ(rewards().GetRewardDesc(RewardType::hammer), "Smashes three matching goods off the shelves.");
}

// A price list with a key twice is refused as a whole (props then cost nothing, as without
// a list), and a missing one is reported; neither stops the game from coming up.
TEST(RewardAssetsTest, ABrokenOrMissingPriceListIsReported) {
  // Works on a copy of the assets, so the shared files stay whole. Both passes use the same copy,
  // and the damaged file is written first and removed in the second.
  AssetCopy assets;
  for (bool missing : {false, true}) {
    SCOPED_TRACE(missing ? "missing" : "duplicate key");
    const std::filesystem::path file = assets.Root() / "PropPrice.json";
    if (missing) {
      std::filesystem::remove(file);
    } else {
      std::ofstream(file) << R"([{"key": 2, "value": 100}, {"key": 2, "value": 5}])";
    }
    // Set up before the shell, so messages logged while the game comes up are captured.
    engine::LogCapture log;
    ShellApp shell(ShellApp::Options{{}, assets.Root()});
    auto* rewards = ShellApp::Arch().GetSystem<RewardSystem>();
    ASSERT_NE(rewards, nullptr);
    // The cost is neither 100 nor 5: with a duplicate key no entry is kept, not even the first.
    EXPECT_EQ(rewards->GetRewardCost(RewardType::hammer), 0);
    EXPECT_TRUE(log.Contains(missing ? "Load config failed: PropPrice" : "PropPrice: duplicate key",
                             missing ? engine::LogLevel::Warning : engine::LogLevel::Error));
    // Icons come from another asset and must not suffer from the bad price list.
    EXPECT_TRUE(rewards->GetRewardIcon(RewardType::coin).IsValid());
  }
}

class RewardCellTest : public RewardSystemTest {
 protected:
  void SetUp() override {
    RewardSystemTest::SetUp();
    // The cell is made from a template, which has to be registered before MakeCell asks for it.
    Tolvane::UI::RegisterRewardTemplates();
  }
  RewardItem* MakeCell() {
    engine::GameObject* o = engine::Templates::Instantiate(Tolvane::UI::RewardItemKey);
    return o ? o->GetComponent<RewardItem>() : nullptr;
  }
  static engine::Text* AmountOf(RewardItem* item) {
    return item->GetGameObject()->GetComponentInChildren<engine::Text>(true);
  }
};

TEST_F(RewardCellTest, ShowsTheRewardAndDoublesItsText) {
  RewardItem* item = MakeCell();
  ASSERT_NE(item, nullptr);
  item->Init(Reward{RewardType::hammer, 3}, 0.8f);
  engine::Text* amount = AmountOf(item);
  EXPECT_EQ(amount->GetText(), "x3");
  EXPECT_EQ(item->GetGameObject()->GetComponentInChildren<engine::Image>(true)->GetSprite(),
            rewards().GetRewardIcon(RewardType::hammer));
  EXPECT_EQ(item->GetTransform()->LocalScale(), engine::Vector3(0.8f, 0.8f, 0.8f));

  item->OnDouble();
  EXPECT_EQ(amount->GetText(), "x6");
  // Doubling changes only the text shown. The stored reward keeps its amount of 3, so a caller who
  // grants it must do the doubling itself.
  EXPECT_EQ(item->GetReward(), (Reward{RewardType::hammer, 3}));
  shell.App().RunSeconds(0.1f);
  // At 0.1 s the bounce is under way, so the text is clearly larger than at rest.
  EXPECT_GT(amount->GetTransform()->LocalScale().x, 1.2f);
  // Doubling again mid-bounce still settles back at rest.
  item->OnDouble();
  shell.App().RunSeconds(0.4f);
  // Exactly 1: a second bounce that took the enlarged scale as its resting size would leave the
  // text too big.
  EXPECT_EQ(amount->GetTransform()->LocalScale(), engine::Vector3(1, 1, 1));

  // Minutes keep their own form when doubled.
  item->Init(Reward{RewardType::infinite_stamina, 45}, 1);
  EXPECT_EQ(amount->GetText(), "45m");
  item->OnDouble();
  // The amount is doubled first and formatted afterwards: 45 becomes 90 minutes, which is written
  // as 1.5h.
  EXPECT_EQ(amount->GetText(), "1.5h");
}

TEST_F(RewardCellTest, NumberCountersCountWithTheirFormat) {
  engine::GameObject* o = engine::GameObject::CreateUI("Counter");
  auto* text = o->AddComponent<engine::Text>();
  TweenNumText num(text, 7);
  EXPECT_EQ(text->GetText(), "7");

  engine::Tween t = num.Do(0, 1500, 0.5f);
  shell.App().RunSeconds(0.25f);
  const float mid = num.Value();
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 1500);
  // 0.25 + 0.4 s is more than the 0.5 s duration, so the count has ended.
  shell.App().RunSeconds(0.4f);
  EXPECT_FALSE(t.IsActive());
  // Whole numbers reached by counting get a thousands separator.
  EXPECT_EQ(text->GetText(), "1,500");

  // Float arguments select two decimals for the text, also for a value that needs only one.
  num.Do(0.0f, 2.5f, 0.2f);
  shell.App().RunSeconds(0.3f);
  EXPECT_EQ(text->GetText(), "2.50");

  // A new count replaces the running one and goes on from where it stood.
  num.Do(100, 200, 1.0f);
  shell.App().RunSeconds(0.3f);
  const float reached = num.Value();
  // Without a start value the count begins at the current number, here somewhere between 100 and
  // 200.
  num.Do(50, 0.2f);
  shell.App().RunSeconds(0.05f);
  // Already lower after 0.05 s. If the old count towards 200 were still running, it would be
  // pulling the value up.
  EXPECT_LT(num.Value(), reached);
  shell.App().RunSeconds(0.3f);
  EXPECT_EQ(text->GetText(), "50");
  num.SetValue(12345);
  // A number set directly is written plainly, without the separator that counting adds.
  EXPECT_EQ(text->GetText(), "12345");
}

TEST_F(RewardCellTest, FractionCountersCountTheNumerator) {
  engine::GameObject* o = engine::GameObject::CreateUI("Fraction");
  auto* text = o->AddComponent<engine::Text>();
  TweenFractionText fraction(text, 0);
  // Until Set supplies a denominator, only the number is shown, with no slash.
  EXPECT_EQ(text->GetText(), "0");
  fraction.Set(3, 10);
  EXPECT_EQ(text->GetText(), "3/10");

  std::vector<std::string> shown;
  // Collects the text on each update of the returned tween, so the steps in between can be checked
  // and not just the result.
  fraction.Do(9, 0.5f).OnUpdate([&] { shown.push_back(text->GetText()); });
  shell.App().RunSeconds(0.6f);
  EXPECT_EQ(text->GetText(), "9/10");
  EXPECT_GT(shown.size(), 3u);
  // Only the numerator may move; the denominator from Set stays 10 in each text shown.
  for (const std::string& s : shown) EXPECT_EQ(s.substr(s.find('/')), "/10") << s;

  // Set stops a running count where it is.
  fraction.Do(0, 1.0f);
  shell.App().RunSeconds(0.1f);
  fraction.Set(5, 6);
  // Waits past the end of the stopped count, which would have written over 5/6 if it were still
  // alive.
  shell.App().RunSeconds(1.0f);
  EXPECT_EQ(text->GetText(), "5/6");
}

// A counter's text may go while it counts, and the counter may go first; neither is
// touched afterwards.
TEST_F(RewardCellTest, CountersOutliveOrPredeceaseTheirTexts) {
  engine::GameObject* o = engine::GameObject::CreateUI("Counter");
  auto* text = o->AddComponent<engine::Text>();
  TweenNumText num(text, 0);
  num.Do(0, 100, 1.0f);
  shell.App().RunSeconds(0.2f);
  // The text goes 0.2 s into a count of 1 s, so the wait that follows covers the updates that
  // would still have been due.
  engine::Destroy(o);
  shell.App().RunSeconds(1.0f);
  // Setting and counting remain allowed once the text is gone; they simply have nothing to write
  // to.
  num.SetValue(3);
  num.Do(5, 0.1f);
  shell.App().RunSeconds(0.2f);

  engine::GameObject* p = engine::GameObject::CreateUI("Fraction");
  auto* other = p->AddComponent<engine::Text>();
  {
    // Held by unique_ptr inside the block, so both counters are destroyed at its end while their
    // counts are still running on a living text.
    auto fraction = std::make_unique<TweenFractionText>(other, 0);
    fraction->Set(0, 4);
    fraction->Do(4, 1.0f);
    auto counter = std::make_unique<TweenNumText>(other, 0);
    counter->Do(0, 9, 1.0f);
    shell.App().RunSeconds(0.2f);
  }
  // Read after the counters are gone. Any later change would come from a tween that outlived its
  // counter.
  const std::string left = other->GetText();
  shell.App().RunSeconds(1.0f);
  EXPECT_EQ(other->GetText(), left);
}

}  // namespace
