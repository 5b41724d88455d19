// The level flow's rules on a built board: the combo window and its stars, the clocks
// around the first move, freezes and panels, the padlocks' order, what counts as a win or
// a loss, what the start, end and board events carry, and the way back to the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "game/foundation/android_utils.h"
#include "game/foundation/device_bridge.h"
#include "game/home/daily_challenge_model.h"
#include "game/level/ad_locker.h"
#include "game/level/box_drop_system.h"
#include "game/level/game_model_helper.h"
#include "game/level/internal/board_pools.h"
#include "game/models/star_model.h"
#include "game/models/start_power_model.h"
#include "tests/game/level/play_fixture.h"

namespace Tolvane::Testing {
namespace {

using Fennix::Timer::TimerState;
using Game::TimerHelper;
using Models::GameState;

class GameSystemTest : public PlayFixture {
 protected:
  void SetUp() override {
    Fennix::Android::AndroidUtils::SetBridge(std::make_unique<Fennix::Android::DesktopDeviceBridge>());
  }

  int FlyingStars() {
    int n = 0;
    std::vector<engine::GameObject*> todo;
    for (const auto& root : app.GetWorld().Roots()) todo.push_back(root.get());
    while (!todo.empty()) {
      engine::GameObject* o = todo.back();
      todo.pop_back();
      if (!o->ActiveInHierarchy()) continue;
      if (o->GetName() == "Star") ++n;  // the pool's star
      for (int i = 0; i < o->GetTransform()->ChildCount(); ++i)
        todo.push_back(o->GetTransform()->GetChild(i)->GetGameObject());
    }
    return n;
  }

  size_t Buzzes() { return Fennix::Android::AndroidUtils::Desktop()->Vibrations().size(); }
  int InGameStars() { return Main::Interface().GetModel<Models::StarModel>()->InGameStarCount.Value(); }

  // A shelf move that matches nothing: a good of a full front row into another free cell.
  void OneQuietMove() {
    int from = -1, to = -1;
    for (int s = 0; s < static_cast<int>(Flow().NormalBoxes().size()); ++s) {
      if (from < 0 && Models::GameModelHelper::NormalLayerIsFull(Front(s)))
        from = s;
      else if (to < 0 && !Models::GameModelHelper::NormalLayerIsFull(Front(s)))
        to = s;
    }
    ASSERT_TRUE(from >= 0 && to >= 0);
    int free = 0;
    while (Front(to)[free] != -1) ++free;
    DragCell(from, 0, to, free);
  }
};

// Shelves that hold goods but never match: enough for the clocks and the combo.
std::vector<Models::NormalBoxData> QuietShelves() {
  auto shelf = [](float y, Models::Layer front) {
    Models::NormalBoxData s;
    s.initY = y;
    s.layers = {front};
    return s;
  };
  return {shelf(1.3f, {0, 1, 2}), shelf(0, {3, 4, -1}), shelf(-1.3f, {5, -1, -1})};
}

TEST_F(GameSystemTest, ComboStepsSetTheWindowTheStarsTheFlightAndTheBuzzes) {
  struct Case {
    int comboBefore;
    int combo;
    float window;
    int stars;
    int flying;
  };
  const Case cases[] = {
      {0, 1, 28, 1, 1}, {2, 3, 24, 1, 1}, {13, 14, 4, 5, 5}, {29, 30, 4, 10, 7}, {30, 30, 4, 10, 7},
  };
  Boot();
  for (const Case& c : cases) {
    StartBoard(QuietShelves());
    Flow().SetCurrentCombo(c.comboBefore);
    const int starsBefore = InGameStars();
    const size_t buzzesBefore = Buzzes();
    events.clear();

    Flow().OnCombo({0, 0, 0}, true);
    Frames(1);
    SCOPED_TRACE("combo " + std::to_string(c.combo));
    EXPECT_EQ(Flow().CurrentCombo(), c.combo);
    auto window = TimerHelper::GetComboTimer();
    EXPECT_EQ(window->TimeLimit(), c.window);
    EXPECT_EQ(window->State(), TimerState::Running);
    EXPECT_EQ(InGameStars() - starsBefore, c.stars);
    EXPECT_EQ(FlyingStars(), c.flying);
    // They leave 0.15 s apart and take 0.7 s each; the counter hears of them at the end.
    Seconds(0.15f * static_cast<float>(c.flying - 1) + 0.6f);
    EXPECT_TRUE(EventsStartingWith("ComboUI").empty());
    Seconds(0.2f);
    EXPECT_EQ(FlyingStars(), 0);
    EXPECT_EQ(EventsStartingWith("ComboUI"), std::vector<std::string>{"ComboUI " + std::to_string(InGameStars())});
    EXPECT_EQ(Buzzes() - buzzesBefore, static_cast<size_t>(c.flying));
  }
}

TEST_F(GameSystemTest, ComboWindowEndsTheCombo) {
  Boot();
  StartBoard(QuietShelves());
  OneQuietMove();
  Flow().OnCombo({0, 0, 0}, true);
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_EQ(Flow().CurrentCombo(), 2);
  Seconds(25);
  EXPECT_EQ(Flow().CurrentCombo(), 2);
  Seconds(1.5f);
  EXPECT_EQ(Flow().CurrentCombo(), 0);
}

TEST_F(GameSystemTest, AMatchBeforeTheFirstMoveWaitsForItsClock) {
  Boot();
  StartBoard(QuietShelves());
  // A boost's match: the combo counts but its window waits.
  Flow().OnCombo({0, 0, 0}, false);
  Seconds(1);
  EXPECT_EQ(TimerHelper::GetComboTimer()->State(), TimerState::Paused);
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::InitialState);

