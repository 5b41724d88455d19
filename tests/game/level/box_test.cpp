// Shelves and single boxes: where a dropped good lands, what the standby row does, the
// vanish and the next layer, and the single box's queue and counter.

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "engine/world/world_text.h"
#include "game/level/internal/board_pools.h"
#include "game/level/single_box_progress_bar.h"
#include "tests/game/level/play_fixture.h"

namespace Tolvane::Testing {
namespace {

using Models::GameState;
using Models::Layer;

// Adds to the play fixture what shelf and box tests need: a single box with a chosen queue, a
// loose good from the pool, and the text of a box's counter. Tests start a board, act on it by
// drags or direct calls, let time pass with Seconds, then check both the model's cells and the
// goods on view.
class BoxTest : public PlayFixture {
 protected:
  // The starting count is given apart from the queue, so a test can ask for a progress row that
  // doesn't match the number of goods.
  static Models::SingleBoxData SingleAt(float x, float y, std::vector<int> cargos, int initLayerCount) {
    Models::SingleBoxData single;
    single.initX = x;
    single.initY = y;
    single.cargos = std::move(cargos);
    single.initLayerCount = initLayerCount;
    return single;
  }
  Game::CargoCtrl* NewCargo(int type) {
    Game::CargoCtrl* cargo = Game::BoardPools::TakeCargo(Main::Interface());
    cargo->Init(type, nullptr);
    return cargo;
  }
  const std::vector<Layer>& Layers(int shelf) { return BoardSys().GetNormalBoxData(shelf).layers; }
  std::string Count(int single) {
    auto* text = Single(single)->GetGameObject()->GetComponentInChildren<engine::WorldText>();
    // A box without a counter reads as empty text, so the test fails on the comparison instead of
    // crashing on a null pointer.
    return text ? text->GetText() : "";
  }
};

TEST_F(BoxTest, ADroppedGoodTakesTheNearestFreeCellATieGoingToTheLowerCell) {
  Boot();
  StartBoard({ShelfAt(0, 0, {{-1, 5, -1}})});
  Game::NormalBoxCtrl* shelf = Shelf(0);
  const engine::Vector3 centre = shelf->GetTransform()->Position();
  struct Case {
    float dx;
    int cell;
  };
  // The free cells 0 and 2 lie 0.625 to either side of the centre, so a pointer at 0 is a tie. At
  // 0.01 the distances are 0.635 and 0.615, and cell 2 wins.
  for (const Case& c : {Case{0, 0}, Case{0.01f, 2}, Case{-0.01f, 0}, Case{0.9f, 2}}) {
    // Each case needs a new board, because the drop before it filled one of the two free cells.
    StartBoard({ShelfAt(0, 0, {{-1, 5, -1}})});
    shelf = Shelf(0);
    shelf->StartPlacingCargo(NewCargo(7), centre + engine::Vector3(c.dx, 0, 0));
    Layer want{-1, 5, -1};
    want[c.cell] = 7;
    EXPECT_EQ(Front(0), want) << "pointer " << c.dx;
    EXPECT_EQ(shelf->GetCargo(c.cell)->typeId, 7);
  }
}

TEST_F(BoxTest, AFullShelfPlacesNothingAndSaysSo) {
  Boot();
  StartBoard({ShelfAt(0, 0, {{1, 2, 3}})});
  engine::LogCapture log;
  Game::CargoCtrl* cargo = NewCargo(4);
  EXPECT_FALSE(Shelf(0)->TryPlacingCargo(cargo, Shelf(0)->GetTransform()->Position()));
  EXPECT_TRUE(log.Contains("TopFull", engine::LogLevel::Error));
  // The refused good must not have replaced anything in the model.
  EXPECT_EQ(Front(0), (Layer{1, 2, 3}));
}

TEST_F(BoxTest, InitShowsTheFrontRowAndTheNextNonEmptyLayerDarkened) {
  Boot();
  StartBoard({ShelfAt(0, 0, {{1, -1, 2}, {-1, -1, -1}, {3, 4, -1}, {5, 5, 5}})});
  Game::NormalBoxCtrl* shelf = Shelf(0);
  EXPECT_EQ(Layers(0).size(), 3u);  // the empty layer is gone
  EXPECT_EQ(shelf->GetCargo(0)->typeId, 1);
  EXPECT_EQ(shelf->GetCargo(1), nullptr);
  EXPECT_TRUE(shelf->GetCargo(0)->Interactable());
  // Checked with ASSERT because the position of this good is read further down.
  ASSERT_NE(shelf->GetStandByCargo(0), nullptr);
  Game::CargoCtrl* standby = shelf->GetStandByCargo(1);
  EXPECT_EQ(standby->typeId, 4);
  // The standby row keeps the gaps of its layer {3, 4, -1}, so its third cell has no good.
  EXPECT_EQ(shelf->GetStandByCargo(2), nullptr);
  EXPECT_FALSE(standby->Interactable());
  EXPECT_EQ(standby->GetColor(), Game::NormalBoxCtrl::StandbyColor);
  const engine::Vector3 front = shelf->GetCargo(0)->GetTransform()->Position();
  const engine::Vector3 back = shelf->GetStandByCargo(0)->GetTransform()->Position();
  EXPECT_FLOAT_EQ(front.z, 0.12f);
  // Standby goods stand 0.1 deeper than the front row and, as checked next, 0.05 higher.
  EXPECT_FLOAT_EQ(back.z, 0.22f);
  EXPECT_NEAR(back.y - front.y, 0.05f, 1e-4f);
  EXPECT_NEAR(front.x, -0.625f, 1e-4f);
}

TEST_F(BoxTest, ThreeEqualGoodsVanishAndTheNextLayerComesForward) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{3, 3, -1}, {1, 2, 4}, {6, 6, 6}}), ShelfAt(0, -1.3f, {{3, 8, -1}})});
  // Stars are compared with this starting value, so the test doesn't depend on the count being
  // zero.
  const int stars = Main::Interface().GetModel<Models::StarModel>()->InGameStarCount.Value();
  // The dragged 3 completes {3, 3, -1} on the first shelf.
  DragCell(1, 0, 0, 2);
  // The vanish starts in the drop: the cells are empty at once and the new good snaps in.
  EXPECT_EQ(Front(0), (Layer{-1, -1, -1}));
  EXPECT_EQ(Flow().CurrentCombo(), 0);
  Seconds(0.3f);
  // 0.25 s later the combo counts and the standby row moves forward.
  EXPECT_EQ(Flow().CurrentCombo(), 1);
  EXPECT_EQ(Main::Interface().GetModel<Models::StarModel>()->InGameStarCount.Value(), stars + 1);
  EXPECT_EQ(Front(0), (Layer{1, 2, 4}));
  // The model's front row has already changed; this second wait lets the goods reach their place
  // and colour before the views are checked.
  Seconds(0.3f);
  Game::NormalBoxCtrl* shelf = Shelf(0);
  for (int i = 0; i < 3; ++i) {
    Game::CargoCtrl* cargo = shelf->GetCargo(i);
    ASSERT_NE(cargo, nullptr);
    EXPECT_TRUE(cargo->Interactable());
    EXPECT_EQ(cargo->GetColor(), engine::Color::White());
    EXPECT_NEAR(cargo->GetTransform()->Position().z, 0.12f, 1e-4f);
  }
  // With {1, 2, 4} in front, the layer {6, 6, 6} takes over the standby row at full size.
  EXPECT_EQ(shelf->GetStandByCargo(0)->typeId, 6);
  EXPECT_NEAR(shelf->GetStandByCargo(0)->GetTransform()->LocalScale().x, 1, 1e-4f);
}

