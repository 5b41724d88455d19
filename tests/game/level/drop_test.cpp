// Drop mode on the play scene: the columns a drop level is built into, the falls after a
// shelf runs out, what the loss test and the props count, and which shelves a returning
// good may fall back to.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/world/camera.h"
#include "game/level/cam_system.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/drag_system.h"
#include "game/level/internal/board_pools.h"
#include "game/level/level_events.h"
#include "tests/game/level/scene_fixture.h"

namespace {

using Tolvane::Game::NormalBoxCtrl;
using Tolvane::Models::Layer;
using Tolvane::Models::NormalBoxData;
using Tolvane::Systems::BoxDropSystem;

constexpr float Step = BoxDropSystem::RowStep;

NormalBoxData Source(float x, float y, std::vector<Layer> layers) {
  NormalBoxData box;
  box.initX = x;
  box.initY = y;
  box.layers = std::move(layers);
  return box;
}

class DropTest : public Tolvane::Testing::SceneFixture {
 protected:
  void SetUp() override {
    Boot();
    rowChanges = Tolvane::Architectures::Main::Interface().RegisterEvent<Tolvane::Game::RowChangeEvent>(
        [this](const Tolvane::Game::RowChangeEvent& e) { lastRows = e, ++rowChangeCount; });
  }

