// The level pop-ups' own parts: the pause panel's switches, the costs of leaving, the
// prop offer, the boost offer's icons and free-gift slots, and what the ads decide.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/reward.h"
#include "game/home/reward_system.h"
#include "game/home/stamina_system.h"
#include "game/level/ui_game.h"
#include "game/level/ui_game_entry.h"
#include "game/level/ui_exit_confirm.h"
#include "game/level/ui_game_services.h"
#include "game/level/ui_get_prop.h"
#include "game/level/ui_pause.h"
#include "game/level/ui_times_up.h"
#include "game/models/coin_model.h"
#include "game/models/in_game_power_model.h"
#include "game/models/settings_model.h"
#include "game/models/special_cargo_model.h"
#include "game/models/stamina_model.h"
#include "game/models/star_model.h"
#include "game/ui_framework/ui_look.h"
#include "tests/game/home/shell_app.h"

namespace {

using Fennix::UI::UIManager;
using shell_test::ShellApp;
using Tolvane::Reward::Reward;
using Tolvane::Reward::RewardType;
using namespace Tolvane::UI::UIPanel;

// Each test starts an app of its own, already inside a level, and drives the pop-ups by the path
// of their objects. Results are read back from three places: the texts and objects on screen, the
// panel objects, and the models behind them. Opening and closing take frames, so the tests settle
// the shell after such a step and before they look at its outcome.
class PanelWidgetsTest : public ::testing::Test {
 protected:
  // A fatal failure here makes the test framework skip the test body, so no test runs against an
  // app that never reached its level.
  void SetUp() override { ASSERT_TRUE(shell.LaunchToLevel()); }
  Tolvane::Models::SettingsModel& Settings() { return *ShellApp::Arch().GetModel<Tolvane::Models::SettingsModel>(); }
  bool Click(const std::string& path) { return shell.Driver().ClickWhenReady(path); }

