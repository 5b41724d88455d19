// Drop mode's rules on plain board data: which levels drop, where the columns stand,
// and how shelves are taken apart into one-layer shelves.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/level/box_drop_system.h"
#include "game/level/game_model_helper.h"
#include "tests/game/level/level_assets.h"

namespace {

using Tolvane::Models::Layer;
using Tolvane::Models::MoveType;
using Tolvane::Models::NormalBoxData;
using Tolvane::Systems::BoxDropSystem;

// The tests lean on three things here: x picks the column, y orders the sources within a column,
// and layers are listed front first.
NormalBoxData Shelf(float x, float y, std::vector<Layer> layers, MoveType move = MoveType::None) {
  NormalBoxData box;
  box.initX = x;
  box.initY = y;
  box.moveType = move;
  box.layers = std::move(layers);
  return box;
}

// Counts goods by type and skips empty cells. Two equal maps mean that no good was lost, doubled
// or changed, wherever each one now stands.
std::map<int, int> CountGoods(const std::vector<NormalBoxData>& boxes) {
  std::map<int, int> counts;
  for (const auto& box : boxes)
    for (const auto& layer : box.layers)
      for (int cell : layer)
        if (cell != -1) ++counts[cell];
  return counts;
}

}  // namespace

TEST(DropSplitTest, DropLevels) {
  // The levels that drop are 11 to 13, 19 and 20, and from 30 on the listed ones ending in 0 or 1.
  // The second list holds close neighbours such as 14, 18, 21 and 29, where an edge that is off by
  // one would show.
  const int on[] = {11, 12, 13, 19, 20, 30, 31, 40, 41, 50, 51, 100, 101, 230, 231};
  const int off[] = {1, 10, 14, 18, 21, 29, 32, 39, 42, 102, 109};
  for (int level : on) EXPECT_TRUE(BoxDropSystem::IsDropLevel(level)) << level;
  for (int level : off) EXPECT_FALSE(BoxDropSystem::IsDropLevel(level)) << level;

  BoxDropSystem drop;
  std::vector<bool> seen;
  auto token = drop.On.Register([&](const bool& on) { seen.push_back(on); });
  drop.SetOn(19);
  drop.SetOn(20);
  drop.SetOn(21);
  EXPECT_FALSE(drop.On.Value());
  // Three calls give two notices: 19 turns the value on, 20 leaves it on and so is silent, and 21
  // turns it off. Registering does not call the handler by itself.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(DropSplitTest, ColumnsStandHigherOnTallerScreens) {
  struct Case {
    float ratio;
    float bottom;
  } cases[] = {
      {4.0f / 3, -3.03f},         // wide tablet
      {1.7f, -3.03f},
      {16.0f / 9, -3.03f},        // 9:16
      {1.88888f, -2.975f},        // halfway to 2
      {2.0f, -2.92f},
      {19.5f / 9, -2.42f},        // 9:19.5
      {2.5f, -1.42f},
  };
  // The ratio is height over width. The bottom stays at -3.03 up to 16:9, then rises evenly to
  // -2.92 at 2, so 1.88888 gives about -2.975. Beyond 2 it climbs 3 units per unit of ratio: 2.5
  // gives -2.92 + 0.5 * 3 = -1.42.
  for (const auto& c : cases) EXPECT_NEAR(BoxDropSystem::BottomY(c.ratio), c.bottom, 2e-3f) << c.ratio;
}

TEST(DropSplitTest, ColumnIsFrontRowsFromTheLowestSourceUpThenDeeperLayers) {
  // No number appears twice in these layers, so each one can be recognised after the split.
  const Layer a0{1, 2, 3}, a1{4, 5, 6}, a2{7, 8, 9};
  const Layer b0{10, 11, -1}, b1{12, 13, 14};
  // Upper source listed first: the column still starts from the lower one.
  const std::vector<NormalBoxData> board{Shelf(-1.98f, 0.65f, {b0, b1}), Shelf(-1.98f, -0.65f, {a0, a1, a2})};
  const float bottom = -3.03f;
  auto split = BoxDropSystem::Split(board, bottom);

  ASSERT_EQ(split.boxes.size(), 5u);
  const Layer expected[] = {a0, b0, a1, b1, a2};
  // Sources are numbered by height within the column, not by their place in the board: the lower
  // shelf is 0 though it is listed second. The upper one has no third layer, so a2 follows b1
  // directly.
  const int source[] = {0, 1, 0, 1, 0};
  for (int i = 0; i < 5; ++i) {
    const NormalBoxData& shelf = split.boxes[i];
    ASSERT_EQ(shelf.layers.size(), 1u) << i;
    EXPECT_EQ(shelf.layers[0], expected[i]) << i;
    EXPECT_FLOAT_EQ(shelf.initX, -1.98f);
    EXPECT_FLOAT_EQ(shelf.initY, bottom + i * BoxDropSystem::RowStep) << i;
    EXPECT_EQ(shelf.moveType, MoveType::None);
    const auto& info = split.infos.at(i);
    // A shelf's id is its index in split.boxes, so the same number finds both its record and its
    // info.
    EXPECT_EQ(info.id, i);
    EXPECT_EQ(info.column, 0);
    EXPECT_EQ(info.sourceIndex, source[i]) << i;
  }
}