  OneQuietMove();
  EXPECT_TRUE(Flow().TimeStarted);
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Running);
  EXPECT_EQ(TimerHelper::GetComboTimer()->State(), TimerState::Running);
}

TEST_F(GameSystemTest, PanelsBeforeTheFirstMoveLeaveTheClockUnstarted) {
  Boot();
  StartBoard(QuietShelves());
  Flow().PauseTimers();
  Seconds(1);
  Flow().ResumeTimers();
  Seconds(1);
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::InitialState);
  EXPECT_FALSE(Flow().TimeStarted);
  OneQuietMove();
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Running);

  // Once running, a panel holds it and its close lets it go on.
  Flow().PauseTimers();
  const float held = TimerHelper::GetLevelTimer()->Time();
  Seconds(2);
  EXPECT_EQ(TimerHelper::GetLevelTimer()->Time(), held);
  Flow().ResumeTimers();
  Seconds(1);
  EXPECT_GT(TimerHelper::GetLevelTimer()->Time(), held);
}

TEST_F(GameSystemTest, AFreezeBeforeTheFirstMoveKeepsTheClockUntilItEnds) {
  Boot();
  StartBoard(QuietShelves());
  // What the freeze prop does: the level clock held, the freeze clock running 10 s.
  auto freeze = TimerHelper::GetFreezeTimer();
  TimerHelper::GetLevelTimer()->ForcePause();
  TimerHelper::GetComboTimer()->Pause();
  freeze->SetTimeLimit(10);
  freeze->Init(0);
  freeze->Start(false);

  OneQuietMove();
  EXPECT_FALSE(Flow().TimeStarted);
  // A match during the freeze adds its stars, but its window waits for the freeze.
  const int stars = InGameStars();
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_EQ(InGameStars(), stars + 1);
  EXPECT_EQ(TimerHelper::GetComboTimer()->State(), TimerState::Paused);
  // A panel opened and closed during the freeze does not let the clocks go.
  Flow().PauseTimers();
  Flow().ResumeTimers();
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Paused);

  Seconds(10.5f);
  EXPECT_EQ(freeze->State(), TimerState::Finished);
  EXPECT_EQ(TimerHelper::GetComboTimer()->State(), TimerState::Running);
  EXPECT_FALSE(Flow().TimeStarted);
  OneQuietMove();
  EXPECT_TRUE(Flow().TimeStarted);
  EXPECT_EQ(TimerHelper::GetLevelTimer()->State(), TimerState::Running);
}

