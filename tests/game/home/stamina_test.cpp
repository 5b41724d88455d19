// Lives from one stored moment and the clock: the count, spending, refilling, infinite
// periods and the tick the widgets hear.

#include <gtest/gtest.h>

#include <cstdint>
#include <tuple>
#include <vector>

#include "engine/base/datetime.h"
#include "game/home/stamina_system.h"
#include "game/models/stamina_model.h"
#include "tests/game/home/shell_app.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using shell_test::ShellApp;
using Tolvane::Models::StaminaModel;
using Tolvane::Systems::StaminaSystem;

constexpr int64_t Minute = TimeSpan::TicksPerMinute;
constexpr int64_t Life = StaminaModel::StaminaRecoverTime;

struct Heard {
  int stamina;
  TimeSpan toFull;
  TimeSpan forInfinite;
};

class StaminaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    (void)ShellApp::Arch();
    model().StaminaFullTicks.SetValue(0);
    model().StaminaInfiniteTicks.SetValue(0);
  }
  static StaminaModel& model() { return *ShellApp::Arch().GetModel<StaminaModel>(); }
  static StaminaSystem& stamina() { return ShellApp::Stamina(); }
  static int64_t Now() { return engine::Clock::Now().Ticks(); }
  // Full again `minutes` from now.
  static void FullIn(double minutes) {
    model().StaminaFullTicks.SetValue(Now() + static_cast<int64_t>(minutes * Minute));
  }
  engine::Subscription Listen(std::vector<Heard>& heard) {
    return stamina().RegisterOnTick(
        [&heard](int s, TimeSpan toFull, TimeSpan forInfinite) { heard.push_back({s, toFull, forInfinite}); });
  }

  engine::ClockOverride clock{DateTime(2026, 3, 10, 9, 0)};
  ShellApp shell;
};

TEST_F(StaminaTest, TheCountFollowsTheFullMoment) {
  // Minutes until full, and the lives that leaves.
  const std::vector<std::tuple<double, int>> cases = {
      {-600, 5}, {0, 5}, {0.01, 4}, {15, 4}, {15.01, 3}, {22, 3}, {60, 1}, {74.9, 0}, {75, 0},
  };
  for (auto [minutes, lives] : cases) {
    SCOPED_TRACE(minutes);
    FullIn(minutes);
    EXPECT_EQ(stamina().GetStamina(), lives);
    EXPECT_EQ(stamina().IsFull(), lives == 5);
  }
}

// Only a clock set back puts the full moment more than 75 minutes ahead: the count reads
// 0 and the moment is pulled back to 75 minutes, so lives come back at the usual pace.
TEST_F(StaminaTest, AClockSetBackClampsTheFullMoment) {
  FullIn(400);
  EXPECT_EQ(stamina().GetStamina(), 0);
  EXPECT_EQ(model().StaminaFullTicks.Value(), Now() + 5 * Life);
  engine::Clock::Advance(TimeSpan(0, 0, 15, 1));
  EXPECT_EQ(stamina().GetStamina(), 1);
}

TEST_F(StaminaTest, StartingNeedsOneLifeAndRestartingTwo) {
  for (int lives = 0; lives <= 5; ++lives) {
    SCOPED_TRACE(lives);
    ShellApp::SetStamina(lives);
    EXPECT_EQ(stamina().CanStartGame(), lives >= 1);
    EXPECT_EQ(stamina().CanRestartGame(), lives >= 2);
  }
  ShellApp::SetStamina(0);
  stamina().AddInfiniteStamina(5);
  EXPECT_TRUE(stamina().CanStartGame());
  EXPECT_TRUE(stamina().CanRestartGame());
}

TEST_F(StaminaTest, SpendingFromFullStartsTheRecoveryClockNow) {
  model().StaminaFullTicks.SetValue(Now() - 3 * 24 * 60 * Minute);  // full for days
  std::vector<Heard> heard;
  engine::Subscription token = Listen(heard);
  heard.clear();

  ASSERT_TRUE(stamina().TryUseStamina(1));
  EXPECT_EQ(model().StaminaFullTicks.Value(), Now() + Life);
  EXPECT_EQ(stamina().GetStamina(), 4);
  // The widgets hear it at once, not at the next second.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].stamina, 4);
  EXPECT_EQ(heard[0].toFull, TimeSpan(Life));

  // A second later the next life is 14:59 away.
  engine::Clock::Advance(TimeSpan(0, 0, 0, 1));
  const TimeSpan next(stamina().TimeToFull(engine::Clock::Now()).Ticks() % Life);
  EXPECT_EQ(next.Minutes(), 14);
  EXPECT_EQ(next.Seconds(), 59);
}

