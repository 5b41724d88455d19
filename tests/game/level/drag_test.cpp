// Carrying goods: what a press, a drag and a release do, what is refused, and where a
// good goes back to when its shelf has filled up in the meantime.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/tween/tween.h"
#include "engine/world/audio.h"
#include "game/level/drag_system.h"
#include "game/level/internal/board_pools.h"
#include "tests/game/level/play_fixture.h"

namespace Tolvane::Testing {
namespace {

using Models::Layer;

// Shelves are numbered in the order StartBoard lists them and cells run 0 to 2; in a Layer, -1 is
// an empty cell. Layers lists a shelf's rows front first, so index 0 is the row that can be played
// and index 1 the one waiting behind it.
class DragTest : public PlayFixture {
 protected:
  Systems::DragSystem& Drags() { return *Main::Interface().GetSystem<Systems::DragSystem>(); }
  int Goods() { return BoardSys().GetTotalCargoCount(); }
  const std::vector<Layer>& Layers(int shelf) { return BoardSys().GetNormalBoxData(shelf).layers; }
};

TEST_F(DragTest, ThePressLiftsTheGoodOutOfItsCellAndTheDragCarriesIt) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}}), ShelfAt(0, -1.3f, {{3, -1, -1}})});
  // The pointer is taken before the press, because once the good is lifted GetCargo(1) gives null
  // and the test could no longer follow it.
  Game::CargoCtrl* cargo = Shelf(0)->GetCargo(1);
  Press(CellScreen(0, 1));
  EXPECT_EQ(Drags().SelectedCargo(), cargo);
  EXPECT_EQ(Drags().LastBox(), Shelf(0));
  EXPECT_EQ(Front(0), (Layer{1, -1, -1}));
  EXPECT_EQ(Shelf(0)->GetCargo(1), nullptr);
  EXPECT_FALSE(cargo->Interactable());
  // On the drag plane, as far as the camera's slight tilt lets the pointer plane lie.
  EXPECT_NEAR(cargo->GetTransform()->Position().z, Systems::DragSystem::DragZ, 0.05f);

  const engine::Vector2 target = CellScreen(1, 2);
  // The moves all go to one point, so the check below is on where the carried good ends up, not on
  // where a single move puts it.
  for (int i = 0; i < 20; ++i) MoveTo(target);
  const engine::Vector3 at = cargo->GetTransform()->Position();
  const engine::Vector3 want = Drags().DragPlanePoint(target);
  EXPECT_NEAR(at.x, want.x, 0.01f);
  EXPECT_NEAR(at.y, want.y, 0.01f);

  Release(target);
  EXPECT_EQ(Drags().SelectedCargo(), nullptr);
  // Good 2 left cell 1 of shelf 0 and landed in cell 2 of shelf 1, so {3, -1, -1} becomes {3, -1,
  // 2}; cell 1 stays free.
  EXPECT_EQ(Front(1), (Layer{3, -1, 2}));
  EXPECT_EQ(Shelf(1)->GetCargo(2), cargo);
}

TEST_F(DragTest, RefusedReleasesSendTheGoodBack) {
  Boot();
  struct Case {
    const char* what;
    int toShelf;  // -1: over nothing
  };
  for (const Case& c : {Case{"full shelf", 1}, Case{"nothing", -1}}) {
    SCOPED_TRACE(c.what);
    // The board is built anew for each case, so the second one does not start from wherever the
    // first left good 1.
    StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}}), ShelfAt(0, -1.3f, {{3, 4, 5}})});
    const engine::Vector2 to = c.toShelf >= 0 ? CellScreen(c.toShelf, 0) : CellScreen(0, 0) + engine::Vector2(0, 700);
    Drag(CellScreen(0, 0), to);
    EXPECT_EQ(Drags().SelectedCargo(), nullptr);
    Seconds(0.5f);
    EXPECT_EQ(Front(1), (Layer{3, 4, 5}));
    // Back on its own shelf, in the free cell nearest the finger.
    EXPECT_EQ(Goods(), 5);
    EXPECT_EQ(Front(0)[1], 2);
    // Lifting good 1 frees cell 0 beside the already free cell 2. Which of them is nearer depends
    // on the release point, so either will do, while good 2 must not have moved from cell 1.
    EXPECT_TRUE(Front(0)[0] == 1 || Front(0)[2] == 1);
  }
}