TEST_F(GameSystemTest, PadlocksOpenLowestFirstOneStepPerCombo) {
  Boot();
  // Three full shelves at y 1, -2 and 3 take the padlocks; the fourth has room.
  StartBoard({ShelfAt(-2, 1, {{0, 1, 2}}), ShelfAt(-2, -2, {{3, 4, 5}}), ShelfAt(2, 3, {{6, 7, 8}}),
              ShelfAt(2, -0.5f, {{9, -1, -1}})});
  Flow().LockNormalBoxes({4, 4, 4});
  ASSERT_EQ(Flow().Lockers().size(), 3u);
  auto lockAt = [&](float y) -> UI::UIComponent::Game::ADLocker* {
    for (const auto& l : Flow().Lockers())
      if (l && std::abs(l->GetTransform()->Position().y - y) < 0.01f) return l.Get();
    return nullptr;
  };
  auto* low = lockAt(-2);
  auto* mid = lockAt(1);
  auto* high = lockAt(3);
  ASSERT_TRUE(low && mid && high);
  EXPECT_EQ(Flow().Lockers()[0].Get(), low);
  EXPECT_TRUE(Shelf(1)->Locked());
  EXPECT_FALSE(Shelf(1)->CanPlaceCargo());

  struct Step {
    int low, mid, high;
  };
  const Step after[] = {{3, 4, 4}, {2, 4, 4}, {1, 4, 4}, {0, 4, 4}, {0, 3, 4}};
  for (const Step& s : after) {
    Flow().OnCombo({0, 0, 0}, true);
    EXPECT_EQ(low->LockCount(), s.low);
    EXPECT_EQ(mid->LockCount(), s.mid);
    EXPECT_EQ(high->LockCount(), s.high);
  }
  EXPECT_FALSE(Shelf(1)->Locked());
  EXPECT_EQ(Flow().GetLockState(), (std::vector<int>{3, 4}));

  // An ad opens one at once; it stays listed until the next combo passes over it.
  Flow().OnADLockerClick(mid);
  EXPECT_EQ(Flow().GetLockState(), (std::vector<int>{0, 4}));
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_EQ(Flow().GetLockState(), std::vector<int>{3});
  Flow().OnADLockerClick(high);
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_TRUE(Flow().Lockers().empty());
  // With no padlock left a combo finds nothing and stops.
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_TRUE(Flow().Lockers().empty());
}

// Asked for more padlocks than there are full front rows, the board locks what it can;
// an ad finished for no padlock and a padlock gone from the scene are passed over.
TEST_F(GameSystemTest, PadlockRequestsThatFindNothingStopQuietly) {
  Boot();
  // Two full front rows at y 1 and -2; the others have room.
  StartBoard({ShelfAt(-2, 1, {{0, 1, 2}}), ShelfAt(-2, -2, {{3, 4, 5}}), ShelfAt(2, 1, {{6, 7, -1}}),
              ShelfAt(2, -2, {{-1, -1, -1}, {8, -1, -1}})});
  engine::LogCapture log;
  auto locked = [&] {
    std::vector<int> out;
    for (int s = 0; s < 4; ++s)
      if (Shelf(s)->Locked()) out.push_back(s);
    return out;
  };

  // The level's own count above the full rows.
  Board().CurrentLevelConfig.lockBoxCount = 5;
  Flow().InitBoard();
  Frames(1);
  EXPECT_EQ(Flow().GetLockState(), (std::vector<int>{4, 4}));
  EXPECT_EQ(locked(), (std::vector<int>{0, 1}));

  // More step counts than full rows.
  Board().CurrentLevelConfig.lockBoxCount = 0;
  Flow().InitBoard();
  Frames(1);
  ASSERT_TRUE(Flow().Lockers().empty());
  Flow().LockNormalBoxes({3, 2, 1, 1});
  EXPECT_EQ(Flow().Lockers().size(), 2u);
  EXPECT_EQ(locked(), (std::vector<int>{0, 1}));
  std::vector<int> states = Flow().GetLockState();
  std::sort(states.begin(), states.end());
  EXPECT_EQ(states, (std::vector<int>{2, 3})) << "the first two counts, whichever shelf drew them";

  Flow().OnADLockerClick(nullptr);
  EXPECT_EQ(Flow().Lockers().size(), 2u);
  EXPECT_EQ(locked(), (std::vector<int>{0, 1}));

  // The lowest padlock leaves the scene while still listed.
  UI::UIComponent::Game::ADLocker* gone = Flow().Lockers()[0].Get();
  UI::UIComponent::Game::ADLocker* other = Flow().Lockers()[1].Get();
  ASSERT_LT(gone->GetTransform()->Position().y, other->GetTransform()->Position().y);
  const int otherCount = other->LockCount();
  engine::Destroy(gone->GetGameObject());
  EXPECT_EQ(Flow().GetLockState(), std::vector<int>{otherCount});
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_EQ(other->LockCount(), otherCount - 1) << "the dead one is skipped, the next takes the step";
  EXPECT_EQ(Flow().Lockers().size(), 1u);
  EXPECT_EQ(locked(), std::vector<int>{0});
  Frames(2);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// The match that takes the last three goods wins in the frame of the release, though a
// padlock is still closed; the combo of that match still comes and opens a step.
TEST_F(GameSystemTest, TheLastMatchWinsWithAPadlockStillClosed) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{4, 5, 6}}), ShelfAt(0, 0, {{1, 1, -1}}), ShelfAt(0, -1.3f, {{1, -1, -1}})});
  Flow().LockNormalBoxes({4});
  ASSERT_TRUE(Shelf(0)->Locked());
  // Its goods taken off the board (as a prop would), the padlock stays.
  for (int cell = 0; cell < 3; ++cell) {
    Game::CargoCtrl* cargo = Shelf(0)->GetCargo(cell);
    Shelf(0)->RemoveCargo(cell);
    Game::BoardPools::ReturnCargo(Main::Interface(), cargo);
  }
  ASSERT_EQ(BoardSys().GetTotalCargoCount(), 3);
  events.clear();

  DragCell(2, 0, 1, 2);
  EXPECT_EQ(Flow().GameState(), GameState::Win);
  EXPECT_EQ(EventsStartingWith("Win"), std::vector<std::string>{"Win 1 Normal"});
  EXPECT_TRUE(Shelf(0)->Locked());
  Seconds(0.5f);
  EXPECT_EQ(Flow().CurrentCombo(), 1);
  EXPECT_EQ(Flow().GetLockState(), std::vector<int>{3});
  EXPECT_EQ(EventsStartingWith("Win").size(), 1u);
}

