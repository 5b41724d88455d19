// The win panels played by clicks: what a win books and when, where next leads (straight
// into level 2, the level chest, the menu), the meters, the celebration's skip, the
// double-star flow and the daily-challenge win.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/home/ui_cloud_loading.h"
#include "game/home/ui_main.h"
#include "game/level/cheer_anim.h"
#include "game/level/game_save.h"
#include "game/level/game_system.h"
#include "game/level/level_events.h"
#include "game/level/ui_game.h"
#include "game/level/ui_rewards.h"
#include "game/level/ui_win.h"
#include "game/level/ui_win_daily_challenge.h"
#include "game/level/win_panel_templates.h"
#include "game/level/win_widgets.h"
#include "game/models/coin_model.h"
#include "game/models/level_model.h"
#include "game/models/piggy_bank_model.h"
#include "game/models/special_cargo_model.h"
#include "game/models/star_model.h"
#include "game/models/start_power_model.h"
#include "tests/game/home/shell_app.h"

namespace {

using shell_test::ShellApp;
using Tolvane::Models::GameMode;
using Tolvane::Models::GameState;
using Tolvane::UI::UIComponent::CheerAnim;
using namespace Tolvane::UI::UIPanel;

template <class M>
M& Model() {
  // The pointer is dereferenced without a check, so this is only for models the architecture has
  // registered.
  return *ShellApp::Arch().GetModel<M>();
}

class WinPanelTest : public ::testing::Test {
 protected:
  // The app is not launched here: each test that needs a screen brings it up itself. Both
  // subscriptions are therefore in place before the launch, and boards or panels that appear
  // during it are counted too. That is why the tests compare board and cloud counts with a value
  // noted earlier instead of with zero.
  void SetUp() override {
    Tolvane::UI::RegisterWinPanelTemplates();
    UIMain::EntryCase = UIMainEntryCase::None;
    built_ = ShellApp::Arch().RegisterEvent<Tolvane::Game::OnBoardBuiltEvent>(
        [this](const Tolvane::Game::OnBoardBuiltEvent&) { ++boardsBuilt_; });
    // The cast picks out the two panels of interest from all that are shown. The counters see a
    // panel that came and went between two checks, which looking at the current panel would miss.
    shown_ = Fennix::UI::UIManager::OnShow().Add([this](Fennix::UI::Panels::AbstractUIPanel* panel) {
      if (dynamic_cast<UICloudLoading*>(panel)) ++cloudCovers_;
      if (dynamic_cast<UIRewards*>(panel)) ++rewardPanels_;
    });
  }

  // The in-level screen with level `level` up.
  void PlayingLevel(int level) {
    // Only the first call in a test launches the app. Later calls, as in the tests that loop over
    // cases, start the level from wherever the previous round ended, usually the menu.
    if (!shell.Current()) {
      ASSERT_TRUE(shell.LaunchToLevel());
    }
    // The level number has to be set before the start, since the start takes the level from the
    // model.
    ShellApp::Level().CurrentLevel.SetValue(level);
    ShellApp::Game().ClearAllAndStartCurrentLevel();
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(shell.IsCurrent<UIGame>());
    ASSERT_EQ(ShellApp::Game().GameState(), GameState::Play);
  }

  // Wins the level as the debug panel does, and runs until the win panel has started.
  template <class Panel>
  Panel* WinAndShow() {
    // The win runs as a task that nobody waits for; stepping the app is what moves it forward. The
    // panel is looked up again on every step because it may not exist yet, or may be a cached one
    // that is not showing. On return the celebration is still playing, so callers can see what was
    // booked before it ends.
    ShellApp::Game().GameWin().Forget();
    Panel* panel = nullptr;
    shell.App().RunUntil(
        [&] {
          panel = shell.Panel<Panel>();
          return panel && panel->IsShow();
        },
        300);
    return panel;
  }

  // Runs until the win panel takes clicks.
  template <class Panel>
  bool Interactive() {
    // IsCurrent comes first in the condition, so Current() is only dereferenced when a panel of
    // the right type is there. The limit is twice that of WinAndShow because the whole celebration
    // has to play out. Settling afterwards lets the counting texts reach their final values.
    return shell.App().RunUntil([&] { return shell.IsCurrent<Panel>() && shell.Current()->CanInteract(); }, 600) &&
           shell.Settle();
  }