TEST_F(StaminaTest, SpendingBelowFullQueuesBehindTheLivesAlreadyMissing) {
  FullIn(22);  // 3 lives, 07:00 to the next
  EXPECT_EQ(TimeSpan(stamina().TimeToFull(engine::Clock::Now()).Ticks() % Life), TimeSpan(0, 0, 7, 0));
  const int64_t before = model().StaminaFullTicks.Value();
  ASSERT_TRUE(stamina().TryUseStamina(2));
  EXPECT_EQ(model().StaminaFullTicks.Value(), before + 2 * Life);
  EXPECT_EQ(stamina().GetStamina(), 1);

  // Too few: refused, nothing changes and nobody is told.
  std::vector<Heard> heard;
  engine::Subscription token = Listen(heard);
  heard.clear();
  const int64_t stored = model().StaminaFullTicks.Value();
  EXPECT_FALSE(stamina().TryUseStamina(2));
  EXPECT_EQ(model().StaminaFullTicks.Value(), stored);
  EXPECT_TRUE(heard.empty());
}

TEST_F(StaminaTest, GainingFillsUpToFiveAndLosesTheRest) {
  // At five nothing changes.
  model().StaminaFullTicks.SetValue(Now() - Minute);
  stamina().GainStamina(1);
  EXPECT_EQ(model().StaminaFullTicks.Value(), Now() - Minute);
  EXPECT_EQ(stamina().GetStamina(), 5);

  // At four with 3 minutes to go: full, the 12 spare minutes are lost; the next spend
  // starts a fresh 15 minutes.
  FullIn(3);
  std::vector<Heard> heard;
  engine::Subscription token = Listen(heard);
  heard.clear();
  stamina().GainStamina(1);
  EXPECT_EQ(stamina().GetStamina(), 5);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].stamina, 5);
  ASSERT_TRUE(stamina().TryUseStamina(1));
  EXPECT_EQ(stamina().TimeToFull(engine::Clock::Now()), TimeSpan(Life));

  FullIn(50);  // 1 life
  stamina().GainStamina(2);
  EXPECT_EQ(stamina().GetStamina(), 3);
}

TEST_F(StaminaTest, InfiniteMinutesExtendWhatIsLeftAndFillTheLives) {
  FullIn(40);
  stamina().AddInfiniteStamina(15);
  EXPECT_EQ(stamina().TimeForInfinite(engine::Clock::Now()), TimeSpan(0, 0, 15, 0));
  EXPECT_EQ(model().StaminaFullTicks.Value(), 0);
  EXPECT_EQ(stamina().GetStamina(), 5);

  engine::Clock::Advance(TimeSpan(0, 0, 5, 0));  // 10 minutes left
  stamina().AddInfiniteStamina(15);
  EXPECT_EQ(stamina().TimeForInfinite(engine::Clock::Now()), TimeSpan(0, 0, 25, 0));
  EXPECT_TRUE(stamina().IsInfinite());
  EXPECT_TRUE(stamina().IsFull());

  // While infinite nothing is spent, even with no lives counted.
  FullIn(75);
  const int64_t stored = model().StaminaFullTicks.Value();
  EXPECT_TRUE(stamina().TryUseStamina(3));
  EXPECT_EQ(model().StaminaFullTicks.Value(), stored);
  EXPECT_TRUE(stamina().IsFull());

  // The period ends by itself; the first check afterwards clears the stored end.
  engine::Clock::Advance(TimeSpan(0, 0, 25, 0));
  EXPECT_FALSE(stamina().IsInfinite());
  EXPECT_EQ(model().StaminaInfiniteTicks.Value(), 0);
  EXPECT_FALSE(stamina().IsFull());
}

// A handler hears the values at once and then every second from the ticker, until its
// token goes.
TEST_F(StaminaTest, TickHandlersHearAtOnceThenEverySecond) {
  FullIn(20);
  std::vector<Heard> heard;
  {
    engine::Subscription token = Listen(heard);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].stamina, 3);
    EXPECT_EQ(heard[0].toFull, TimeSpan(20 * Minute));
    EXPECT_LE(heard[0].forInfinite, TimeSpan::Zero());

    shell.App().RunSeconds(2.05f);
    EXPECT_GE(heard.size(), 3u);
    EXPECT_LE(heard.size(), 4u);
    stamina().Tick(engine::Clock::Now() + TimeSpan(0, 0, 5, 0));
    EXPECT_EQ(heard.back().toFull, TimeSpan(15 * Minute));
  }
  const size_t count = heard.size();
  shell.App().RunSeconds(2.05f);
  stamina().TryUseStamina(1);
  EXPECT_EQ(heard.size(), count);

  // Unregistering by hand works the same.
  engine::Subscription again = Listen(heard);
  stamina().UnRegisterOnTick(again);
  stamina().GainStamina(1);
  EXPECT_EQ(heard.size(), count + 1);
}

}  // namespace