TEST_F(GameSystemTest, ALockedShelfRefusesADropAndItsPadlockTakesThePress) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{0, 1, 2}}), ShelfAt(0, -1.3f, {{3, -1, -1}})});
  Flow().LockNormalBoxes({2});
  ASSERT_TRUE(Shelf(0)->Locked());
  // A press on a locked shelf's good does not pick it up.
  DragCell(0, 0, 1, 1);
  EXPECT_EQ(Front(0), (Models::Layer{0, 1, 2}));
  EXPECT_EQ(Front(1), (Models::Layer{3, -1, -1}));

  // Opened, the shelf gives its goods again, and takes them back.
  Flow().OnCombo({0, 0, 0}, true);
  Flow().OnCombo({0, 0, 0}, true);
  ASSERT_FALSE(Shelf(0)->Locked());
  Seconds(0.6f);
  DragCell(0, 0, 1, 1);
  Seconds(0.5f);
  EXPECT_EQ(Front(0), (Models::Layer{-1, 1, 2}));
  EXPECT_EQ(Front(1), (Models::Layer{3, 0, -1}));
}

TEST_F(GameSystemTest, FullFrontRowsWithOneSpecialGoodAreNotALoss) {
  Boot();
  const int special = Board().SpecialTypeId;
  Models::SingleBoxData single;
  single.initY = -2.6f;
  single.cargos = {4};
  single.initLayerCount = 1;
  StartBoard({ShelfAt(0, 1.3f, {{0, 1, special}}), ShelfAt(0, 0, {{2, 3, -1}})}, {single});
  BoardSys().SpecialCargoCount = 1;

  Drag(ScreenOf(Single(0)->GetCargo()->GetTransform()->Position()), CellScreen(1, 2));
  Frames(2);
  EXPECT_EQ(Front(1), (Models::Layer{2, 3, 4}));
  EXPECT_EQ(Flow().GameState(), GameState::Play);

  // The special good is collected by a tap and leaves its cell free.
  Tap(CellScreen(0, 2));
  Seconds(0.5f);
  EXPECT_EQ(Front(0), (Models::Layer{0, 1, -1}));
  EXPECT_EQ(BoardSys().SpecialCargoCount, 0);
  EXPECT_EQ(Flow().GameState(), GameState::Play);
}

TEST_F(GameSystemTest, LossAndTimeUpAreDecidedOnceAndOnlyInPlay) {
  Boot();
  StartBoard(QuietShelves());
  Flow().GameTimesUp();
  Flow().GameLose();
  Flow().GameTimesUp();
  EXPECT_EQ(EventsStartingWith("TimesUp").size(), 1u);
  EXPECT_TRUE(EventsStartingWith("Lose").empty());
  Flow().Revive();
  EXPECT_EQ(Flow().GameState(), GameState::Play);
  Flow().GameLose();
  EXPECT_EQ(EventsStartingWith("Lose").size(), 1u);
}