  ShellApp shell;
};

// Each switch is on exactly while its setting is off, and flipping it writes the setting.
TEST_F(PanelWidgetsTest, ThePauseSwitchesAreTheSettingsTurnedAround) {
  // The values are mixed and written before the panel opens, so switches that copied their
  // settings, or ignored them, would fail: Sound is true and must read off, Music is false and
  // must read on.
  Settings().Sound.SetValue(true);
  Settings().Music.SetValue(false);
  Settings().Vibration.SetValue(true);
  ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
  ASSERT_TRUE(shell.Settle());
  UIPause* pause = shell.Panel<UIPause>();
  std::vector<engine::Toggle*> toggles = pause->Toggles();
  // The count has to hold before the switches are picked by index below, so this is an assertion
  // that ends the test.
  ASSERT_EQ(toggles.size(), 3u);
  EXPECT_FALSE(toggles[UIPause::SoundToggle]->IsOn());
  EXPECT_TRUE(toggles[UIPause::MusicToggle]->IsOn());
  EXPECT_FALSE(toggles[UIPause::VibrationToggle]->IsOn());
  EXPECT_EQ(shell.Driver().TextOf("UIPause/Window/Toggles/Sound/Label"), "Sound");
  EXPECT_EQ(shell.Driver().TextOf("UIPause/Window/Toggles/Vibration/Label"), "Vibration");

  // One click on each switch turns its setting over from the mixed start: Sound goes true to
  // false, Music false to true, Vibration true to false.
  for (const char* name : {"Sound", "Music", "Vibration"})
    ASSERT_TRUE(shell.Driver().Click(std::string("UIPause/Window/Toggles/") + name)) << shell.Driver().LastError();
  EXPECT_FALSE(Settings().Sound.Value());
  EXPECT_TRUE(Settings().Music.Value());
  EXPECT_FALSE(Settings().Vibration.Value());
  EXPECT_TRUE(toggles[UIPause::SoundToggle]->IsOn());
}

// A pause panel given fewer switch pictures than switches says so and still has all
// three switches, the ones without a picture reading by their labels.
TEST_F(PanelWidgetsTest, APauseWithTooFewSwitchPicturesStillHasThreeWorkingSwitches) {
  const std::vector<engine::Sprite> pictures = {Tolvane::UI::Look::Icon("star"), Tolvane::UI::Look::Icon("coin")};
  // Both pictures must be real ones, or the warnings counted below could not be put down to the
  // number of pictures given.
  ASSERT_TRUE(pictures[0].IsValid() && pictures[1].IsValid());
  for (size_t given : {size_t{0}, size_t{2}}) {
    SCOPED_TRACE(std::to_string(given) + " pictures");
    // The capture is made anew in each pass, so the warnings of the first pass are not counted in
    // the second.
    engine::LogCapture log;
    UIPause* pause = nullptr;
    engine::GameObject* root = nullptr;
    {
      // The parts are handed over while the scope is still open, and the log and the switches are
      // looked at only after it has closed. The root is declared outside the block because the
      // checks and the clean-up still need it.
      engine::World::ConstructionScope scope;
      root = engine::GameObject::CreateUI("LonePause");
      engine::GameObject* content = engine::GameObject::CreateUI("Toggles", root->GetTransform());
      pause = root->AddComponent<UIPause>();
      UIPause::Parts parts;
      parts.toggleTemplate = "UI/Widgets/PauseToggle";
      parts.toggleContent = content->GetTransform();
      // Copies the first pictures only: none in the first pass, star and coin in the second. The
      // cast is there because iterator offsets are signed.
      parts.toggleSprites.assign(pictures.begin(), pictures.begin() + static_cast<std::ptrdiff_t>(given));
      pause->SetParts(parts);
    }
    // One warning for each switch left without a picture: 3 - 0 = 3 in the first pass, 3 - 2 = 1
    // in the second, where only switch 2 is named.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<int>(3 - given));
    for (size_t i = given; i < 3; ++i)
      EXPECT_TRUE(log.Contains("UIPause: no sprite for switch " + std::to_string(i), engine::LogLevel::Warning)) << i;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    const std::vector<engine::Toggle*> toggles = pause->Toggles();
    ASSERT_EQ(toggles.size(), 3u);
    const char* names[] = {"Sound", "Music", "Vibration"};
    // Pointers to members, in the same order as the names above, let one loop reach three
    // different settings; the two lists and the panel's switch order must stay in step.
    engine::BindableProperty<bool> Tolvane::Models::SettingsModel::*settings[] = {
        &Tolvane::Models::SettingsModel::Sound, &Tolvane::Models::SettingsModel::Music,
        &Tolvane::Models::SettingsModel::Vibration};
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(names[i]);
      ASSERT_NE(toggles[i], nullptr);
      engine::GameObject* item = toggles[i]->GetGameObject();
      EXPECT_EQ(item->GetName(), names[i]);
      // The picture is found by position, as the first child of the switch, while the label is
      // found by name. A switch without a sprite keeps its image component, but disabled: with two
      // pictures given, only switch 2 has it off.
      auto* picture = item->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<engine::Image>();
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->IsEnabled(), i < given);
      auto* label = item->GetTransform()->Find("Label")->GetGameObject()->GetComponent<engine::Text>();
      EXPECT_FALSE(label->GetText().empty());
      // Switched on, its setting goes off; switched off, it comes back.
      auto& setting = Settings().*settings[i];
      // Starting from true means that the false read next can only come from the switch. The pair
      // of flips also leaves the setting true again at the end.
      setting.SetValue(true);
      toggles[i]->SetIsOn(true);
      EXPECT_FALSE(setting.Value());
      toggles[i]->SetIsOn(false);
      EXPECT_TRUE(setting.Value());
    }
    // The panel is taken down and a frame is run before the next pass builds another one under the
    // same name.
    engine::Destroy(root);
    shell.App().Step();
  }
}

// Leaving shows each cost with its count; a cost of nothing is not shown.
TEST_F(PanelWidgetsTest, TheExitConfirmationShowsTheSpecialGoodsCollected) {
  // The counts are put straight into the models before the pop-up opens. One above zero and one at
  // zero let a single opening check both the cost that is shown and the one that is left out.
  ShellApp::Arch().GetModel<Tolvane::Models::SpecialCargoModel>()->InGameSpecialCargo.SetValue(3);
  ShellApp::Arch().GetModel<Tolvane::Models::StarModel>()->InGameStarCount.SetValue(0);
  ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
  ASSERT_TRUE(Click("UIPause/Window/BtnBackMenu"));
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIExitConfirm>());
  ASSERT_NE(shell.Driver().Find("UIExitConfirm/Window/Costs/Key"), nullptr);
  EXPECT_EQ(shell.Driver().TextOf("UIExitConfirm/Window/Costs/Key/Count"), "3");
  EXPECT_EQ(shell.Driver().TextOf("UIExitConfirm/Window/Costs/Stamina/Count"), "1");
  // A null result means that there is no object at that path, which is stricter than a star cost
  // showing 0.
  EXPECT_EQ(shell.Driver().Find("UIExitConfirm/Window/Costs/Star"), nullptr);
}