  std::string Text(const std::string& path) { return shell.Driver().TextOf(path); }
  bool Click(const std::string& path) { return shell.Driver().ClickWhenReady(path); }

  ShellApp shell;
  engine::LogCapture log;
  int boardsBuilt_ = 0;
  int cloudCovers_ = 0;
  int rewardPanels_ = 0;

 private:
  // Declared last and so destroyed first, before the counters and the shell that their callbacks
  // depend on.
  engine::Subscription built_;
  engine::Subscription shown_;
};

TEST_F(WinPanelTest, TheWholeWinIsStoredBeforeTheCelebrationPlays) {
  // Level 7 is an ordinary win: it is neither level 1, which leads straight on, nor a fifth level
  // with its chest.
  PlayingLevel(7);
  const int clouds = cloudCovers_;
  // Every balance starts at a known value, so each stored sum can be followed: 100 + 50 coins, 300
  // + 7 * 2 stars with the double-star boost, 1000 + 200 for the piggy bank, and 3 + 2 cargo.
  Model<Tolvane::Models::CoinModel>().Coin.SetValue(100);
  Model<Tolvane::Models::StarModel>().StarCount.SetValue(300);
  Model<Tolvane::Models::StarModel>().InGameStarCount.SetValue(7);
  Model<Tolvane::Models::StartPowerModel>().IsStartWithDoubleStar.SetValue(true);
  Model<Tolvane::Models::PiggyBankModel>().PiggyBankProgress.SetValue(1000);
  Model<Tolvane::Models::SpecialCargoModel>().SpecialCargoCount.SetValue(3);
  Model<Tolvane::Models::SpecialCargoModel>().InGameSpecialCargo.SetValue(2);

  UIWin* win = WinAndShow<UIWin>();
  ASSERT_NE(win, nullptr);
  auto* cheer = win->GetGameObject()->GetComponentInChildren<CheerAnim>(true);
  ASSERT_NE(cheer, nullptr);
  // Together these two checks place the moment: the cheer has not come yet and the panel is not
  // fully faded in. Everything read from the prefs below was therefore stored before the player
  // could see or skip anything.
  EXPECT_FALSE(cheer->CanSkip());
  EXPECT_LT(win->CanvasGroup()->Alpha(), 1.0f);

  auto& prefs = ShellApp::Prefs();
  // The stored values are read and not the models, because a player who quits during the
  // celebration keeps only what has been saved.
  EXPECT_EQ(prefs.GetInt("Coin", 0), 150);
  EXPECT_EQ(prefs.GetInt("StarCount", 0), 314);
  EXPECT_EQ(prefs.GetInt("PiggyBankProgress", 0), 1200);
  EXPECT_EQ(prefs.GetInt("SpecialCargoCount", 0), 5);
  EXPECT_EQ(prefs.GetInt("Level", 0), 8);
  // Already includes the boost, 7 * 2 = 14. The ad offer doubles this figure again, which gives
  // the 28 on the button.
  EXPECT_EQ(win->StarCountOnWin(), 14);

  ASSERT_TRUE(Interactive<UIWin>());
  EXPECT_EQ(Text("UIWin/Content/Star/Text"), "14");
  EXPECT_EQ(Text("UIWin/Content/Coin/Text"), "50");
  EXPECT_EQ(Text("UIWin/Content/BtnDouble/OriginalStar"), "14");
  EXPECT_EQ(Text("UIWin/Content/BtnDouble/DoubleStar"), "28");
  // Nothing is booked twice while the panel waits.
  EXPECT_EQ(Model<Tolvane::Models::CoinModel>().Coin.Value(), 150);
  EXPECT_EQ(Model<Tolvane::Models::StarModel>().StarCount.Value(), 314);

  // The back key does nothing here.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIWin>());
  // Level and cloud count are unchanged, so the back key has neither booked another win nor begun
  // the way back to the menu.
  EXPECT_EQ(ShellApp::Level().CurrentLevel.Value(), 8);
  EXPECT_EQ(cloudCovers_, clouds);
}

// Level 1 is won by its last match; its next goes straight into level 2 on the same
// in-level screen. Level 2's win (on the cached panel) returns to the menu.
TEST_F(WinPanelTest, LevelOneLeadsStraightIntoLevelTwoAndLevelTwoBackToTheMenu) {
  ASSERT_TRUE(shell.LaunchToLevel());
  // A board one move from its end: the first box holds 4, 4 and the second box the third 4.
  // Dragging box 1, slot 0 onto box 0, slot 2 completes the three, and since nothing else is left
  // the level is won through real play and not through GameWin.
  Tolvane::Models::GameSave save;
  save.gameMode = GameMode::Normal;
  save.level = 1;
  save.date = engine::Clock::Today();
  Tolvane::Models::NormalBoxData top;
  top.initY = 1.3f;
  top.layers = {{4, 4, -1}};
  Tolvane::Models::NormalBoxData middle;
  middle.initY = 0;
  middle.layers = {{4, -1, -1}};
  save.normalBoxDatas = {top, middle};
  ShellApp::Game().StartSave(save);
  shell.App().Step();
  ShellApp::Level().CurrentLevel.SetValue(1);
  shell.DragCell(1, 0, 0, 2);
  // Checked right after the drag, so the win state is set by the last match itself and does not
  // wait for the panel.
  ASSERT_EQ(ShellApp::Game().GameState(), GameState::Win);
  ASSERT_TRUE(Interactive<UIWin>());
  EXPECT_EQ(ShellApp::Level().CurrentLevel.Value(), 2);
  EXPECT_EQ(Text("UIWin/Content/LevelChest/Bar/Text"), "1/5");

  // Noted just before the click, so the differences below belong to the next button alone.
  const int built = boardsBuilt_;
  const int clouds = cloudCovers_;
  ASSERT_TRUE(Click("UIWin/Content/BtnNext"));
  // A second next while the first one runs changes nothing.
  shell.Panel<UIWin>()->OnNextClick();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_FALSE(shell.Panel<UIWin>()->IsShow());
  // One new board and no more. The second OnNextClick was called directly and not through a click,
  // so the panel itself has to ignore it while the first is running.
  EXPECT_EQ(boardsBuilt_, built + 1);
  EXPECT_EQ(ShellApp::Game().GameState(), GameState::Play);
  EXPECT_EQ(Text("UIGame/Safe/Top/Level/Text"), "Lv.2");
  // Level 2 comes up with no cloud cover, and the menu panel is never created on the way.
  EXPECT_EQ(cloudCovers_, clouds);
  EXPECT_EQ(shell.Panel<UIMain>(), nullptr);
  EXPECT_EQ(rewardPanels_, 0);

  // The same panel again: every value is set anew.
  UIWin* again = WinAndShow<UIWin>();
  ASSERT_NE(again, nullptr);
  ASSERT_TRUE(Interactive<UIWin>());
  // The chest bar moves on from 1/5 to 2/5 on the reused panel, so its values come from the
  // current win and not from the last showing.
  EXPECT_EQ(Text("UIWin/Content/LevelChest/Bar/Text"), "2/5");
  EXPECT_EQ(Text("UIWin/Content/Coin/Text"), "50");
  ASSERT_TRUE(Click("UIWin/Content/BtnNext"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::NormalGameWin);
  EXPECT_EQ(ShellApp::Level().CurrentLevel.Value(), 3);
  // The way back to the menu goes under the cloud exactly once. After it the win panel no longer
  // exists, unlike the step into level 2, which only hid it.
  EXPECT_EQ(cloudCovers_, clouds + 1);
  EXPECT_EQ(shell.Panel<UIWin>(), nullptr);
  EXPECT_EQ(rewardPanels_, 0);
}

// The level-chest row before and after the win, and the chest every fifth level.
TEST_F(WinPanelTest, TheLevelChestRowAndTheChestOfEveryFifthLevel) {
  struct Case {
    int level;
    const char* before;
    const char* after;
    bool chest;
  };
  // The bar starts at (level - 1) % 5 and ends one higher. Level 5 goes from 4 to 5 and opens the
  // chest; level 6 starts again at 5 % 5 = 0. Full is shown as 5/5, never as 0/5, and the chest
  // falls due exactly then.
  const Case cases[] = {{1, "0/5", "1/5", false},
                        {4, "3/5", "4/5", false},
                        {5, "4/5", "5/5", true},
                        {6, "0/5", "1/5", false},
                        {10, "4/5", "5/5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    PlayingLevel(c.level);
    UIWin* win = WinAndShow<UIWin>();
    ASSERT_NE(win, nullptr);
    // The old count is still on the bar while the celebration plays, although the level is already
    // booked. Whether the chest is due is known at this point too.
    EXPECT_EQ(Text("UIWin/Content/LevelChest/Bar/Text"), c.before);
    EXPECT_EQ(win->LevelChestFull(), c.chest);
    ASSERT_TRUE(Interactive<UIWin>());
    EXPECT_EQ(Text("UIWin/Content/LevelChest/Bar/Text"), c.after);

    // Taken after the win has been booked, so the coins of the win itself do not count as a change
    // caused by the next button.
    const int rewardPanels = rewardPanels_;
    const int coins = Model<Tolvane::Models::CoinModel>().Coin.Value();
    ASSERT_TRUE(Click("UIWin/Content/BtnNext"));
    ASSERT_TRUE(shell.Settle());
    if (c.chest) {
      ASSERT_TRUE(shell.IsCurrent<UIRewards>());
      auto* rewards = shell.Panel<UIRewards>();
      EXPECT_EQ(rewards->GetChestType(), ChestType::LevelChest);
      EXPECT_EQ(rewards->Rewards().size(), 1u);
      // Finding the button is not enough: it also has to be active for the chest to offer its
      // double.
      engine::Transform* twice = rewards->GetTransform()->Find("Btns/BtnDouble");
      ASSERT_NE(twice, nullptr);
      EXPECT_TRUE(twice->GetGameObject()->ActiveSelf());
      EXPECT_EQ(shell.Panel<UIMain>(), nullptr) << "the menu waits for the chest";
      ASSERT_TRUE(Click("UIRewards/Btns/BtnClose"));
      ASSERT_TRUE(shell.Settle());
    }
    EXPECT_EQ(rewardPanels_, rewardPanels + (c.chest ? 1 : 0));
    // Level 1 is the one case that goes on to the next level's screen; every other row ends in the
    // menu.
    if (c.level == 1) {
      EXPECT_TRUE(shell.IsCurrent<UIGame>());
    } else {
      EXPECT_TRUE(shell.IsCurrent<UIMain>());
      EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::NormalGameWin);
    }
    // A chest grants a reward of its own, so the coin count is only held to stay the same where
    // none opens.
    if (!c.chest) {
      EXPECT_EQ(Model<Tolvane::Models::CoinModel>().Coin.Value(), coins);
    }
  }
}

TEST_F(WinPanelTest, ThePiggyRowFillsUpToTheBanksCapacity) {
  struct Case {
    int before;
    const char* shownBefore;
    const char* shownAfter;
    int saved;
    bool full;
  };
  // Each win adds 200, capped at 3000: 2900 + 200 would be 3100 and is stored as 3000. A bank that
  // is already full stays as it is.
  const Case cases[] = {{1000, "1000/3000", "1200/3000", 1200, false},
                        {2900, "2900/3000", "3000/3000", 3000, true},
                        {3000, "3000/3000", "3000/3000", 3000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    PlayingLevel(7);
    Model<Tolvane::Models::PiggyBankModel>().PiggyBankProgress.SetValue(c.before);
    ASSERT_NE(WinAndShow<UIWin>(), nullptr);
    EXPECT_EQ(Text("UIWin/Content/PiggyBank/Bar/Text"), c.shownBefore);
    // The model has its final value while the bar still shows the old one; the bar only catches up
    // during the celebration.
    EXPECT_EQ(Model<Tolvane::Models::PiggyBankModel>().PiggyBankProgress.Value(), c.saved);
    ASSERT_TRUE(Interactive<UIWin>());
    EXPECT_EQ(Text("UIWin/Content/PiggyBank/Bar/Text"), c.shownAfter);
    engine::Transform* mark = shell.Panel<UIWin>()->GetTransform()->Find("Content/PiggyBank/Bar/Full");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetGameObject()->ActiveSelf(), c.full);
    ASSERT_TRUE(Click("UIWin/Content/BtnNext"));
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(shell.IsCurrent<UIMain>());
  }
}

// A tap before the cheer leaves the celebration running; a tap after it ends it at once.
TEST_F(WinPanelTest, TheCelebrationIsSkippedOnlyAfterTheCheer) {
  PlayingLevel(7);
  UIWin* win = WinAndShow<UIWin>();
  ASSERT_NE(win, nullptr);
  auto* cheer = win->GetGameObject()->GetComponentInChildren<CheerAnim>(true);
  const engine::Vector2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};

  // The tap is placed early on purpose and followed by another 0.2 seconds, so that a wrongly
  // accepted skip would have time to show.
  shell.App().RunSeconds(0.2f);
  ASSERT_FALSE(cheer->CanSkip());
  shell.Driver().ClickAt(centre);
  shell.App().RunSeconds(0.2f);
  EXPECT_FALSE(win->CanInteract());
  // Still on screen: a skip would have jumped it to its faded end.
  auto* cheerGroup = cheer->GetGameObject()->GetComponent<engine::CanvasGroup>();
  EXPECT_FLOAT_EQ(cheerGroup->Alpha(), 1.0f);

  ASSERT_TRUE(shell.App().RunUntil([&] { return cheer->CanSkip(); }, 300));
  EXPECT_FALSE(win->CanInteract());
  // Left alone, the celebration would run on for well over two seconds.
  shell.Driver().ClickAt(centre);
  // The short limit is the proof: 30 here against the 600 Interactive allows, so the panel can
  // only take clicks in time if the tap really ended the celebration.
  EXPECT_TRUE(shell.App().RunUntil([&] { return win->CanInteract(); }, 30));
}

// Without an ad service the double button does nothing; an earned ad books the stars
// once more and goes on without another tap; a failed one changes nothing.
TEST_F(WinPanelTest, TheDoubleStarFlow) {
  PlayingLevel(7);
  // Starting from zero makes the total equal to what this win gives: 7 * 2 = 14 at first, and 28
  // after a successful ad.
  Model<Tolvane::Models::StarModel>().StarCount.SetValue(0);
  Model<Tolvane::Models::StarModel>().InGameStarCount.SetValue(7);
  Model<Tolvane::Models::StartPowerModel>().IsStartWithDoubleStar.SetValue(true);
  UIWin* win = WinAndShow<UIWin>();
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(Interactive<UIWin>());
  auto& stars = Model<Tolvane::Models::StarModel>().StarCount;
  ASSERT_EQ(stars.Value(), 14);

  ASSERT_TRUE(Click("UIWin/Content/BtnDouble"));
  ASSERT_TRUE(shell.Settle());
  // A failed ad must leave the panel open and usable, since the success reported next goes to the
  // same panel.
  win->OnDoubleAdFinish(false);
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIWin>());
  EXPECT_EQ(stars.Value(), 14);