TEST_F(GameSystemTest, StarsOnWinDoubleWithTheDoubleStarBoost) {
  Boot();
  StartBoard(QuietShelves());
  Flow().OnCombo({0, 0, 0}, true);
  Flow().OnCombo({0, 0, 0}, true);
  Flow().OnCombo({0, 0, 0}, true);
  Flow().OnCombo({0, 0, 0}, true);
  EXPECT_EQ(Flow().StarCountOnWin(), 5);
  Main::Interface().GetModel<Models::StartPowerModel>()->IsStartWithDoubleStar.SetValue(true);
  EXPECT_EQ(Flow().StarCountOnWin(), 10);
}

TEST_F(GameSystemTest, GoodsAndBoxesAreFoundByTheirPlaceOnTheBoard) {
  Boot();
  Models::SingleBoxData single;
  single.initY = -2.6f;
  single.cargos = {4, 5};
  single.initLayerCount = 2;
  StartBoard({ShelfAt(0, 1.3f, {{0, -1, 2}, {3, 1, -1}, {6, 6, 6}})}, {single});
  using Models::BoxType;
  struct Case {
    Models::CargoInfo info;
    int type;  // -1: no view there
  };
  const Case cases[] = {
      {{BoxType::Normal, 0, 0, 0}, 0},  {{BoxType::Normal, 0, 0, 1}, -1},  {{BoxType::Normal, 0, 1, 1}, 1},
      {{BoxType::Normal, 0, 2, 0}, -1}, {{BoxType::Normal, 1, 0, 0}, -1},  {{BoxType::Single, 0, 0, 0}, 4},
      {{BoxType::Single, 1, 0, 0}, -1}, {{BoxType::Normal, -1, 0, 0}, -1},
  };
  for (const Case& c : cases) {
    Game::CargoCtrl* cargo = Flow().GetCargo(c.info);
    EXPECT_EQ(cargo ? cargo->typeId : -1, c.type)
        << "box " << c.info.box << " layer " << c.info.layer << " index " << c.info.index;
  }
  EXPECT_EQ(Flow().GetBox({BoxType::Normal, 0, 0, 0}), Shelf(0));
  EXPECT_EQ(Flow().GetBox({BoxType::Single, 0, 0, 0}), Single(0));
  EXPECT_EQ(Flow().GetNormalBoxCtrl(1), nullptr);
}

TEST_F(GameSystemTest, InDropModeTheShelvesStayPutAfterAWin) {
  Boot();
  Levels().CurrentLevel.SetValue(11);
  Flow().StartCurrentLevel();
  ASSERT_TRUE(Main::Interface().GetSystem<Systems::BoxDropSystem>()->On.Value());
  Flow().FlyBoxes();
  Seconds(3);
  for (const auto& shelf : Flow().NormalBoxes()) {
    EXPECT_FALSE(shelf->Flying);
    EXPECT_GT(shelf->GetTransform()->Position().y, -5);
  }
}