// The prop offer tells whoever opened it, once and only after it has closed, whether the
// prop was obtained; closing it without buying is a no.
TEST_F(PanelWidgetsTest, ThePropOfferReportsAfterItHasClosed) {
  // A list is kept instead of a flag, so a second report would show up as a second entry.
  std::vector<bool> heard;
  bool closedWhenHeard = false;
  shell.UI()->ShowUI<UIGetProp>([&](UIGetProp* p) {
    p->Init(Reward{RewardType::magic_bar, 1}, [&](bool got) {
      heard.push_back(got);
      // Whether the panel is still showing has to be read inside the callback, since by the time
      // the test looks again it is closed in either case.
      closedWhenHeard = !shell.Panel<UIGetProp>()->IsShow();
    });
  });
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(shell.Driver().TextOf("UIGetProp/Window/Title/Text"), "Magic Bar");
  EXPECT_EQ(shell.Driver().TextOf("UIGetProp/Window/Reward/Amount"), "x1");
  EXPECT_TRUE(heard.empty());
  ASSERT_TRUE(Click("UIGetProp/Window/BtnClose"));
  // The click only begins the closing; the answer is due once the shell has settled, so nothing
  // may have been heard yet.
  EXPECT_TRUE(heard.empty()) << "heard before the panel closed";
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_TRUE(closedWhenHeard);

  // Shown again with a new listener: only that one hears, once.
  std::vector<bool> second;
  // This round is closed with the back key instead of the button, which must count as a no as
  // well.
  shell.UI()->ShowUI<UIGetProp>([&](UIGetProp* p) { p->Init(Reward{RewardType::hammer, 1}, [&](bool got) { second.push_back(got); }); });
  ASSERT_TRUE(shell.Settle());
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(heard.size(), 1u);
  EXPECT_EQ(second, std::vector<bool>{false});
}

