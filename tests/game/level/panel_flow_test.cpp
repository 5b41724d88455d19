// The level panels played by clicks on their widgets: starting from the menu, pausing,
// restarting from pause, loss and time-up, and leaving for the menu, with what each of
// these costs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "game/foundation/default_timer.h"
#include "game/foundation/timer.h"
#include "game/home/stamina_system.h"
#include "game/home/ui_main.h"
#include "game/home/ui_main_pages.h"
#include "game/level/game_save.h"
#include "game/level/game_system.h"
#include "game/level/level_events.h"
#include "game/level/level_timers.h"
#include "game/level/ui_exit_confirm.h"
#include "game/level/ui_game.h"
#include "game/level/ui_game_entry.h"
#include "game/level/ui_lose.h"
#include "game/level/ui_pause.h"
#include "game/level/ui_times_up.h"
#include "game/models/level_model.h"
#include "game/models/star_model.h"
#include "tests/game/home/shell_app.h"

namespace {

using Fennix::Timer::TimerState;
using shell_test::ShellApp;
using Tolvane::Game::TimerHelper;
using Tolvane::Models::GameMode;
using Tolvane::Models::GameState;
using namespace Tolvane::UI::UIPanel;

// Runs the whole app in a test shell and steers it by widget paths, board drags and the back key.
// The helpers bring the game to a given panel. Their ASSERTs leave only the helper, so a test
// carries on after a failed one and its next checks fail as well.
class PanelFlowTest : public ::testing::Test {
 protected:
  // The first board is up and its first move made, so the level clock runs.
  void PlayingFirstBoard() {
    ASSERT_TRUE(shell.LaunchToLevel());
    ASSERT_TRUE(shell.IsCurrent<UIGame>());
    // The arguments are source shelf, source cell, target shelf and target cell, all counted from
    // 0. This match also sets the combo clock going, which the pause test relies on.
    shell.DragCell(0, 1, 1, 2);  // the third 0 of the first board: a match
    ASSERT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Running);
  }

  // A board that is lost by one move: the top shelf's last good goes to the middle
  // shelf, its back row comes forward and no cell is free any more.
  static Tolvane::Models::GameSave OneMoveFromLoss(GameMode mode = GameMode::Normal) {
    Tolvane::Models::GameSave save;
    save.gameMode = mode;
    save.level = 1;
    save.date = engine::Clock::Today();
    auto shelf = [](float y, std::vector<Tolvane::Models::Layer> layers) {
      Tolvane::Models::NormalBoxData s;
      s.initY = y;
      s.layers = std::move(layers);
      return s;
    };
    // A cell of -1 is empty. Moving the 6 makes the middle shelf 3, 4, 6 and empties the top front
    // row, so 7, 8, 9 comes forward. With 1, 2, 5 below, all nine cells are full and no three
    // goods are alike.
    save.normalBoxDatas = {shelf(1.3f, {{6, -1, -1}, {7, 8, 9}}), shelf(0, {{3, 4, -1}}), shelf(-1.3f, {{1, 2, 5}})};
    return save;
  }
  void Lose(GameMode mode = GameMode::Normal) {
    // Loading a save replaces the board in play, so this works in either mode and whatever was
    // played before. The load builds a board too, so a test that counts boards has to read the
    // count after this call.
    ShellApp::Game().StartSave(OneMoveFromLoss(mode));
    shell.App().Step();
    shell.DragCell(0, 0, 1, 2);
    // The state is already Lose straight after the drag, while the panel is checked only once the
    // shell has settled.
    ASSERT_EQ(ShellApp::Game().GameState(), GameState::Lose);
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(shell.IsCurrent<UILose>());
  }
  // Puts the level clock just short of its limit and lets it run out by itself, so the real
  // time-up path is taken. The clock must be running already, or the wait ends without a loss and
  // the assert fails.
  void TimeUp() {
    auto timer = TimerHelper::GetLevelTimer();
    timer->SetTime(timer->TimeLimit() - 0.05f);
    ASSERT_TRUE(shell.App().RunUntil([] { return ShellApp::Game().GameState() == GameState::Lose; }, 10));
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(shell.IsCurrent<UITimesUp>());
  }