TEST_F(DragTest, DroppingOnItsOwnShelfMovesTheGoodToTheNearestFreeCell) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}, {4, 5, 6}}), ShelfAt(0, -1.3f, {{3, -1, -1}})});
  DragCell(0, 0, 0, 2);
  Seconds(0.5f);
  EXPECT_EQ(Front(0), (Layer{-1, 2, 1}));
  // Good 2 still stands in the front row, so the row {4, 5, 6} has to stay behind it.
  EXPECT_EQ(Shelf(0)->GetStandByCargo(0)->typeId, 4);
}

TEST_F(DragTest, TheLastGoodOfARowRevealsTheNextLayerOnlyWhenItLandsElsewhere) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{-1, 2, -1}, {4, 5, 6}}), ShelfAt(0, -1.3f, {{3, -1, -1}})});
  // While held, nothing comes forward.
  Press(CellScreen(0, 1));
  MoveTo(CellScreen(0, 1) + engine::Vector2(60, 60));
  // The data already reads as an empty row while the good is in the hand. That alone must not
  // bring the next layer forward, or the good would have no row to come back to.
  EXPECT_EQ(Front(0), (Layer{-1, -1, -1}));
  EXPECT_EQ(Shelf(0)->GetStandByCargo(0)->typeId, 4);
  // Dropped back: still nothing comes forward.
  Release(CellScreen(0, 2));
  Seconds(0.5f);
  EXPECT_EQ(Front(0), (Layer{-1, -1, 2}));
  // Two layers are left, the row with good 2 and the waiting one: the row that was empty for a
  // while has not been dropped.
  EXPECT_EQ(Layers(0).size(), 2u);

  // Dropped on another shelf: the next layer comes forward before the good lands.
  DragCell(0, 2, 1, 1);
  // No time has run since the release, so this reads the board data alone. The shown goods are
  // checked after the half second below, when they can be touched too.
  EXPECT_EQ(Front(0), (Layer{4, 5, 6}));
  EXPECT_EQ(Front(1), (Layer{3, 2, -1}));
  Seconds(0.5f);
  EXPECT_EQ(Shelf(0)->GetCargo(0)->typeId, 4);
  EXPECT_TRUE(Shelf(0)->GetCargo(0)->Interactable());
}

TEST_F(DragTest, AGoodStillSettlingCannotBePickedUp) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}}), ShelfAt(0, -1.3f, {{3, -1, -1}})});
  DragCell(0, 0, 1, 1);
  // Pressed again at once: its place tween still runs.
  Press(CellScreen(1, 1));
  EXPECT_EQ(Drags().SelectedCargo(), nullptr);
  Release(CellScreen(1, 1));
  Seconds(0.3f);
  Press(CellScreen(1, 1));
  EXPECT_NE(Drags().SelectedCargo(), nullptr);
  // Ends the second drag, so the test does not finish with a good still in the hand.
  Release(CellScreen(1, 1));
}

TEST_F(DragTest, AGoodWhoseShelfFilledMeanwhileGoesToAFreeCellElsewhere) {
  Boot();
  // Shelf 1 is full from the start, so once shelf 0 fills up only cells 1 and 2 of shelf 2 are
  // free.
  StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}}), ShelfAt(-2, -1.3f, {{3, 4, 5}}), ShelfAt(2, -1.3f, {{6, -1, -1}})});
  Press(CellScreen(0, 0));
  // While the good is carried, its shelf fills up.
  Game::CargoCtrl* other = Game::BoardPools::TakeCargo(Main::Interface());
  other->Init(7, nullptr);
  Shelf(0)->PlaceCargoIntoTop(other, 0, false);
  Shelf(0)->PlaceCargoIntoTop(Game::BoardPools::TakeCargo(Main::Interface()), 2, false);
  // Good 2 kept cell 1 and the two new goods took cells 0 and 2. With a cell still free here the
  // carried good could simply go home, and the case would not be tested.
  ASSERT_TRUE(Shelf(0)->TopFull());

  // Capturing starts right before the release, so messages from the set-up above do not count.
  engine::LogCapture log;
  Release(CellScreen(0, 0) + engine::Vector2(0, 800));
  Seconds(0.5f);
  EXPECT_FALSE(log.Contains("TopFull"));
  EXPECT_EQ(Drags().SelectedCargo(), nullptr);
  // The only shelf with room takes it.
  EXPECT_EQ(Front(2)[1], 1);
  EXPECT_NE(Shelf(2)->GetCargo(1), nullptr);
  // The data, the shelf's own cell and the parent of the good's transform must all name shelf 2.
  EXPECT_EQ(Shelf(2)->GetCargo(1)->GetTransform()->GetParent(), Shelf(2)->GetTransform());
}