  // A drop board of our own: the left column gets nine shelves (three sources of three
  // layers), the middle and the right one each. Every front row is full except layer 2
  // of the lowest left source, which becomes place 6 of its column (and, when asked, the
  // right column's shelf).
  void BuildBoard(int locks = 0, Layer rightFront = {13, 14, 15}) {
    auto* board = Model<Tolvane::Models::BoardModel>();
    board->CurrentLevelConfig = {};
    board->CurrentLevelConfig.time = 300;
    board->CurrentLevelConfig.lockBoxCount = locks;
    board->SingleBoxDatas.clear();
    board->NormalBoxDatas = {
        Source(-1.98f, -1, {{1, 2, 3}, {4, 5, 6}, {-1, -1, 9}}),
        Source(-1.98f, 0, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
        Source(-1.98f, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
        Source(0, 0, {{10, 11, 12}}),
        Source(1.98f, 0, {rightFront}),
    };
    drop()->SetOn(11);
    drop()->TryParseDropBoxLevel();
    System<Tolvane::Systems::GameSystem>()->InitBoard();
    app.Step();
  }

  BoxDropSystem* drop() { return System<BoxDropSystem>(); }
  float PlaceY(int place) { return drop()->btmY + place * Step; }
  float Y(NormalBoxCtrl* shelf) { return shelf->GetTransform()->Position().y; }

  engine::Subscription rowChanges;
  Tolvane::Game::RowChangeEvent lastRows;
  int rowChangeCount = 0;
};

}  // namespace

TEST_F(DropTest, ADropLevelIsBuiltIntoColumnsOfOneLayerShelves) {
  StartLevel(11);
  auto* board = Model<Tolvane::Models::BoardModel>();
  ASSERT_TRUE(drop()->On.Value());
  EXPECT_NEAR(drop()->btmY, -3.03f, 1e-5f);
  const size_t total = drop()->row1.size() + drop()->row2.size() + drop()->row3.size();
  EXPECT_EQ(total, board->NormalBoxDatas.size());
  EXPECT_EQ(lastRows.row1, int(drop()->row1.size()));
  EXPECT_EQ(lastRows.row3, int(drop()->row3.size()));
  EXPECT_NEAR(lastRows.btmY, drop()->btmY, 1e-6f);
  for (const auto& record : board->NormalBoxDatas) EXPECT_EQ(record.layers.size(), 1u);
  for (auto* column : {&drop()->row1, &drop()->row2, &drop()->row3})
    for (size_t place = 0; place < column->size(); ++place) {
      NormalBoxCtrl* shelf = static_cast<NormalBoxCtrl*>((*column)[place].Get());
      EXPECT_NEAR(Y(shelf), PlaceY(int(place)), 1e-4f);
      EXPECT_EQ(shelf->MoveType, Tolvane::Models::MoveType::None);
    }
  // Drop mode owns the board's loss count and height while it is on.
  auto* boardSystem = System<Tolvane::Systems::BoardSystem>();
  EXPECT_EQ(boardSystem->GetEmptyAndSpecialCount(), drop()->GetEmptyAndSpecialCount());
  EXPECT_FLOAT_EQ(boardSystem->GetFov(), Tolvane::Systems::BoardSystem::DropModeFov);
}

TEST_F(DropTest, ShelvesAboveAnEmptiedPlaceFallOneByOne) {
  BuildBoard();
  ASSERT_EQ(drop()->row1.size(), 9u);
  std::vector<NormalBoxCtrl*> column;
  for (const auto& h : drop()->row1) column.push_back(static_cast<NormalBoxCtrl*>(h.Get()));
  EXPECT_EQ(drop()->GetExcludeBoxIds(), (std::vector<int>{column[6]->id, column[7]->id, column[8]->id}));
  EXPECT_EQ(drop()->GetEmptyAndSpecialCount(), 0) << "place 6 is not counted";

  // The shelf at place 1 runs out of goods.
  NormalBoxCtrl* emptied = column[1];
  for (int cell = 0; cell < 3; ++cell) emptied->RemoveCargo(cell);
  emptied->UpdateBox();
  EXPECT_FALSE(emptied->GetGameObject()->ActiveSelf());
  EXPECT_EQ(drop()->row1.size(), 8u);
  EXPECT_EQ(lastRows.row1, 8);

  // Nothing moves for 0.3 s; then places 2..7 fall one place, 0.1 s apart.
  app.RunSeconds(0.28f);
  for (int old = 2; old <= 8; ++old) EXPECT_NEAR(Y(column[old]), PlaceY(old), 1e-4f) << old;
  app.RunSeconds(0.25f);  // 0.53 s: the first fall is over, the second under way
  EXPECT_NEAR(Y(column[2]), PlaceY(1), 1e-4f);
  EXPECT_LT(Y(column[3]), PlaceY(3));
  EXPECT_GT(Y(column[3]), PlaceY(2));
  EXPECT_NEAR(Y(column[7]), PlaceY(7), 1e-4f) << "the last to fall has not started";
  app.RunSeconds(0.5f);
  for (int old = 2; old <= 7; ++old) EXPECT_NEAR(Y(column[old]), PlaceY(old - 1), 1e-4f) << old;
  EXPECT_NEAR(Y(column[8]), PlaceY(8), 1e-4f) << "above place 6 nothing falls yet";
  EXPECT_NEAR(Y(column[0]), PlaceY(0), 1e-4f);

  // The shelf from place 6 now counts: its two free cells.
  EXPECT_EQ(drop()->GetEmptyAndSpecialCount(), 2);
  EXPECT_EQ(drop()->GetExcludeBoxIds(), (std::vector<int>{column[7]->id, column[8]->id}));
}

TEST_F(DropTest, AShelfCaughtMidFallGoesOnFromWhereItIs) {
  BuildBoard();
  std::vector<NormalBoxCtrl*> column;
  for (const auto& h : drop()->row1) column.push_back(static_cast<NormalBoxCtrl*>(h.Get()));
  auto empty = [](NormalBoxCtrl* shelf) {
    for (int cell = 0; cell < 3; ++cell) shelf->RemoveCargo(cell);
    shelf->UpdateBox();
  };
  empty(column[0]);
  app.RunSeconds(0.55f);  // column[3] is on its way from place 3 to 2
  const float caught = Y(column[3]);
  EXPECT_LT(caught, PlaceY(3) - 0.01f);
  EXPECT_GT(caught, PlaceY(2) + 0.01f);
  empty(column[2]);  // the shelf below it leaves too
  app.Step();
  EXPECT_NEAR(Y(column[3]), caught, 1e-4f) << "it waits where it was, no jump back up";
  app.RunSeconds(1.5f);
  EXPECT_NEAR(Y(column[1]), PlaceY(0), 1e-4f);
  for (int old = 3; old <= 8; ++old) EXPECT_NEAR(Y(column[old]), PlaceY(old - 2), 1e-4f) << old;
}

TEST_F(DropTest, AnEmptiedPadlockedShelfHasItsPadlockOpened) {
  BuildBoard(1);
  NormalBoxCtrl* locked = nullptr;
  for (auto* shelf : Shelves())
    if (shelf->Locked()) locked = shelf;
  ASSERT_NE(locked, nullptr);
  Tolvane::Architectures::Main::Interface().SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{locked});
  EXPECT_FALSE(locked->Locked());
  EXPECT_FALSE(locked->GetGameObject()->ActiveSelf());
}

TEST_F(DropTest, EmptyEventsThatMatchNoColumnPlaceAreIgnored) {
  BuildBoard();
  auto& main = Tolvane::Architectures::Main::Interface();
  const size_t sizes = drop()->row1.size() + drop()->row2.size() + drop()->row3.size();
  const int changes = rowChangeCount;
  auto same = [&] {
    EXPECT_EQ(drop()->row1.size() + drop()->row2.size() + drop()->row3.size(), sizes);
    EXPECT_EQ(rowChangeCount, changes);
  };

  main.SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{});
  same();