// A start carries the default date in a normal level, the stored board's date for a
// stored board and the challenge's date for a daily start; every end carries the day
// chosen in the calendar, whatever the mode.
TEST_F(GameSystemTest, StartsAndEndsCarryTheirDates) {
  Boot();
  const engine::DateTime chosen(2024, 3, 5);
  const engine::DateTime stored(2023, 11, 2);
  Main::Interface().GetModel<DailyChallenge::DailyChallengeModel>()->CurrentDate.SetValue(chosen);
  Levels().CurrentLevel.SetValue(3);
  const std::string none = " " + engine::DateTime().ToIsoString();
  const std::string day = " " + chosen.ToIsoString();
  const std::string saved = " " + stored.ToIsoString();
  auto storedBoard = [&](Models::GameMode mode) {
    Models::GameSave save;
    save.gameMode = mode;
    save.level = mode == Models::GameMode::Normal ? 1 : 0;
    save.date = stored;
    save.normalBoxDatas = {ShelfAt(0, 1.3f, {{1, 1, -1}}), ShelfAt(0, -1.3f, {{1, -1, -1}})};
    return save;
  };

  struct Case {
    const char* what;
    std::function<void()> start;
    std::function<void()> end;
    std::vector<std::string> events;
    std::vector<std::string> dated;
  };
  const Case cases[] = {
      {"normal level, lost", [&] { Flow().StartCurrentLevel(); }, [&] { Flow().GameLose(); },
       {"Start 3 Normal", "Lose 3 Normal"}, {"Start" + none, "Lose" + day}},
      {"stored board, time-up", [&] { Flow().StartSave(storedBoard(Models::GameMode::Normal)); },
       [&] { Flow().GameTimesUp(); }, {"Start 1 Normal", "TimesUp 3 Normal"}, {"Start" + saved, "TimesUp" + day}},
      {"daily challenge from the menu, lost", [&] { Flow().ClearAllAndStartDailyChallenge(); },
       [&] { Flow().GameLose(); }, {"Start 0 Daily", "Lose 3 Daily"}, {"Start" + day, "Lose" + day}},
      {"stored daily board, won", [&] { Flow().StartSave(storedBoard(Models::GameMode::DailyChallenge)); },
       [&] { DragCell(1, 0, 0, 2); }, {"Start 0 Daily", "Win 3 Daily"}, {"Start" + saved, "Win" + day}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    datedEvents.clear();
    c.start();
    Frames(2);
    c.end();
    EXPECT_NE(Flow().GameState(), GameState::Play);
    EXPECT_EQ(EventsStartingWith("Start"), std::vector<std::string>{c.events[0]});
    std::vector<std::string> ends;
    for (const auto& e : events)
      if (e.rfind("Win", 0) == 0 || e.rfind("Lose", 0) == 0 || e.rfind("TimesUp", 0) == 0) ends.push_back(e);
    EXPECT_EQ(ends, std::vector<std::string>{c.events[1]});
    EXPECT_EQ(datedEvents, c.dated);
  }
}

// The built board is sent as the live view lists themselves, shelf i showing record i,
// again when the shuffle's steps rebuild it.
TEST_F(GameSystemTest, TheBoardBuiltEventCarriesTheLiveViews) {
  Boot();
  Models::SingleBoxData single;
  single.initY = -2.6f;
  single.cargos = {4, 5};
  single.initLayerCount = 2;
  auto same = [&] {
    ASSERT_TRUE(lastBuilt.has_value());
    ASSERT_EQ(lastBuilt->normalBoxes.size(), Flow().NormalBoxes().size());
    ASSERT_EQ(lastBuilt->singleBoxes.size(), Flow().SingleBoxes().size());
    for (size_t i = 0; i < lastBuilt->normalBoxes.size(); ++i) {
      EXPECT_NE(lastBuilt->normalBoxes[i].Get(), nullptr);
      EXPECT_EQ(lastBuilt->normalBoxes[i].Get(), Flow().NormalBoxes()[i].Get()) << i;
      EXPECT_EQ(lastBuilt->normalBoxes[i]->id, static_cast<int>(i));
    }
    for (size_t i = 0; i < lastBuilt->singleBoxes.size(); ++i)
      EXPECT_EQ(lastBuilt->singleBoxes[i].Get(), Flow().SingleBoxes()[i].Get()) << i;
  };
  StartBoard({ShelfAt(0, 1.3f, {{0, 1, 2}}), ShelfAt(0, 0, {{3, -1, -1}})}, {single});
  ASSERT_EQ(Flow().NormalBoxes().size(), 2u);
  ASSERT_EQ(Flow().SingleBoxes().size(), 1u);
  same();

  lastBuilt.reset();
  Flow().ClearBoard();
  Flow().GenerateBoxes();
  Flow().SendOnBoardBuiltEvent();
  same();
}

// Leaving for the menu clears the board first and then tells the scene, once; the end
// of the level is left as it was.
TEST_F(GameSystemTest, BackToTheMenuClearsTheBoardThenTellsTheScene) {
  Boot();
  StartBoard(QuietShelves());
  Flow().GameLose();
  events.clear();
  std::vector<size_t> viewsWhenTold;
  subscriptions.push_back(Main::Interface().RegisterEvent<Game::Back2MainEvent>([&](const Game::Back2MainEvent&) {
    viewsWhenTold.push_back(Flow().NormalBoxes().size() + Flow().SingleBoxes().size() + Flow().Lockers().size());
  }));
  Flow().OnBackToMenu();
  EXPECT_EQ(events, std::vector<std::string>{"Back2Main"});
  EXPECT_EQ(viewsWhenTold, std::vector<size_t>{0});
  EXPECT_EQ(Flow().GameState(), GameState::Lose);
}

}  // namespace
}  // namespace Tolvane::Testing