TEST_F(BoxTest, AShelfOutOfLayersStaysTakesGoodsAndSaysSoEachTime) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{2, 2, -1}}), ShelfAt(0, -1.3f, {{2, 7, 7}}), ShelfAt(2, 0, {{7, -1, -1}})});
  DragCell(1, 0, 0, 2);
  Seconds(0.5f);
  EXPECT_EQ(EventsStartingWith("BoxEmpty"), std::vector<std::string>{"BoxEmpty 0"});
  // The empty shelf still takes goods; emptied again it says so again.
  DragCell(2, 0, 0, 1);
  Seconds(0.5f);
  EXPECT_EQ(Front(0), (Layer{-1, 7, -1}));
  // The 7 leaves the first shelf empty once more and completes {7, 7, 7} on the second, so this
  // one drag adds the last two events, the emptied source first.
  DragCell(0, 1, 1, 0);
  Seconds(0.5f);
  EXPECT_EQ(EventsStartingWith("BoxEmpty"),
            (std::vector<std::string>{"BoxEmpty 0", "BoxEmpty 2", "BoxEmpty 0", "BoxEmpty 1"}));
}

TEST_F(BoxTest, SingleBoxShowsItsQueueOneGoodAtATime) {
  Boot();
  // Three different goods can fill the shelf without vanishing, so the whole queue can be moved
  // there.
  StartBoard({ShelfAt(0, 1.3f, {{-1, -1, -1}})}, {SingleAt(0, -1.3f, {4, 5, 6}, 3)});
  Game::SingleBoxCtrl* box = Single(0);
  EXPECT_EQ(box->GetCargo()->typeId, 4);
  EXPECT_EQ(Count(0), "3");
  EXPECT_EQ(box->ProgressBar()->DotCount(), 3);

  // Released over nothing, the good goes back to its box and the queue stays.
  const engine::Vector2 shown = ScreenOf(box->GetCargo()->GetTransform()->Position());
  // The released point lies 400 to the right of the box. The same start point serves the later
  // drags too, as each next good appears in the same place.
  Drag(shown, shown + engine::Vector2(400, 0));
  Seconds(0.5f);
  EXPECT_EQ(box->GetCargo()->typeId, 4);
  EXPECT_EQ(Board().SingleBoxDatas[0].cargos, (std::vector<int>{4, 5, 6}));

  // Placed on a shelf, it pops the queue and the next good grows in.
  Drag(shown, CellScreen(0, 0));
  EXPECT_EQ(Front(0), (Layer{4, -1, -1}));
  EXPECT_EQ(Board().SingleBoxDatas[0].cargos, (std::vector<int>{5, 6}));
  EXPECT_EQ(box->GetCargo()->typeId, 5);
  EXPECT_EQ(Count(0), "2");
  EXPECT_TRUE(box->ProgressBar()->Dot(1)->ActiveSelf());
  // Dots go out from the far end: with two goods left, dots 0 and 1 stay lit and dot 2 is off.
  EXPECT_FALSE(box->ProgressBar()->Dot(2)->ActiveSelf());
  Seconds(0.5f);
  EXPECT_NEAR(box->GetCargo()->GetTransform()->LocalScale().x, 1, 1e-4f);
  EXPECT_EQ(box->GetCargo()->GetColor(), engine::Color::White());

  Drag(shown, CellScreen(0, 1));
  Seconds(0.5f);
  Drag(shown, CellScreen(0, 2));
  Seconds(0.5f);
  EXPECT_EQ(box->GetCargo(), nullptr);
  EXPECT_EQ(Count(0), "0");
  // This queue was set up without a closing -1, so nothing remains after the third good.
  EXPECT_TRUE(Board().SingleBoxDatas[0].cargos.empty());
}

