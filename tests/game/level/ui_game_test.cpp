// The in-level screen: its layout in each mode and what its countdown shows.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/datetime.h"
#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "game/foundation/default_timer.h"
#include "game/home/daily_challenge_model.h"
#include "game/level/game_system.h"
#include "game/level/level_timers.h"
#include "game/level/ui_game.h"
#include "game/models/level_model.h"
#include "tests/game/home/shell_app.h"

namespace {

using shell_test::ShellApp;
using Tolvane::Game::TimerHelper;
using Tolvane::UI::UIPanel::UIGame;

class UIGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(shell.LaunchToLevel());
    game = shell.Panel<UIGame>();
    ASSERT_NE(game, nullptr);
  }
  std::string Time() { return shell.Driver().TextOf("UIGame/Safe/Top/Timer/Text"); }
  std::string Level() { return shell.Driver().TextOf("UIGame/Safe/Top/Level/Text"); }
  bool RedAlert() { return game->RedAlert()->ActiveSelf(); }

  ShellApp shell;
  UIGame* game = nullptr;
};

TEST_F(UIGameTest, EachModeHasItsLabelAndLayout) {
  struct Layout {
    engine::Vector2 levelPos, levelSize, timerPos;
    bool starBar;
  };
  auto check = [&](const Layout& want) {
    EXPECT_EQ(game->LevelRect()->AnchoredPosition(), want.levelPos);
    EXPECT_EQ(game->LevelRect()->SizeDelta(), want.levelSize);
    EXPECT_EQ(game->TimerRect()->AnchoredPosition(), want.timerPos);
    EXPECT_EQ(game->StarBar()->ActiveSelf(), want.starBar);
    EXPECT_FALSE(RedAlert());
    EXPECT_FALSE(game->Pulsing());
  };
  const Layout normal{{323, -85}, {251, 81}, {-459, -85}, true};
  const Layout daily{{456, -85}, {319, 81}, {-231, -85}, false};

  check(normal);
  EXPECT_EQ(Level(), "Lv.1");

  const engine::DateTime date(2024, 3, 5);
  ShellApp::Arch().GetModel<Tolvane::DailyChallenge::DailyChallengeModel>()->CurrentDate.SetValue(date);
  ShellApp::Game().StartDate(date);
  shell.App().Step();
  check(daily);
  EXPECT_EQ(Level(), "2024-03-05");

  ShellApp::Level().CurrentLevel.SetValue(12);
  ShellApp::Game().StartCurrentLevel();
  shell.App().Step();
  check(normal);
  EXPECT_EQ(Level(), "Lv.12");
}

// A two-minute clock: 02:00 when set, 01:59 as soon as it runs, then the seconds left,
// pulsing below 20 s and red below 10 s.
TEST_F(UIGameTest, TheCountdownReadsTheTimeLeftAndWarnsNearTheEnd) {
  auto timer = TimerHelper::GetLevelTimer();
  timer->SetTimeLimit(120);
  timer->Init(0);
  EXPECT_EQ(Time(), "02:00");
  timer->Start(false);
  EXPECT_EQ(Time(), "01:59");

  const struct {
    float left;
    const char* text;
    bool red, pulse;
  } cases[] = {
      {95, "01:35", false, false}, {25, "00:25", false, false}, {19.5f, "00:19", false, true},
      {10.2f, "00:10", false, true}, {9.5f, "00:09", true, true},  {1.2f, "00:01", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    timer->SetTime(120 - c.left - 0.4f);  // the next tick lands a little later
    shell.App().RunSeconds(0.4f);
    EXPECT_EQ(Time(), c.text);
    EXPECT_EQ(RedAlert(), c.red);
    EXPECT_EQ(game->Pulsing(), c.pulse);
  }
  // A pause puts the warning away until the next tick.
  timer->Pause();
  EXPECT_FALSE(RedAlert());
  EXPECT_FALSE(game->Pulsing());
}

TEST_F(UIGameTest, TheLevelClockRunningOutIsATimeUp) {
  ShellApp::Game().TryStartTimer();
  auto timer = TimerHelper::GetLevelTimer();
  timer->SetTime(timer->TimeLimit() - 0.05f);
  ASSERT_TRUE(shell.App().RunUntil([] { return ShellApp::Game().GameState() == Tolvane::Models::GameState::Lose; }, 10));
  EXPECT_FALSE(RedAlert());
  EXPECT_FALSE(game->Pulsing());
  EXPECT_EQ(Time(), "00:00");
}

// A screen that goes takes its clocks with it; the next one starts with fresh ones.
TEST_F(UIGameTest, TheScreenLeavesNoListenersBehind) {
  auto old = TimerHelper::GetLevelTimer();
  engine::Destroy(game->GetGameObject());
  shell.App().Step();
  EXPECT_NE(TimerHelper::GetLevelTimer(), old);
  // The old clock may still be held somewhere; its listeners must find nothing to touch.
  old->Init(0);
  old->Start(true);
  old->Pause();
  SUCCEED();
}

}  // namespace