// A prop is sold for its price: short of it, the toast and nothing else; with enough
// coins they are paid, the prop is granted and the panel closes with success.
TEST_F(PanelWidgetsTest, APropIsSoldForItsPrice) {
  auto* coins = ShellApp::Arch().GetModel<Tolvane::Models::CoinModel>();
  auto* power = ShellApp::Arch().GetModel<Tolvane::Models::InGamePowerModel>();
  // The price is asked for, not written down, so the test goes on working when prices change. It
  // must be above zero, or there would be no amount that falls short.
  const int price = Tolvane::UI::PanelCalls::GetRewardCost(RewardType::hammer);
  ASSERT_GT(price, 0);
  const int hammers = power->HammerCount.Value();
  std::vector<bool> heard;
  // One coin short is the nearest case that must be refused.
  coins->Coin.SetValue(price - 1);
  shell.UI()->ShowUI<UIGetProp>([&](UIGetProp* p) { p->Init(Reward{RewardType::hammer, 1}, [&](bool got) { heard.push_back(got); }); });
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(shell.Driver().TextOf("UIGetProp/Window/BtnBuy/Cost"), std::to_string(price));
  ASSERT_TRUE(Click("UIGetProp/Window/BtnBuy"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(ShellApp::ToastText(), "Not enough coins!");
  EXPECT_EQ(coins->Coin.Value(), price - 1);
  EXPECT_EQ(power->HammerCount.Value(), hammers);
  EXPECT_TRUE(shell.IsCurrent<UIGetProp>());

  // The panel is still open after the refusal, so the same button is tried again. The 20 coins on
  // top must be left over, which tells paying the price from emptying the purse.
  coins->Coin.SetValue(price + 20);
  ASSERT_TRUE(Click("UIGetProp/Window/BtnBuy"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(coins->Coin.Value(), 20);
  EXPECT_EQ(power->HammerCount.Value(), hammers + 1);
  EXPECT_FALSE(shell.IsCurrent<UIGetProp>());
  // Exactly one yes also shows that the refused attempt reported nothing to the listener.
  EXPECT_EQ(heard, std::vector<bool>{true});
}

// Both stamina icons are looked up before and after the change, because one must take the place of
// the other. The slot lookup is then tried with three boosts that have a slot and two rewards that
// have none.
TEST_F(PanelWidgetsTest, TheBoostOfferShowsInfiniteLivesAndKnowsWhereEachFreeBoostGoes) {
  auto* stamina = ShellApp::Arch().GetModel<Tolvane::Models::StaminaModel>();
  shell.UI()->ShowUI<UIGameEntry>();
  ASSERT_TRUE(shell.Settle());
  UIGameEntry* entry = shell.Panel<UIGameEntry>();
  EXPECT_NE(shell.Driver().Find("UIGameEntry/Window/BtnStart/Stamina"), nullptr);
  EXPECT_EQ(shell.Driver().Find("UIGameEntry/Window/BtnStart/InfiniteStamina"), nullptr);

  // Infinite lives for a while: the icon follows within a second.
  stamina->StaminaInfiniteTicks.SetValue(engine::Clock::Now().Ticks() + 600'000'000);
  // Slightly more than the second allowed; the end written above is an absolute time and must
  // still lie ahead when this run is over.
  shell.App().RunSeconds(1.1f);
  EXPECT_EQ(shell.Driver().Find("UIGameEntry/Window/BtnStart/Stamina"), nullptr);
  EXPECT_NE(shell.Driver().Find("UIGameEntry/Window/BtnStart/InfiniteStamina"), nullptr);

  const struct {
    RewardType type;
    const char* slot;
  } slots[] = {{RewardType::start_cart, "Prop0"}, {RewardType::start_more_time, "Prop1"},
               {RewardType::start_double_star, "Prop2"}};
  for (const auto& s : slots) {
    engine::Transform* target = entry->FreeGiftTarget(static_cast<int>(s.type));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->GetGameObject()->GetName(), s.slot);
  }
  // The capture starts after the lookups that succeed, so the count covers just the two misses,
  // each of which gives null and logs one error.
  engine::LogCapture log;
  EXPECT_EQ(entry->FreeGiftTarget(static_cast<int>(RewardType::hammer)), nullptr);
  EXPECT_EQ(entry->FreeGiftTarget(static_cast<int>(RewardType::infinite_stamina)), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// A rewarded ad that brings no reward changes nothing: the offer stays, the time-up
// panel stays and the level stays lost.
TEST_F(PanelWidgetsTest, AnAdWithoutRewardChangesNothing) {
  shell.UI()->ShowUI<UIGameEntry>();
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(Click("UIGameEntry/Window/BtnFreeGift"));
  // The result of the ad is handed to the panel directly, with false for no reward.
  shell.Panel<UIGameEntry>()->OnADFinished(false);
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGameEntry>());
  // The offer is closed first, so that the time-up panel can be the current one.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());

  // Ends the level at once, without playing its clock down.
  ShellApp::Game().GameTimesUp();
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UITimesUp>());
  ASSERT_TRUE(Click("UITimesUp/Window/BtnAddTime"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UITimesUp>());
  EXPECT_EQ(ShellApp::Game().GameState(), Tolvane::Models::GameState::Lose);
}

// Needs no running app, so it does without the fixture. The prefix brings its own underscore:
// "normal_" and "pause" give "normal_pause", while the daily challenge shortens to "daily_".
TEST(PanelSourcesTest, RestartAndAdSourcesNameTheMode) {
  using Tolvane::Models::GameMode;
  EXPECT_EQ(Tolvane::UI::PanelCalls::SourcePrefix(GameMode::Normal) + "pause", "normal_pause");
  EXPECT_EQ(Tolvane::UI::PanelCalls::SourcePrefix(GameMode::DailyChallenge) + "no_place", "daily_no_place");
  const struct {
    RewardType type;
    const char* name;
  } names[] = {{RewardType::hammer, "hammer"},         {RewardType::magic_bar, "magic_bar"},
               {RewardType::shuffle, "shuffle"},       {RewardType::freeze, "freeze"},
               {RewardType::start_cart, "start_cart"}, {RewardType::start_more_time, "start_more_time"},
               {RewardType::start_double_star, "start_double_star"}};
  for (const auto& n : names) EXPECT_EQ(Tolvane::Reward::RewardSystem::TypeName(n.type), n.name);
}

}  // namespace