TEST_F(DragTest, WithNoFreeCellAnywhereTheGoodWaitsBehindItsShelf) {
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}, {8, 8, 9}}), ShelfAt(0, -1.3f, {{3, 4, 5}})});
  Press(CellScreen(0, 0));
  Game::CargoCtrl* filler = Game::BoardPools::TakeCargo(Main::Interface());
  filler->Init(7, nullptr);
  Shelf(0)->PlaceCargoIntoTop(filler, 0, false);
  Game::CargoCtrl* filler2 = Game::BoardPools::TakeCargo(Main::Interface());
  filler2->Init(6, nullptr);
  // Shelf 0 now shows {7, 2, 6} and shelf 1 is full with {3, 4, 5}, so good 1 has no free front
  // cell on the whole board.
  Shelf(0)->PlaceCargoIntoTop(filler2, 2, false);

  Release(CellScreen(0, 0) + engine::Vector2(0, 800));
  Seconds(0.5f);
  EXPECT_EQ(Drags().SelectedCargo(), nullptr);
  // Stops the test here if the new layer is missing, since the next lines index up to layer 2.
  ASSERT_GE(Layers(0).size(), 3u);
  // The good gets a layer of its own directly behind the front one, and {8, 8, 9} moves from index
  // 1 to index 2.
  EXPECT_EQ(Layers(0)[1], (Layer{1, -1, -1}));
  EXPECT_EQ(Layers(0)[2], (Layer{8, 8, 9}));
  EXPECT_EQ(Shelf(0)->GetStandByCargo(0)->typeId, 1);
  // The waiting goods on show must change with the data: cell 1 held an 8 before, and the new
  // waiting row {1, -1, -1} has nothing there.
  EXPECT_EQ(Shelf(0)->GetStandByCargo(1), nullptr);
}

TEST_F(DragTest, ASpecialGoodIsCollectedOnThePressAndAWaitingOneCannotBeTouched) {
  Boot();
  const int special = Board().SpecialTypeId;
  StartBoard({ShelfAt(0, 1.3f, {{special, 2, -1}, {special, 4, -1}}), ShelfAt(0, -1.3f, {{3, -1, -1}})});
  // The count is set by hand to the two special goods on this board, one in front and one waiting,
  // so a single press must leave 1.
  BoardSys().SpecialCargoCount = 2;
  EXPECT_FALSE(Shelf(0)->GetStandByCargo(0)->Interactable());
  Press(CellScreen(0, 0));
  EXPECT_EQ(Drags().SelectedCargo(), nullptr);
  EXPECT_EQ(Front(0), (Layer{-1, 2, -1}));
  EXPECT_EQ(BoardSys().SpecialCargoCount, 1);
  // Cell 1 of shelf 1 is free and would take a good. Nothing is in the hand, so the release must
  // put nothing there.
  Release(CellScreen(1, 1));
  Seconds(0.5f);
  EXPECT_EQ(Front(1), (Layer{3, -1, -1}));
}

TEST_F(DragTest, ThePickTheDropTheReturnAndTheMatchAreHeard) {
  auto recording = std::make_shared<engine::RecordingAudioBackend>();
  engine::AudioBackend::Set(recording);
  Boot();
  StartBoard({ShelfAt(0, 1.3f, {{1, 2, -1}}), ShelfAt(0, -1.3f, {{1, 1, -1}})});
  // Drops whatever was played while the scene and the board were set up, leaving only the sounds
  // of the three drags.
  recording->ClearCalls();
  DragCell(0, 1, 0, 2);  // over its own shelf: a drop
  Seconds(0.5f);
  Drag(CellScreen(0, 0), CellScreen(0, 0) + engine::Vector2(0, 700));  // over nothing: back
  Seconds(0.5f);
  // This needs good 1 back in cell 0. Good 2 now stands in cell 2, and the release straight above
  // cell 0 makes that the nearer of the free cells 0 and 1.
  DragCell(0, 0, 1, 2);  // the third 1
  Seconds(0.5f);
  const auto clips = recording->StartedClips();
  engine::AudioBackend::Set(nullptr);
  // By drag: click and place for the drop; click and click again for the return, which shares the
  // pick's sound; then click, place, paired and combo for the match.
  EXPECT_EQ(clips, (std::vector<std::string>{"cargo_click", "cargo_place", "cargo_click", "cargo_click", "cargo_click",
                                             "cargo_place", "cargo_paired", "combo"}));
}

}  // namespace
}  // namespace Tolvane::Testing