  win->OnDoubleAdFinish(true);
  // Booked within the call, before any animation. The ad adds the win's 14 once more; it does not
  // double the player's whole total, which only looks the same here because the count began at 0.
  EXPECT_EQ(stars.Value(), 28);
  // A second report of the same ad books nothing more.
  win->OnDoubleAdFinish(true);
  EXPECT_EQ(stars.Value(), 28);
  EXPECT_GT(Fennix::UI::UIManager::LockCount(), 0);
  // The star count climbs towards 28 while the flow goes on.
  shell.App().RunSeconds(0.1f);
  // A reading taken during the climb, so only its range is fixed: already above 14 and not beyond
  // 28.
  const int shown = std::stoi(Text("UIWin/Content/Star/Text"));
  EXPECT_GT(shown, 14);
  EXPECT_LE(shown, 28);
  // No click on next follows, so reaching the menu shows that the flow carries on by itself. Level
  // 8 at the end means the level was still booked only once.
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::NormalGameWin);
  EXPECT_EQ(stars.Value(), 28);
  EXPECT_EQ(ShellApp::Level().CurrentLevel.Value(), 8);
}

// A daily win books coins and the piggy share only, and returns to the daily tab.
TEST_F(WinPanelTest, ADailyChallengeWinBooksCoinsAndPiggyOnlyAndReturnsToTheDailyTab) {
  // Starting from a normal level gives a level number that the daily win could wrongly raise; it
  // has to read 7 afterwards.
  PlayingLevel(7);
  ShellApp::Game().StartDate(engine::Clock::Today());
  ASSERT_TRUE(shell.Settle());
  ASSERT_EQ(ShellApp::Game().GameMode(), GameMode::DailyChallenge);
  Model<Tolvane::Models::CoinModel>().Coin.SetValue(10);
  Model<Tolvane::Models::PiggyBankModel>().PiggyBankProgress.SetValue(500);
  // Six stars are collected on purpose. The total staying the same then shows that a daily win
  // leaves them out, and not that there were none.
  Model<Tolvane::Models::StarModel>().InGameStarCount.SetValue(6);
  const int stars = Model<Tolvane::Models::StarModel>().StarCount.Value();

  UIWinDailyChallenge* win = WinAndShow<UIWinDailyChallenge>();
  ASSERT_NE(win, nullptr);
  // 10 + 50 coins and 500 + 200 for the piggy bank, the same shares as a normal win, and again
  // booked before the panel takes clicks.
  EXPECT_EQ(Model<Tolvane::Models::CoinModel>().Coin.Value(), 60);
  EXPECT_EQ(Model<Tolvane::Models::PiggyBankModel>().PiggyBankProgress.Value(), 700);
  ASSERT_TRUE(Interactive<UIWinDailyChallenge>());
  EXPECT_EQ(Model<Tolvane::Models::StarModel>().StarCount.Value(), stars);
  EXPECT_EQ(ShellApp::Level().CurrentLevel.Value(), 7);
  EXPECT_EQ(Text("UIWinDailyChallenge/Panel/PiggyBank/Bar/Text"), "700/3000");
  EXPECT_FALSE(win->DailyChallengeChestFull());
  // Without the daily-challenge rules there is no month chest to show.
  EXPECT_FALSE(win->GetTransform()->Find("Panel/DailyChest/Bar")->GetGameObject()->ActiveSelf());

  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIWinDailyChallenge>());

  ASSERT_TRUE(Click("UIWinDailyChallenge/Panel/BtnNext"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  // The entry case is what sends the menu to the daily tab, so it has to differ from the one a
  // normal win leaves.
  EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::DailyChallenge);
  EXPECT_EQ(rewardPanels_, 0);
  EXPECT_EQ(Model<Tolvane::Models::CoinModel>().Coin.Value(), 60);
}

}  // namespace

