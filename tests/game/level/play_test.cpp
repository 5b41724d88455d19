// Whole levels played headless through the pointer: the prepared first board, a level
// won by a bot that follows the level solver, a loss, a time-up and a restart.

#include <gtest/gtest.h>

#include "engine/base/datetime.h"
#include "engine/base/random.h"
#include "game/foundation/addressables_utility.h"
#include "game/home/stamina_system.h"
#include "game/level/ad_locker.h"
#include "game/level/drag_system.h"
#include "game/level/game_model_helper.h"
#include "game/level/game_save.h"
#include "game/models/stamina_model.h"
#include "tests/game/level/play_fixture.h"
#include "tools/bot/solver.h"

namespace Tolvane::Testing {
namespace {

using namespace Tolvane::Bot;
using Models::GameState;

class PlayTest : public PlayFixture {
 protected:
  // Plays one solver move through the pointer and lets the board settle.
  void PlayMove(const SolverMove& move) {
    if (move.kind == SolverMove::Kind::TapSpecial) {
      Tap(CellScreen(move.from, move.cell));
    } else {
      const engine::Vector2 from = move.fromType == Models::BoxType::Single
                                       ? ScreenOf(Single(move.from)->GetCargo()->GetTransform()->Position())
                                       : CellScreen(move.from, move.cell);
      int free = 0;
      while (free < 2 && Front(move.to)[free] != -1) ++free;
      Drag(from, CellScreen(move.to, free));
    }
    Seconds(0.6f);
  }