  // A shelf that is not on this board.
  auto* stranger = engine::GameObject::Create("Stranger")->AddComponent<NormalBoxCtrl>();
  stranger->id = 99;
  main.SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{stranger});
  same();
  EXPECT_TRUE(stranger->GetGameObject()->ActiveSelf());

  // A shelf of the board under the id of another column's shelf.
  NormalBoxCtrl* middle = static_cast<NormalBoxCtrl*>(drop()->row2[0].Get());
  stranger->id = middle->id;
  main.SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{stranger});
  same();

  // The same shelf twice: the second time it is no longer in its column.
  main.SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{middle});
  EXPECT_EQ(drop()->row2.size(), 0u);
  const int after = rowChangeCount;
  main.SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{middle});
  EXPECT_EQ(rowChangeCount, after);

  // Outside drop mode nothing leaves a column.
  drop()->On.SetValue(false);
  NormalBoxCtrl* left = static_cast<NormalBoxCtrl*>(drop()->row1[0].Get());
  main.SendEvent(Tolvane::Game::OnNormalBoxEmptyEvent{left});
  EXPECT_TRUE(left->GetGameObject()->ActiveSelf());
  EXPECT_EQ(drop()->row1.size(), 9u);
}

// The columns of a drop level are gone with it: a normal level after it leaves no shelf
// out of reach, even where the pools hand the same views on.
TEST_F(DropTest, ANormalLevelAfterADropLevelHasNoColumns) {
  BuildBoard();
  ASSERT_FALSE(drop()->GetExcludeBoxIds().empty());
  StartLevel(14);
  ASSERT_FALSE(drop()->On.Value());
  EXPECT_TRUE(drop()->GetExcludeBoxIds().empty());
  EXPECT_TRUE(drop()->row1.empty() && drop()->row2.empty() && drop()->row3.empty());
}

TEST_F(DropTest, ABoardWithASingleBoxPlaysAsANormalLevel) {
  auto* board = Model<Tolvane::Models::BoardModel>();
  board->NormalBoxDatas = {Source(-1.98f, 0, {{1, 2, 3}, {4, 5, 6}})};
  board->SingleBoxDatas.resize(1);
  board->SingleBoxDatas[0].cargos = {7, 7, 7};
  const auto before = board->NormalBoxDatas;
  drop()->SetOn(12);
  drop()->TryParseDropBoxLevel();
  EXPECT_FALSE(drop()->On.Value());
  EXPECT_EQ(board->NormalBoxDatas, before);
  EXPECT_TRUE(drop()->GetExcludeBoxIds().empty());
}