TEST_F(BoxTest, SingleBoxProgressRowSpansTheBox) {
  Boot();
  struct Case {
    int initLayerCount;
    int dots;
    float firstX;
    float width;
  };
  // The dots share a width of 1.5. Four dots are 0.375 wide each, and the first is centred at
  // -0.75 + 0.1875 = -0.5625. A starting count of 0 still gives one dot, across the full width.
  for (const Case& c : {Case{0, 1, 0, 1.5f}, Case{1, 1, 0, 1.5f}, Case{4, 4, -0.5625f, 0.375f}}) {
    StartBoard({ShelfAt(0, 1.3f, {{-1, -1, -1}})}, {SingleAt(0, -1.3f, {4}, c.initLayerCount)});
    auto* bar = Single(0)->ProgressBar();
    ASSERT_EQ(bar->DotCount(), c.dots) << c.initLayerCount;
    EXPECT_NEAR(bar->Dot(0)->GetTransform()->LocalPosition().x, c.firstX, 1e-4f);
    EXPECT_NEAR(bar->Dot(0)->GetComponent<engine::SpriteRenderer>()->Size().x, c.width, 1e-4f);
    // The last dot is mirrored; where there is only one, it is both first and last.
    EXPECT_TRUE(bar->Dot(c.dots - 1)->GetComponent<engine::SpriteRenderer>()->FlipX());
  }
}

TEST_F(BoxTest, ARestartDuringAVanishLeavesTheNewBoardAlone) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{3, 3, -1}, {1, 2, 4}}), ShelfAt(0, -1.3f, {{3, 8, -1}})});
  DragCell(1, 0, 0, 2);
  // A new board comes up before the vanish ends; the views are reused.
  StartBoard({ShelfAt(0, 1.3f, {{5, 6, -1}, {1, 2, 4}}), ShelfAt(0, -1.3f, {{7, 8, -1}})});
  // Long enough to pass the 0.25 s at which the old vanish would have counted a combo and brought
  // {1, 2, 4} forward on the new board.
  Seconds(0.5f);
  EXPECT_EQ(Flow().CurrentCombo(), 0);
  EXPECT_EQ(Front(0), (Layer{5, 6, -1}));
  EXPECT_EQ(Front(1), (Layer{7, 8, -1}));
  EXPECT_EQ(Shelf(0)->GetCargo(0)->typeId, 5);
  EXPECT_EQ(Shelf(1)->GetCargo(1)->typeId, 8);
  // All goods of the new board are still there: 2 and 3 on the first shelf, 2 on the second.
  EXPECT_EQ(BoardSys().GetTotalCargoCount(), 7);
}

}  // namespace
}  // namespace Tolvane::Testing