TEST(DropSplitTest, ColumnsGoLeftMiddleRightWithIdsRunningOn) {
  const std::vector<NormalBoxData> board{
      Shelf(1.98f, 0, {{1, 1, 1}}),                  // right
      Shelf(0, 0, {{2, 2, 2}, {3, 3, 3}}),           // middle: x exactly 0
      Shelf(-1.98f, 0, {{4, 4, 4}}, MoveType::Left),  // left; split shelves never slide
      Shelf(0.01f, 1.3f, {{5, 5, 5}}),               // right too
  };
  auto split = BoxDropSystem::Split(board, -2.92f);
  ASSERT_EQ(split.boxes.size(), 5u);
  const int column[] = {0, 1, 1, 2, 2};
  const int front[] = {4, 2, 3, 1, 5};
  // Places start again at 0 in each column while ids run on. Ids 3 and 4 are the right column's
  // places 0 and 1: the source at y 0 comes first, then the one at 1.3.
  const int place[] = {0, 0, 1, 0, 1};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(split.infos.at(i).column, column[i]) << i;
    EXPECT_EQ(split.boxes[i].layers[0][0], front[i]) << i;
    EXPECT_FLOAT_EQ(split.boxes[i].initY, -2.92f + place[i] * BoxDropSystem::RowStep) << i;
    EXPECT_EQ(split.boxes[i].moveType, MoveType::None) << i;
  }
}

TEST(DropSplitTest, EmptyLayersAreLeftOutButTheGoodsBehindThemStay) {
  const Layer empty{-1, -1, -1};
  const std::vector<NormalBoxData> board{
      // A front row with nothing in it still has goods behind.
      Shelf(-1.98f, -0.65f, {empty, {6, 6, 6}, empty, {7, 7, -1}, empty}),
      Shelf(-1.98f, 0.65f, {{7, -1, 6}, {6, 7, 7}}),
      // Nothing at all: no shelf comes of it.
      Shelf(1.98f, 0, {empty, empty}),
      Shelf(1.98f, 1.3f, {}),
  };
  auto split = BoxDropSystem::Split(board, -3.03f);
  EXPECT_EQ(CountGoods(split.boxes), CountGoods(board));
  // Two layers with goods come from the first source and two from the second; the last two sources
  // give none.
  ASSERT_EQ(split.boxes.size(), 4u);
  for (const auto& shelf : split.boxes) {
    // Stops before layers[0] is read from a shelf that has no layer.
    ASSERT_EQ(shelf.layers.size(), 1u);
    EXPECT_FALSE(Tolvane::Models::GameModelHelper::NormalLayerIsEmpty(shelf.layers[0]));
  }
  // Front rows first (only the upper source has one), then the second layers.
  EXPECT_EQ(split.boxes[0].layers[0], (Layer{7, -1, 6}));
  // Skipping an empty layer does not move the ones behind it forward. {6, 6, 6} is layer 1 of the
  // lower source, so it waits for the upper source's front row, and {7, 7, -1}, at layer 3, comes
  // last.
  EXPECT_EQ(split.boxes[1].layers[0], (Layer{6, 6, 6}));
  EXPECT_EQ(split.boxes[2].layers[0], (Layer{6, 7, 7}));
  EXPECT_EQ(split.boxes[3].layers[0], (Layer{7, 7, -1}));
}

TEST(DropSplitTest, ShippedDropLevelsKeepEveryGoodAndLeaveRoomToMove) {
  Tolvane::Testing::LevelWorld world;
  world.LoadTables();
  // With empty tables the loop below would not run at all, so the test stops here instead.
  ASSERT_FALSE(world.model.mLevelConfigs.empty());
  const int rows = static_cast<int>(world.model.mLevelConfigs.size());
  int checked = 0;
  for (int level = 11; level <= rows; ++level) {
    if (!BoxDropSystem::IsDropLevel(level)) continue;
    world.currentLevel = level;
    ASSERT_TRUE(world.system.LoadNormalLevel(level, Tolvane::Systems::BoardSystem::DefaultLoopFrom)) << level;
    if (!world.model.SingleBoxDatas.empty()) continue;  // plays as a normal level
    // The goods are counted before the split, from the records that loading this level has just
    // filled.
    const auto before = CountGoods(world.model.NormalBoxDatas);
    auto split = BoxDropSystem::Split(world.model.NormalBoxDatas, -3.03f);
    EXPECT_EQ(CountGoods(split.boxes), before) << "level " << level;
    // Some free cell among the counted places of the columns, or no first move exists.
    std::map<int, int> placeInColumn;
    int free = 0;
    for (int id = 0; id < static_cast<int>(split.boxes.size()); ++id) {
      // The place goes up even for a shelf that is skipped. Ids rise from the bottom of a column,
      // so the shelves that count are its lowest CountedPlaces ones.
      if (placeInColumn[split.infos.at(id).column]++ >= BoxDropSystem::CountedPlaces) continue;
      // A special good counts as room because pressing it collects it and leaves its cell empty. A
      // row of one special good, a plain one and a -1 adds 2.
      for (int cell : split.boxes[id].layers[0]) free += cell == -1 || cell == world.model.SpecialTypeId;
    }
    EXPECT_GT(free, 0) << "level " << level;
    ++checked;
  }
  // Levels with single boxes are skipped above, so this makes sure that enough levels were really
  // split and checked.
  EXPECT_GE(checked, 20);
}