  Models::GameSave LoadSave0() {
    auto* loader = Main::Interface().GetUtility<Utility::AddressablesUtility>();
    auto save = loader->Load<Models::GameSave>("save_0");
    EXPECT_TRUE(save.has_value());
    return save.value_or(Models::GameSave{});
  }
};

TEST_F(PlayTest, FirstBoardIsWonByFourDrags) {
  Boot();
  Flow().StartSave(LoadSave0());
  Frames(2);
  ASSERT_EQ(Flow().NormalBoxes().size(), 3u);

  // Shelves from the top: [1 0 2], [0 0 -] over [2 3 3], [1 1 -] over [3 2 -].
  DragCell(0, 1, 1, 2);  // the third 0: the middle shelf's row vanishes, [2 3 3] comes forward
  Seconds(1.5f);
  DragCell(0, 0, 2, 2);  // the third 1 at the bottom, [3 2 -] comes forward
  Seconds(1.5f);
  DragCell(1, 0, 0, 0);  // a 2 up to the top shelf: [2 - 2]
  Seconds(0.5f);
  DragCell(2, 0, 1, 0);  // the third 3: the middle shelf runs out of layers
  Seconds(1.5f);
  EXPECT_EQ(Flow().GameState(), GameState::Play);
  DragCell(2, 1, 0, 1);  // the third 2 clears the board
  EXPECT_EQ(Flow().GameState(), GameState::Win);
  Seconds(1.5f);

  EXPECT_EQ(events,
            (std::vector<std::string>{"BoardBuilt 3 0", "Start 1 Normal", "ComboUI 1", "ComboUI 2", "BoxEmpty 1",
                                      "ComboUI 3", "BoxEmpty 2", "Win 1 Normal", "BoxEmpty 0", "ComboUI 5"}));
  EXPECT_EQ(Levels().WinStreak.Value(), 1);
  EXPECT_EQ(BoardSys().GetTotalCargoCount(), 0);

  // Then the shelves fly off the bottom of the screen, turning outward; shelves in the
  // middle column leave to the left and the right in turn, from the top down.
  Seconds(3);
  const float outX[] = {-5, 5, -5};
  const float turn[] = {35, -35, 35};
  for (int i = 0; i < 3; ++i) {
    const engine::Transform* t = Shelf(i)->GetTransform();
    EXPECT_NEAR(t->Position().y, -10, 0.01f) << "shelf " << i;
    EXPECT_NEAR(t->Position().x, outX[i], 0.01f) << "shelf " << i;
    EXPECT_NEAR(t->LocalEulerAngles().z, turn[i], 0.1f) << "shelf " << i;
    EXPECT_TRUE(Shelf(i)->Flying);
  }
}

TEST_F(PlayTest, BotFollowingTheSolverWinsALevelWithPadlockSingleBoxesAndSpecialGoods) {
  engine::Random::InitState(2024);
  Boot();
  Levels().CurrentLevel.SetValue(24);
  Flow().StartCurrentLevel();
  Frames(2);
  ASSERT_FALSE(Board().SingleBoxDatas.empty());
  ASSERT_EQ(Flow().Lockers().size(), 1u);
  ASSERT_EQ(BoardSys().SpecialCargoCount, 3);

  SolverOptions options;
  for (const auto& locker : Flow().Lockers()) options.lockedShelves.push_back(locker->Target()->id);
  Solver solver(Board().NormalBoxDatas, Board().SingleBoxDatas, Board().SpecialTypeId, options);
  SolverResult line = solver.Solve();
  ASSERT_TRUE(line.won) << "the solver found no win in " << line.nodes << " nodes";

  Referee referee(Board().NormalBoxDatas, Board().SingleBoxDatas, Board().SpecialTypeId);
  for (size_t i = 0; i < line.moves.size(); ++i) {
    const SolverMove& move = line.moves[i];
    ASSERT_TRUE(referee.Play(move)) << "move " << i << ": " << move.ToString();
    ASSERT_EQ(Flow().GameState(), GameState::Play) << "before move " << i;
    PlayMove(move);
    for (size_t s = 0; s < referee.Shelves().size(); ++s) {
      const auto& expected = referee.Shelves()[s].layers;
      const Models::Layer want = expected.empty() ? Models::NormalBoxData::EmptyLayer() : expected[0];
      ASSERT_EQ(Front(static_cast<int>(s)), want) << "shelf " << s << " after move " << i << ": " << move.ToString();
    }
  }
  EXPECT_EQ(Flow().GameState(), GameState::Win);
  EXPECT_EQ(EventsStartingWith("Win"), std::vector<std::string>{"Win 24 Normal"});
  EXPECT_EQ(BoardSys().SpecialCargoCount, 0);
  EXPECT_TRUE(Flow().Lockers().empty() || !Flow().Lockers().front()->Locked());
}

// Two shelves and a single box: its good fills the last free front cell.
Models::GameSave LosingBoard() {
  Models::GameSave save;
  save.level = 1;
  Models::NormalBoxData top, middle;
  top.initY = 1.3f;
  top.layers = {{0, 1, 2}};
  middle.layers = {{3, 4, -1}};
  save.normalBoxDatas = {top, middle};
  Models::SingleBoxData single;
  single.initY = -1.4f;
  single.cargos = {5, 0};
  single.initLayerCount = 2;
  save.singleBoxDatas = {single};
  return save;
}

TEST_F(PlayTest, FillingEveryFrontCellLosesOnce) {
  Boot();
  Flow().StartSave(LosingBoard());
  Frames(2);

  Drag(ScreenOf(Single(0)->GetCargo()->GetTransform()->Position()), CellScreen(1, 2));
  Frames(2);
  EXPECT_EQ(Flow().GameState(), GameState::Lose);
  EXPECT_EQ(events, (std::vector<std::string>{"BoardBuilt 2 1", "Start 1 Normal", "Lose 1 Normal"}));

  // Nothing more is decided, and a good taken now goes back where it came from.
  const Models::Layer before = Front(0);
  DragCell(0, 0, 1, 0);
  Seconds(0.5f);
  EXPECT_EQ(Front(0), before);
  EXPECT_EQ(EventsStartingWith("Lose").size(), 1u);
}

// The bot's shortest losing line, played by pointer on a generated level, fills the last
// front cell without a match on its final move and loses there, not before.
TEST_F(PlayTest, TheBotsLosingLineLosesALevelOnItsLastMove) {
  engine::Random::InitState(7);
  Boot();
  Levels().CurrentLevel.SetValue(3);
  Flow().StartCurrentLevel();
  Frames(2);
  auto line = FindLosingLine(Board().NormalBoxDatas, Board().SingleBoxDatas, Board().SpecialTypeId);
  ASSERT_TRUE(line.has_value());
  Referee referee(Board().NormalBoxDatas, Board().SingleBoxDatas, Board().SpecialTypeId);
  for (size_t i = 0; i < line->size(); ++i) {
    ASSERT_EQ(Flow().GameState(), GameState::Play) << "before move " << i;
    ASSERT_TRUE(referee.Play((*line)[i]));
    PlayMove((*line)[i]);
  }
  EXPECT_TRUE(referee.Lost());
  EXPECT_EQ(Flow().GameState(), GameState::Lose);
  EXPECT_EQ(EventsStartingWith("Lose"), std::vector<std::string>{"Lose 3 Normal"});
}

TEST_F(PlayTest, TheClockStartsAtTheFirstMoveAndRunsOutIntoATimeUp) {
  Boot();
  Models::GameSave save;
  save.level = 1;
  save.normalBoxDatas = {ShelfAt(0, 1.3f, {{0, 1, 2}}), ShelfAt(0, -1.3f, {{3, -1, -1}})};
  Flow().StartSave(save);
  const float limit = static_cast<float>(Board().TimeLimit());
  ASSERT_GT(limit, 0);
  auto clock = Game::TimerHelper::GetLevelTimer();
  EXPECT_EQ(clock->TimeLimit(), limit);

  Seconds(10);
  EXPECT_FALSE(Flow().TimeStarted);
  EXPECT_EQ(clock->Time(), 0);

  DragCell(0, 0, 1, 1);
  EXPECT_TRUE(Flow().TimeStarted);
  Seconds(limit - 1);
  EXPECT_EQ(Flow().GameState(), GameState::Play);
  Seconds(1.5f);
  EXPECT_EQ(Flow().GameState(), GameState::Lose);
  EXPECT_EQ(EventsStartingWith("TimesUp"), std::vector<std::string>{"TimesUp 1 Normal"});
  EXPECT_TRUE(EventsStartingWith("Lose").empty());
}

TEST_F(PlayTest, RestartAfterALossCostsALifeAndTheStreakAndBuildsTheLevelAfresh) {
  Boot();
  Levels().CurrentLevel.SetValue(2);
  Levels().WinStreak.SetValue(3);
  Flow().StartSave(LosingBoard());
  Frames(2);
  Drag(ScreenOf(Single(0)->GetCargo()->GetTransform()->Position()), CellScreen(1, 2));
  Frames(2);
  ASSERT_EQ(Flow().GameState(), GameState::Lose);
  events.clear();

  // What the no-room panel's restart button does.
  auto* stamina = Main::Interface().GetSystem<Systems::StaminaSystem>();
  ASSERT_EQ(stamina->GetStamina(), 5);
  Flow().TryRestartGame("normal_no_place");
  Frames(2);
  EXPECT_EQ(stamina->GetStamina(), 4);
  EXPECT_EQ(Levels().WinStreak.Value(), 0);
  EXPECT_EQ(Flow().GameState(), GameState::Play);
  const size_t shelves = Board().NormalBoxDatas.size();
  EXPECT_EQ(events, (std::vector<std::string>{"BoardBuilt " + std::to_string(shelves) + " 0", "Start 2 Normal"}));
  EXPECT_EQ(Flow().NormalBoxes().size(), shelves);
  EXPECT_TRUE(Flow().SingleBoxes().empty());
  EXPECT_FALSE(Flow().TimeStarted);
  EXPECT_EQ(Flow().CurrentCombo(), 0);

  // The new board plays: a good pressed there is picked up.
  int cell = 0;
  while (cell < 2 && Front(0)[cell] == -1) ++cell;
  Press(CellScreen(0, cell));
  EXPECT_NE(Main::Interface().GetSystem<Systems::DragSystem>()->SelectedCargo(), nullptr);
  Release(CellScreen(0, cell));
  Seconds(0.5f);

  // With one life left a restart is refused and changes nothing.
  auto* staminaModel = Main::Interface().GetModel<Models::StaminaModel>();
  staminaModel->StaminaFullTicks.SetValue(engine::Clock::Now().Ticks() + 4 * Models::StaminaModel::StaminaRecoverTime);
  ASSERT_EQ(stamina->GetStamina(), 1);
  Flow().GameLose();
  events.clear();
  Flow().TryRestartGame("normal_no_place");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(Flow().GameState(), GameState::Lose);
  EXPECT_EQ(stamina->GetStamina(), 1);
}

TEST_F(PlayTest, DailyRestartIsFreeAndKeepsTheStreak) {
  Boot();
  Levels().WinStreak.SetValue(2);
  Flow().StartDate(engine::DateTime(2024, 3, 5));
  ASSERT_EQ(Flow().GameMode(), Models::GameMode::DailyChallenge);
  Flow().GameLose();
  events.clear();
  Flow().TryRestartGame("daily_no_place");
  EXPECT_EQ(Main::Interface().GetSystem<Systems::StaminaSystem>()->GetStamina(), 5);
  EXPECT_EQ(Levels().WinStreak.Value(), 2);
  EXPECT_EQ(Flow().GameState(), GameState::Play);
  EXPECT_EQ(EventsStartingWith("Start"), std::vector<std::string>{"Start 0 Daily"});
}

}  // namespace
}  // namespace Tolvane::Testing