  int BoardsBuilt() const { return boardsBuilt_; }
  bool Click(const std::string& path) { return shell.Driver().ClickWhenReady(path); }

  void SetUp() override {
    // Registered before any launch, so the first board is counted as well. The count grows over
    // the whole test; tests that build several boards compare it with an earlier reading.
    built_ = ShellApp::Arch().RegisterEvent<Tolvane::Game::OnBoardBuiltEvent>(
        [this](const Tolvane::Game::OnBoardBuiltEvent&) { ++boardsBuilt_; });
    // A static that outlives the test, so it is cleared to keep the value left by one test out of
    // the next.
    UIMain::EntryCase = UIMainEntryCase::None;
  }

  // Declared before the subscription, so it is destroyed after it: members go in reverse order,
  // and the subscription is released while the app still exists.
  ShellApp shell;
  engine::LogCapture log;

 private:
  engine::Subscription built_;
  int boardsBuilt_ = 0;
};

// Level 1 stands for the direct start and level 3 for the one through the offer. The board count
// tells the two apart, as it shows which click really builds a board.
TEST_F(PanelFlowTest, TheMenuStartsLevelsOneAndTwoAtOnceAndLaterOnesThroughTheBoostOffer) {
  ASSERT_TRUE(shell.LaunchToMenu());
  ASSERT_TRUE(Click("SubUIHome/BtnStart"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_EQ(shell.Panel<UIMain>(), nullptr);
  EXPECT_EQ(BoardsBuilt(), 1);
  EXPECT_EQ(shell.Driver().TextOf("UIGame/Safe/Top/Level/Text"), "Lv.1");

  // Back to the menu, then level 3.
  ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
  ASSERT_TRUE(Click("UIPause/Window/BtnBackMenu"));
  ASSERT_TRUE(Click("UIExitConfirm/Window/BtnYes"));
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIMain>());
  ShellApp::Level().CurrentLevel.SetValue(3);
  // Leaving level 1 has just cost a life, so lives are filled up to keep the start from being
  // refused.
  ShellApp::SetStamina(5);
  ASSERT_TRUE(Click("SubUIHome/BtnStart"));
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIGameEntry>());
  EXPECT_EQ(shell.Driver().TextOf("UIGameEntry/Window/Title/Text"), "Level 3");
  // Still 1: opening the offer builds nothing, and only its own start button does.
  EXPECT_EQ(BoardsBuilt(), 1);
  ASSERT_TRUE(Click("UIGameEntry/Window/BtnStart"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_EQ(BoardsBuilt(), 2);
  EXPECT_EQ(shell.Driver().TextOf("UIGame/Safe/Top/Level/Text"), "Lv.3");
}

// Lives are checked in two places, on the menu's start button and again on the offer's. Each is
// tried here with none left, and no board may be built by either.
TEST_F(PanelFlowTest, WithoutLivesTheStartShowsTheToastAndStaysPut) {
  ASSERT_TRUE(shell.LaunchToMenu());
  ShellApp::SetStamina(0);
  ASSERT_TRUE(Click("SubUIHome/BtnStart"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(ShellApp::ToastText(), "Not enough lives!");

  ShellApp::Level().CurrentLevel.SetValue(4);
  // One life is enough to open the offer. It is then taken away while the offer is up, so that the
  // second check is the one that refuses.
  ShellApp::SetStamina(1);
  ASSERT_TRUE(Click("SubUIHome/BtnStart"));
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIGameEntry>());
  ShellApp::SetStamina(0);
  ASSERT_TRUE(Click("UIGameEntry/Window/BtnStart"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGameEntry>());
  EXPECT_EQ(BoardsBuilt(), 0);
  // The back key closes the offer.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
}

TEST_F(PanelFlowTest, PausingStopsTheClocksAndClosingLetsThemRun) {
  PlayingFirstBoard();
  auto level = TimerHelper::GetLevelTimer();
  auto combo = TimerHelper::GetComboTimer();
  ASSERT_EQ(combo->State(), TimerState::Running);

  // Once by the close button, once by the back key.
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "back key" : "close button");
    ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
    // Checked before the shell settles: the clocks must stop with the click itself, not when the
    // panel has finished opening.
    EXPECT_EQ(level->State(), TimerState::Paused);
    EXPECT_EQ(combo->State(), TimerState::Paused);
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(shell.IsCurrent<UIPause>());
    // The state alone could read Paused while time still went on, so a second of app time is run
    // and the clock must show the same value after it.
    const float before = level->Time();
    shell.App().RunSeconds(1);
    EXPECT_FLOAT_EQ(level->Time(), before);
    if (backKey) {
      shell.Driver().PressBackKey();
    } else {
      ASSERT_TRUE(Click("UIPause/Window/BtnClose"));
    }
    ASSERT_TRUE(shell.Settle());
    EXPECT_TRUE(shell.IsCurrent<UIGame>());
    EXPECT_EQ(level->State(), TimerState::Running);
    EXPECT_EQ(combo->State(), TimerState::Running);
  }
  // The back key on the in-level screen does nothing.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_EQ(level->State(), TimerState::Running);
}

TEST_F(PanelFlowTest, AFreezeKeepsTheLevelClockStoppedAfterThePauseUntilItEnds) {
  PlayingFirstBoard();
  auto level = TimerHelper::GetLevelTimer();
  auto freeze = TimerHelper::GetFreezeTimer();
  // A freeze as the prop starts it: the level and combo clocks wait for it.
  freeze->SetTimeLimit(3);
  freeze->Start(true);
  level->Pause();
  TimerHelper::GetComboTimer()->Pause();

  ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
  EXPECT_EQ(freeze->State(), TimerState::Paused);
  ASSERT_TRUE(Click("UIPause/Window/BtnClose"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(freeze->State(), TimerState::Running);
  EXPECT_EQ(level->State(), TimerState::Paused);
  EXPECT_EQ(TimerHelper::GetComboTimer()->State(), TimerState::Paused);
  ASSERT_TRUE(shell.App().RunUntil([&] { return freeze->State() == TimerState::Finished; }, 400));
  EXPECT_EQ(level->State(), TimerState::Running);
  EXPECT_EQ(TimerHelper::GetComboTimer()->State(), TimerState::Running);
}

// Restarting a normal level costs a life and the win streak and builds the level anew;
// a daily restart is free and keeps the streak. Each panel names itself as the source.
TEST_F(PanelFlowTest, RestartsFromPauseLossAndTimeUp) {
  struct Case {
    const char* name;
    const char* source;
    bool backKey;
  };
  // The rows run in one app, each starting from the fresh board the row before it left. Normal
  // rows come first because the setup below can switch to a daily game by date but has no such
  // switch back.
  const Case cases[] = {
      {"pause", "normal_pause", false},
      {"loss", "normal_no_place", false},
      {"loss, back key", "normal_no_place", true},
      {"time-up", "normal_timeout", false},
      {"time-up, back key", "normal_timeout", true},
      {"daily pause", "daily_pause", false},
      {"daily loss", "daily_no_place", false},
      {"daily time-up", "daily_timeout", false},
      {"daily time-up, back key", "daily_timeout", true},
  };
  PlayingFirstBoard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string source = c.source;
    // True when the source starts with the prefix: a search from position 0 can only match there.
    const bool daily = source.rfind("daily_", 0) == 0;
    const GameMode mode = daily ? GameMode::DailyChallenge : GameMode::Normal;
    // Cuts at the first underscore only, since the reason may hold one itself: normal_no_place
    // gives no_place.
    const std::string reason = source.substr(source.find('_') + 1);
    if (reason == "no_place") {
      Lose(mode);
    } else {
      // Needed just for the first daily row. Later daily rows are already in that mode, as a
      // restart keeps it.
      if (ShellApp::Game().GameMode() != mode) {
        ASSERT_TRUE(daily) << "the daily rows come last";
        ShellApp::Game().StartDate(engine::Clock::Today());
        ASSERT_TRUE(shell.Settle());
      }
      if (reason == "pause") {
        ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
        ASSERT_TRUE(shell.Settle());
      } else {
        // After a restart the level clock waits for the first move. No move is made here, so it is
        // started by hand; otherwise TimeUp would wait for a clock that stands still.
        ShellApp::Game().TryStartTimer();
        TimeUp();
      }
    }
    ASSERT_EQ(ShellApp::Game().GameMode(), mode);
    // Lives and streak are set once the panel is up, so the 4 and 0 expected below, or 5 and 3 in
    // a daily game, show the cost of the restart alone and not of getting there.
    ShellApp::SetStamina(5);
    ShellApp::Level().WinStreak.SetValue(3);
    // Read after the setup, because loading a save or starting a date builds boards of its own.
    const int built = BoardsBuilt();
    // Two rows may share a source, such as the loss by button and by back key. Without clearing,
    // the line from the first would satisfy the check of the second.
    log.Clear();
    const std::string panel = reason == "pause" ? "UIPause" : reason == "no_place" ? "UILose" : "UITimesUp";
    if (c.backKey) {
      shell.Driver().PressBackKey();
    } else {
      ASSERT_TRUE(Click(panel + "/Window/BtnRestart"));
    }
    ASSERT_TRUE(shell.Settle());
    EXPECT_TRUE(log.Contains("restart " + source)) << source;
    EXPECT_EQ(ShellApp::Stamina().GetStamina(), daily ? 5 : 4);
    EXPECT_EQ(ShellApp::Level().WinStreak.Value(), daily ? 3 : 0);
    EXPECT_EQ(BoardsBuilt(), built + 1);
    EXPECT_TRUE(shell.IsCurrent<UIGame>());
    EXPECT_EQ(ShellApp::Game().GameState(), GameState::Play);
    EXPECT_EQ(ShellApp::Game().GameMode(), mode);
    // The in-level screen must be the only panel left, with neither the old one nor the panel that
    // was clicked still under it.
    EXPECT_EQ(shell.UI()->StackedPanels().size(), 1u);
    // The new level's clock starts at its first move.
    EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::InitialState);
  }
}

// With a single life the restart is refused as a whole: the pause panel stays, the life is kept
// and the first board remains the only one built.
TEST_F(PanelFlowTest, ARestartNeedsTwoLives) {
  PlayingFirstBoard();
  ShellApp::SetStamina(1);
  ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
  ASSERT_TRUE(Click("UIPause/Window/BtnRestart"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIPause>());
  EXPECT_EQ(ShellApp::ToastText(), "Not enough lives!");
  EXPECT_EQ(ShellApp::Stamina().GetStamina(), 1);
  EXPECT_EQ(BoardsBuilt(), 1);
}

// Leaving a normal level always asks first; confirming costs a life and the streak and
// tells the menu how the level ended. The confirmation's back button returns to where
// it came from, and the clocks run again only when that is the level itself.
TEST_F(PanelFlowTest, LeavingANormalLevelGoesThroughTheConfirmation) {
  PlayingFirstBoard();
  // Set before the confirmation opens, and to a number unlike the life cost of 1, so that the two
  // texts can't be mistaken for each other.
  ShellApp::Arch().GetModel<Tolvane::Models::StarModel>()->InGameStarCount.SetValue(7);
  ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
  ASSERT_TRUE(Click("UIPause/Window/BtnBackMenu"));
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIExitConfirm>());
  // The pause panel is hidden behind the confirmation but still exists. Going back nevertheless
  // leads to the level itself and not to this panel.
  EXPECT_EQ(shell.Panel<UIPause>()->IsShow(), false);
  EXPECT_EQ(shell.Driver().TextOf("UIExitConfirm/Window/Costs/Stamina/Count"), "1");
  EXPECT_EQ(shell.Driver().TextOf("UIExitConfirm/Window/Costs/Star/Count"), "7");
  EXPECT_EQ(shell.Driver().Find("UIExitConfirm/Window/Costs/Key"), nullptr) << "no special goods collected";
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Paused);
  // The back key closes it like its back button.
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Running);

  // From the time-up panel the confirmation returns to it, with the clocks still.
  TimeUp();
  ASSERT_TRUE(Click("UITimesUp/Window/BtnClose"));
  ASSERT_TRUE(shell.Settle());
  ASSERT_TRUE(shell.IsCurrent<UIExitConfirm>());
  ASSERT_TRUE(Click("UIExitConfirm/Window/BtnClose"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UITimesUp>());
  EXPECT_NE(TimerHelper::GetLevelTimer()->State(), TimerState::Running);

  // Set only now, after both trips back, so the later checks measure the one confirmed exit: 5
  // lives become 4 and the streak of 2 becomes 0.
  ShellApp::SetStamina(5);
  ShellApp::Level().WinStreak.SetValue(2);
  int backToMain = 0;
  // Subscribed just before leaving, so exactly one event is expected for the two clicks. The local
  // must stay alive until the count is read.
  engine::Subscription back = ShellApp::Arch().RegisterEvent<Tolvane::Game::Back2MainEvent>(
      [&](const Tolvane::Game::Back2MainEvent&) { ++backToMain; });
  ASSERT_TRUE(Click("UITimesUp/Window/BtnClose"));
  ASSERT_TRUE(Click("UIExitConfirm/Window/BtnYes"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::NormalGameLose);
  EXPECT_EQ(shell.Panel<UIMain>()->ssg()->CurrentIndex(), UIMain::HomeTab);
  EXPECT_EQ(ShellApp::Stamina().GetStamina(), 4);
  EXPECT_EQ(ShellApp::Level().WinStreak.Value(), 0);
  EXPECT_EQ(backToMain, 1);
  // Leaving takes down the level too: the screen is gone and the board holds no boxes, so nothing
  // of it is left under the menu.
  EXPECT_EQ(shell.Panel<UIGame>(), nullptr);
  EXPECT_TRUE(ShellApp::Game().NormalBoxes().empty());
}

TEST_F(PanelFlowTest, LeavingWithoutLivesSpendsNothingAndStillLeaves) {
  PlayingFirstBoard();
  Lose();
  // Taken away after the loss, so the exit finds none to spend. The count must stay at 0 instead
  // of going below it, and the lack must not keep the player in the level.
  ShellApp::SetStamina(0);
  ASSERT_TRUE(Click("UILose/Window/BtnClose"));
  ASSERT_TRUE(Click("UIExitConfirm/Window/BtnYes"));
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(ShellApp::Stamina().GetStamina(), 0);
}

// The daily challenge leaves straight for the menu's daily tab, free of charge, from the
// pause, loss and time-up panels alike.
TEST_F(PanelFlowTest, LeavingADailyChallengeIsFreeAndOpensTheDailyTab) {
  const char* const exits[] = {"UIPause", "UILose", "UITimesUp"};
  PlayingFirstBoard();
  // Copied into a string so that the comparisons below go by content and not by pointer.
  for (const std::string exit : exits) {
    SCOPED_TRACE(exit);
    // The first pass starts from the normal level on screen. Later passes start from the menu,
    // where the previous exit ended, and so need the call that clears it and starts the challenge.
    if (!shell.IsCurrent<UIGame>()) {
      ShellApp::Game().ClearAllAndStartDailyChallenge();
    } else {
      ShellApp::Game().StartDate(engine::Clock::Today());
    }
    ASSERT_TRUE(shell.Settle());
    ASSERT_TRUE(shell.IsCurrent<UIGame>());
    ASSERT_EQ(ShellApp::Game().GameMode(), GameMode::DailyChallenge);
    ShellApp::SetStamina(3);
    ShellApp::Level().WinStreak.SetValue(2);
    if (exit == "UIPause") {
      ASSERT_TRUE(Click("UIGame/Safe/Top/BtnSettings"));
      ASSERT_TRUE(Click("UIPause/Window/BtnBackMenu"));
    } else {
      if (exit == "UILose") {
        // The end is called directly instead of being played out, as only the way out of the panel
        // matters here.
        ShellApp::Game().GameLose();
      } else {
        ShellApp::Game().GameTimesUp();
      }
      ASSERT_TRUE(Click(exit + "/Window/BtnClose"));
    }
    ASSERT_TRUE(shell.Settle());
    EXPECT_TRUE(shell.IsCurrent<UIMain>());
    // No confirmation may be left behind: the single click on the panel was enough to reach the
    // menu.
    EXPECT_EQ(shell.Panel<UIExitConfirm>(), nullptr);
    EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::DailyChallenge);
    EXPECT_EQ(shell.Panel<UIMain>()->ssg()->CurrentIndex(), UIMain::DailyChallengeTab);
    EXPECT_EQ(ShellApp::Stamina().GetStamina(), 3);
    EXPECT_EQ(ShellApp::Level().WinStreak.Value(), 2);
  }
}

}  // namespace