namespace {

// The widget is built by hand without launching a screen, so nothing but its own methods moves it
// while the app is stepped.
TEST_F(WinPanelTest, TheCoinAreaPopsInCountingAndPopsOut) {
  engine::GameObject* area = engine::GameObject::CreateUI("CoinArea");
  engine::GameObject* label = engine::GameObject::CreateUI("Text", area->GetTransform());
  auto* text = label->AddComponent<engine::Text>();
  auto* coins = area->AddComponent<Tolvane::UI::UIComponent::UIWin::CoinArea>();

  // An old text is put in first so that Init has something to clear; the following "0" could
  // otherwise be a leftover.
  text->SetText("99");
  coins->Init();
  EXPECT_EQ(area->GetTransform()->LocalScale().x, 0.0f);
  EXPECT_EQ(text->GetText(), "0");

  coins->Show(120);
  shell.App().RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(area->GetTransform()->LocalScale().x, 1.0f);
  EXPECT_EQ(text->GetText(), "120");

  // Hiding halfway through a show stops the show where it stands.
  coins->Show(300);
  // Stopped a quarter of the way into the 0.4 seconds allowed for a show. If the show went on
  // beside the hide, it would still be setting the scale, and the area might not end at zero.
  shell.App().RunSeconds(0.1f);
  coins->Hide();
  shell.App().RunSeconds(0.4f);
  EXPECT_FLOAT_EQ(area->GetTransform()->LocalScale().x, 0.0f);
}

}  // namespace