// A good whose shelf filled while it was carried looks for room elsewhere; in drop mode
// only the counted places of the columns are in reach, never a shelf above them nor a
// hidden one, however near the finger.
TEST_F(DropTest, AGoodWhoseShelfFilledMeanwhileGoesOnlyToACountedShelf) {
  BuildBoard(0, {13, -1, -1});
  auto* drags = System<Tolvane::Systems::DragSystem>();
  engine::Camera* cam = System<Tolvane::Systems::CamSystem>()->GameCam();
  auto screenOf = [&](engine::Vector3 world) {
    const engine::Vector3 p = cam->WorldToScreenPoint(world);
    return engine::Vector2(p.x, p.y);
  };
  auto shelfAt = [&](int place) { return static_cast<NormalBoxCtrl*>(drop()->row1[place].Get()); };
  NormalBoxCtrl* home = shelfAt(0);
  NormalBoxCtrl* counted = static_cast<NormalBoxCtrl*>(drop()->row3[0].Get());
  NormalBoxCtrl* above = shelfAt(6);  // two free cells, out of reach
  NormalBoxCtrl* hidden = shelfAt(8);
  for (int cell = 0; cell < 3; ++cell) hidden->RemoveCargo(cell);
  hidden->UpdateBox();
  ASSERT_FALSE(hidden->GetGameObject()->ActiveSelf());
  ASSERT_EQ(drop()->GetExcludeBoxIds(), (std::vector<int>{above->id, shelfAt(7)->id}));
  auto* boardSystem = System<Tolvane::Systems::BoardSystem>();
  auto front = [&](NormalBoxCtrl* shelf) { return boardSystem->GetNormalBoxData(shelf->id).GetLayer(0); };
  auto cellsOf = [&](NormalBoxCtrl* shelf, int type) {
    const Layer row = front(shelf);
    return int(std::count(row.begin(), row.end(), type));
  };
  const Layer aboveBefore = front(above);

  struct Case {
    const char* where;
    int cell;           // the good taken from the lowest left shelf
    engine::Vector3 at; // the release, over no box
  };
  const engine::Vector3 besideAbove = above->GetCargoPosByIndex(0) + engine::Vector3(-1.2f, 0, 0);
  const Case cases[] = {
      {"beside the shelf above the counted places", 0, besideAbove},
      {"where the hidden shelf stands", 1, hidden->GetCargoPosByIndex(1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Tolvane::Game::CargoCtrl* carried = home->GetCargo(c.cell);
    ASSERT_NE(carried, nullptr);
    const int type = carried->typeId;
    drags->OnDownCargo(carried, screenOf(home->GetCargoPosByIndex(c.cell)));
    ASSERT_EQ(drags->SelectedCargo(), carried);
    // Its cell is taken meanwhile.
    Tolvane::Game::CargoCtrl* filler = Tolvane::Game::BoardPools::TakeCargo(Tolvane::Architectures::Main::Interface());
    filler->Init(20 + c.cell, nullptr);
    home->PlaceCargoIntoTop(filler, c.cell, false);
    ASSERT_TRUE(home->TopFull());

    const engine::Vector2 release = screenOf(c.at);
    ASSERT_EQ(drags->GetBoxByMousePos(drags->BoxPlanePoint(release)), nullptr);
    const int freeBefore = cellsOf(counted, -1);
    drags->OnUpCargo(carried, release);
    app.RunSeconds(0.5f);
    EXPECT_EQ(drags->SelectedCargo(), nullptr);
    EXPECT_EQ(cellsOf(counted, -1), freeBefore - 1);
    EXPECT_EQ(cellsOf(counted, type), 1);
    EXPECT_EQ(carried->GetTransform()->GetParent(), counted->GetTransform());
    EXPECT_EQ(front(above), aboveBefore);
    EXPECT_EQ(front(hidden), (Layer{-1, -1, -1}));
  }

  // With drop mode off every shown shelf is in reach again, though the columns of the
  // last drop board are still on record.
  drop()->On.SetValue(false);
  Tolvane::Game::CargoCtrl* carried = home->GetCargo(2);
  drags->OnDownCargo(carried, screenOf(home->GetCargoPosByIndex(2)));
  Tolvane::Game::CargoCtrl* filler = Tolvane::Game::BoardPools::TakeCargo(Tolvane::Architectures::Main::Interface());
  filler->Init(22, nullptr);
  home->PlaceCargoIntoTop(filler, 2, false);
  drags->OnUpCargo(carried, screenOf(besideAbove));
  app.RunSeconds(0.5f);
  EXPECT_EQ(carried->GetTransform()->GetParent(), above->GetTransform());
  EXPECT_EQ(cellsOf(above, -1), 1);
}
