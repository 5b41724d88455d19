// Level loading and the board queries, on small in-memory tables and layouts.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/level/board_system.h"
#include "game/level/game_model_helper.h"

namespace Tolvane::Systems {
namespace {

using Models::BoardModel;
using Models::BoxConfig;
using Models::BoxType;
using Models::GameMode;
using Models::LevelConfig;
using Models::MoveType;
using Models::NormalBoxData;

// Equal to the number of ordinary types, so it is the first id after theirs, 0 to 79.
constexpr int Special = 80;

// The time doubles as a mark: tests read TimeLimit() to learn which row was loaded. With the
// defaults on six shelves, 4 of the 18 front cells stay empty, so 14 goods stand in front and 22
// behind.
LevelConfig Row(int time, int goods = 36, int empty = 4, float diff = 0.2f) {
  LevelConfig row;
  row.diff = diff;
  row.time = time;
  row.nCargoCount = goods;
  row.firstLayerEmptyCount = empty;
  return row;
}

// Two columns at x -1.02 and 1.02, three rows at y -1.3, 0 and 1.3. Shelf 5 is odd and 5 / 2 is 2,
// so it stands at 1.02, 1.3.
std::string SixShelves() {
  std::vector<BoxConfig> layout;
  for (int i = 0; i < 6; ++i) layout.push_back({BoxType::Normal, MoveType::None, i % 2 ? 1.02f : -1.02f, 1.3f * (i / 2) - 1.3f});
  return nlohmann::json(layout).dump();
}

// A board system over a table of `rows` rows whose row r (from 1) lasts r seconds, and
// a layout for every key unless removed.
struct Fixture {
  int level = 1;
  GameMode mode = GameMode::Normal;
  bool drop = false;
  int dropCount = 0;
  std::map<std::string, std::string> texts;
  // Every key asked for, found or not, in order, so back() is the latest request.
  std::vector<std::string> asked;
  BoardModel model;
  // Must stay below the model, which it is given. The hooks capture this, so a copied Fixture
  // would still read and change the one it came from.
  BoardSystem system{model, Hooks()};

  explicit Fixture(int rows = 100) {
    model.NormalTypeCount = Special;
    model.SpecialTypeId = Special;
    // Row r lies at index r - 1 of the table, so a test that edits row 3 changes mLevelConfigs[2].
    for (int r = 1; r <= rows; ++r) {
      model.mLevelConfigs.push_back(Row(r));
      texts[BoardSystem::LayoutKey(BoardModel::LevelPath, r)] = SixShelves();
    }
    // Times from 1001 up keep the daily rows apart from the normal ones, which stop at 150 here.
    // The 366 entries cover a leap year's last day.
    for (int d = 1; d <= 366; ++d) {
      model.mDailyChallengeLevelConfigs.push_back(Row(1000 + d));
      texts[BoardSystem::LayoutKey(BoardModel::CLevelPath, d)] = SixShelves();
    }
  }

  BoardSystem::Hooks Hooks() {
    BoardSystem::Hooks hooks;
    // The return type is spelled out because the two returns have different types, std::nullopt
    // and a string. A missing key is an ordinary answer that the loader has to handle.
    hooks.loadText = [this](const std::string& key) -> std::optional<std::string> {
      asked.push_back(key);
      auto it = texts.find(key);
      if (it == texts.end()) return std::nullopt;
      return it->second;
    };
    hooks.getCurrentLevel = [this] { return level; };
    hooks.setCurrentLevel = [this](int l) { level = l; };
    hooks.getGameMode = [this] { return mode; };
    hooks.isDropModeOn = [this] { return drop; };
    hooks.getDropEmptyAndSpecialCount = [this] { return dropCount; };
    return hooks;
  }

  // Layers holding a special good, over all shelves.
  std::set<int> SpecialLayers() const {
    std::set<int> layers;
    for (const auto& shelf : model.NormalBoxDatas)
      for (size_t l = 0; l < shelf.layers.size(); ++l)
        for (int cell : shelf.layers[l])
          if (cell == Special) layers.insert(static_cast<int>(l));
    return layers;
  }
  int SpecialGoods() const {
    int count = 0;
    for (const auto& shelf : model.NormalBoxDatas)
      for (const auto& layer : shelf.layers)
        for (int cell : layer) count += cell == Special;
    return count;
  }
};

TEST(BoardSystem, LevelsPastTheTableLoopBackToRow71) {
  struct Case {
    int level;
    int row;
  };
  // Rows 71 to 100 make a loop of 30. Level 130 gives 71 + (130 - 71) % 30 = 100, and level 131
  // gives 71 + 60 % 30 = 71. Level 100 is still inside the table and plays its own row.
  const Case cases[] = {{1, 1}, {70, 70}, {100, 100}, {101, 71}, {102, 72}, {130, 100}, {131, 71}, {250, 100}, {251, 71}};
  for (const Case& c : cases) {
    Fixture f;
    f.level = c.level;
    engine::Random::InitState(static_cast<uint32_t>(c.level));
    ASSERT_TRUE(f.system.LoadNormalLevel(c.level, 71)) << c.level;
    // The row's time is its number, so this proves which row was played.
    EXPECT_EQ(f.model.TimeLimit(), c.row) << "level " << c.level;
    EXPECT_EQ(f.asked.back(), "Assets/Tolvane/TextAssets/Levels/box_" + std::to_string(c.row) + ".json");
    EXPECT_EQ(f.system.SpecialCargoCount, c.row >= 21 ? 3 : 0) << "level " << c.level;
    EXPECT_EQ(f.SpecialGoods(), c.row >= 21 ? 3 : 0) << "level " << c.level;
    for (int layer : f.SpecialLayers()) EXPECT_LT(layer, 3) << "level " << c.level;
  }
}

TEST(BoardSystem, SpecialGoodsEnterAtLevel21FrontRowOnly) {
  // Rows with few goods, so that layers 1 and 2 come with free cells.
  std::set<int> layersAt22;
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    for (int level : {20, 21, 22}) {
      Fixture f;
      // 24 goods with 4 of 18 front cells empty leave only 10 goods behind the front row, spread
      // over six shelves.
      for (auto& row : f.model.mLevelConfigs) row = Row(60, 24, 4);
      f.level = level;
      engine::Random::InitState(seed);
      ASSERT_TRUE(f.system.LoadNormalLevel(level, 71));
      const std::set<int> layers = f.SpecialLayers();
      if (level == 20) {
        EXPECT_TRUE(layers.empty());
        EXPECT_EQ(f.system.SpecialCargoCount, 0);
        continue;
      }
      EXPECT_EQ(f.SpecialGoods(), 3) << "level " << level << " seed " << seed;
      if (level == 21) {
        EXPECT_EQ(layers, std::set<int>{0}) << "seed " << seed;
      }
      // Gathered over all seeds, since a single board at level 22 may hold its special goods in
      // the front row alone.
      if (level == 22) layersAt22.insert(layers.begin(), layers.end());
      // Behind the front row they only join layers that already hold goods.
      for (const auto& shelf : f.model.NormalBoxDatas)
        for (size_t l = 1; l < shelf.layers.size() && l < 3; ++l) {
          int special = 0, goods = 0;
          for (int cell : shelf.layers[l]) {
            if (cell == Special) ++special;
            else if (cell != -1) ++goods;
          }
          // A special good in an otherwise empty layer would break the rule, so at least one
          // ordinary good must share the layer.
          if (special > 0) {
            EXPECT_GT(goods, 0);
          }
        }
    }
  }
  EXPECT_TRUE(layersAt22.count(1) || layersAt22.count(2)) << "level 22 may plant behind the front row";
  for (int layer : layersAt22) EXPECT_LT(layer, 3);
}

TEST(BoardSystem, DailyChallengeHasNoSpecialGoodsWhateverCameBefore) {
  Fixture f;
  f.level = 40;
  ASSERT_TRUE(f.system.LoadNormalLevel(40, 71));
  // This makes sure there is a count left over from the normal level, so that the zero below shows
  // the daily load clearing it.
  ASSERT_EQ(f.system.SpecialCargoCount, 3);
  // The mode hook reads this field, so it has to change before the daily load.
  f.mode = GameMode::DailyChallenge;
  ASSERT_TRUE(f.system.LoadDailyChallengeLevel(engine::DateTime(2024, 12, 31)));
  EXPECT_EQ(f.system.SpecialCargoCount, 0);
  EXPECT_EQ(f.SpecialGoods(), 0);
  EXPECT_EQ(f.model.TimeLimit(), 1366);  // day 366 of a leap year
  EXPECT_EQ(f.asked.back(), "Assets/Tolvane/TextAssets/CLevels/box_366.json");
}

TEST(BoardSystem, SpecialGoodsPlantOnlyWhereThereIsRoom) {
  engine::LogCapture log;
  Fixture f;
  NormalBoxData shelf;
  shelf.layers = {{1, -1, 2}, {-1, -1, -1}, {3, 3, -1}, {4, -1, -1}};
  f.model.NormalBoxDatas = {shelf};
  f.system.SpecialCargoCount = 3;
  f.system.InsertSpecialCargos(3);  // cells: front cell 1, layer 2 cell 2; layer 1 is empty, layer 3 too deep
  // The count drops from 3 to the 2 actually planted, so it agrees with the board.
  EXPECT_EQ(f.system.SpecialCargoCount, 2);
  EXPECT_EQ(f.model.NormalBoxDatas[0].layers,
            (std::vector<Models::Layer>{{1, Special, 2}, {-1, -1, -1}, {3, 3, Special}, {4, -1, -1}}));
  EXPECT_TRUE(log.Contains("room for 2 of 3 special goods", engine::LogLevel::Warning));
}

TEST(BoardSystem, StoredBoardLoadsAsStoredAndUnlooped) {
  Fixture f;
  f.system.SpecialCargoCount = 2;
  Models::GameSave save;
  save.level = 5;
  NormalBoxData shelf;
  // The empty layers are there on purpose: a load that tidied or generated shelves would fail the
  // comparison below.
  shelf.layers = {{1, 1, -1}, {-1, -1, -1}, {1, -1, -1}, {-1, -1, -1}};
  Models::SingleBoxData single;
  single.cargos = {4, 4, 4, -1};
  save.normalBoxDatas = {shelf, shelf};
  save.singleBoxDatas = {single};
  ASSERT_TRUE(f.system.LoadSave(save));
  EXPECT_EQ(f.model.NormalBoxDatas, save.normalBoxDatas);
  EXPECT_EQ(f.model.SingleBoxDatas, save.singleBoxDatas);
  // The time and the layout come from the level's row, not from the save: row 5 lasts 5 seconds,
  // and the layout has six boxes although the save holds two shelves.
  EXPECT_EQ(f.model.TimeLimit(), 5);
  EXPECT_EQ(f.model.boxConfigs.size(), 6u);
  // The load leaves the count as it was set before, neither recounting nor clearing it.
  EXPECT_EQ(f.system.SpecialCargoCount, 2);

  save.level = 101;  // past the table: not looped, refused
  engine::LogCapture log;
  EXPECT_FALSE(f.system.LoadSave(save));
  EXPECT_TRUE(log.Contains("LoadSave failed", engine::LogLevel::Error));
  EXPECT_EQ(f.model.TimeLimit(), 5);

  save.gameMode = GameMode::DailyChallenge;
  save.date = engine::DateTime(2023, 2, 1);
  ASSERT_TRUE(f.system.LoadSave(save));
  // The date picks the row in this mode, so the level of 101 left in the save does no harm.
  // February 1 is day 32, hence 1032.
  EXPECT_EQ(f.model.TimeLimit(), 1032);
}

TEST(BoardSystem, FailedLoadsLogAndKeepTheBoard) {
  struct Case {
    const char* what;
    std::function<void(Fixture&)> setUp;
    const char* log;
  };
  const std::string key = "Assets/Tolvane/TextAssets/Levels/box_3.json";
  // Each case breaks one thing level 3 needs. The malformed layout's expected text ends in an
  // opening bracket, so a detail must follow the path. Six shelves have 18 front cells, so 19
  // empty ones can't fit.
  const Case cases[] = {
      {"missing layout", [&](Fixture& f) { f.texts.erase(key); }, "Load config failed: Assets/Tolvane/TextAssets/Levels/box_3.json"},
      {"malformed layout", [&](Fixture& f) { f.texts[key] = "[{\"id\": 0,"; }, "Load config failed: Assets/Tolvane/TextAssets/Levels/box_3.json ("},
      {"layout not a list", [&](Fixture& f) { f.texts[key] = "{}"; }, "Load config failed"},
      {"no table", [](Fixture& f) { f.model.mLevelConfigs.clear(); }, "LoadNormalLevel failed"},
      {"empty cells beyond the shelves", [](Fixture& f) { f.model.mLevelConfigs[2].firstLayerEmptyCount = 19; }, "Generate failed"},
      // The last three goods always come from one layer of one shelf: never typed.
      {"never generates",
       [&](Fixture& f) {
         f.model.mLevelConfigs[2] = Row(3, 6, 3, 0.0f);
         f.texts[key] = R"([{"id":0,"x":-1,"y":0},{"id":0,"x":1,"y":0}])";
       },
       "Generate failed after 5000 tries"},
  };
  for (const Case& c : cases) {
    Fixture f;
    // Level 2 loads before the case breaks anything, so there is a real board and a time limit of
    // 2 that the failed load must leave in place.
    ASSERT_TRUE(f.system.LoadNormalLevel(2, 71));
    const auto before = f.model.NormalBoxDatas;
    c.setUp(f);
    engine::LogCapture log;
    f.level = 3;
    EXPECT_FALSE(f.system.LoadNormalLevel(3, 71)) << c.what;
    EXPECT_TRUE(log.Contains(c.log)) << c.what;
    EXPECT_EQ(f.model.NormalBoxDatas, before) << c.what;
    EXPECT_EQ(f.model.TimeLimit(), 2) << c.what;
  }
}

TEST(BoardSystem, TypePoolGrowsWithTheLevel) {
  struct Case {
    int level;
    GameMode mode;
    int size;
  };
  // The levels sit on both sides of each step: 5 and 6, 10 and 11, 15 and 16. The daily challenge
  // gets the full pool even at level 3.
  const Case cases[] = {{1, GameMode::Normal, 37},  {5, GameMode::Normal, 37},  {6, GameMode::Normal, 54},
                        {10, GameMode::Normal, 54}, {11, GameMode::Normal, 74}, {15, GameMode::Normal, 74},
                        {16, GameMode::Normal, 80}, {3, GameMode::DailyChallenge, 80}};
  for (const Case& c : cases) {
    Fixture f;
    f.level = c.level;
    f.mode = c.mode;
    const std::vector<int> colors = f.system.GetColors();
    ASSERT_EQ(static_cast<int>(colors.size()), c.size) << c.level;
    // The pool is the ids from 0 upwards in order, so the special id 80 is never drawn.
    for (int i = 0; i < c.size; ++i) EXPECT_EQ(colors[static_cast<size_t>(i)], i);
  }
}

TEST(BoardSystem, BoardQueries) {
  Fixture f;
  NormalBoxData a, b, c;
  a.initY = -2.5f;
  a.layers = {{1, -1, Special}, {2, 2, 2}, {-1, -1, -1}};
  b.initY = 4.0f;
  b.moveType = MoveType::Up;
  b.layers = {{3, 3, 3}};
  c.initY = 1.0f;
  Models::SingleBoxData single;
  single.initY = -3.0f;
  single.cargos = {5, 6, -1};
  f.model.NormalBoxDatas = {a, b, c};
  f.model.SingleBoxDatas = {single};

  // The first shelf's special good counts as a good here: 2 in its front row and 3 behind, then 3
  // on the second shelf and 2 in the single box.
  EXPECT_EQ(f.system.GetTotalCargoCount(), 2 + 3 + 3 + 2);
  EXPECT_EQ(f.system.GetTotalNormalCargoCount(), 6);  // 8 rounded down
  EXPECT_EQ(f.system.GetTotalSingleCargoCount(), 2);
  // Only front rows count: one empty and one special cell on the first shelf, none on the second,
  // three on the shelf without layers. The first shelf's empty third layer adds nothing.
  EXPECT_EQ(f.system.GetEmptyAndSpecialCount(), 2 + 0 + 3);  // a missing front row reads empty
  // Twice the largest distance from y 0: the single box at -3 gives 6, ahead of 5 for the shelf at
  // -2.5. The shelf at 4 would have given 8.
  EXPECT_FLOAT_EQ(f.system.GetFov(), 6.0f);  // the sliding-up shelf does not count
  EXPECT_TRUE(f.system.NeedFence());
  EXPECT_TRUE(f.system.CargoIsSpecial(Special));
  EXPECT_THROW(f.system.GetNormalBoxData(3), std::out_of_range);
  EXPECT_EQ(f.system.GetSingleBoxData(0).GetFirst(), 5);

  f.drop = true;
  f.dropCount = 7;
  // Drop mode adds 0.825 to the same 6, and the count below then comes from the hook instead of
  // the front rows.
  EXPECT_FLOAT_EQ(f.system.GetFov(), 6.825f);
  EXPECT_EQ(f.system.GetEmptyAndSpecialCount(), 7);

  f.model.NormalBoxDatas = {c};
  f.model.SingleBoxDatas.clear();
  f.drop = false;
  EXPECT_FLOAT_EQ(f.system.GetFov(), 2.0f);
  EXPECT_FALSE(f.system.NeedFence());
}

TEST(BoardSystem, SortedIndexValuesGoByTheLayersOfTheFirstThree) {
  using Models::CargoInfo;
  auto at = [](int layer) { return CargoInfo{BoxType::Normal, 0, layer, 0}; };
  // The number beside each entry is the sum of its first three layers. A fourth good is ignored,
  // or type 3 would have 5 and come last. Types 7 and 9 tie at 2 and keep the order they were
  // listed in.
  const BoardSystem::CargoIndexDic dict = {
      {7, {at(0), at(1), at(1), at(0)}},  // 2
      {3, {at(0), at(0), at(0), at(5)}},  // 0
      {9, {at(1), at(0), at(1)}},         // 2, met after 7
      {4, {at(0), at(0), at(1)}},         // 1
  };
  const auto sorted = BoardSystem::GetSortedIndexValues(dict);
  ASSERT_EQ(sorted.size(), 4u);
  EXPECT_EQ(sorted[0], dict[1].second);
  EXPECT_EQ(sorted[1], dict[3].second);
  EXPECT_EQ(sorted[2], dict[0].second);
  EXPECT_EQ(sorted[3], dict[2].second);
}

TEST(BoardSystem, LevelAndDifficultyEdits) {
  Fixture f(150);
  f.system.SetLevel(160);
  f.system.NextLevel();
  EXPECT_EQ(f.level, 161);
  f.system.ChangeDifficulty(0.75f);  // level 161 plays row 81
  // Rows 71 to 150 make a loop of 80, so level 161 gives 71 + 90 % 80 = 81, at index 80. The edit
  // goes into the table itself.
  EXPECT_FLOAT_EQ(f.model.mLevelConfigs[80].diff, 0.75f);
  f.level = 12;
  f.system.ChangeDifficulty(0.5f);
  EXPECT_FLOAT_EQ(f.model.mLevelConfigs[11].diff, 0.5f);

  ASSERT_TRUE(f.system.LoadNormalLevel(12, 71));
  const Models::GameSave save = f.system.GetSave();
  EXPECT_EQ(save.gameMode, GameMode::Normal);
  EXPECT_EQ(save.level, 12);
  // A normal level has no day, so the date stays at its default.
  EXPECT_EQ(save.date, engine::DateTime());
  EXPECT_EQ(save.normalBoxDatas, f.model.NormalBoxDatas);
  EXPECT_EQ(f.system.CloneLevelConfig(), f.model.CurrentLevelConfig);
  EXPECT_EQ(f.system.CloneBoxConfigs(), f.model.boxConfigs);
  f.system.SetNormalBoxDatas({});
  EXPECT_EQ(f.model.NormalBoxCount(), 0);
}

TEST(BoardSystem, ShortTablesLoopOverWhatTheyHave) {
  // The loop start of 71 lies beyond a table of ten rows, so the loop covers all ten: 1 + (12 - 1)
  // % 10 = 2.
  EXPECT_EQ(BoardSystem::LoopLevel(12, 71, 10), 2);  // loops from row 1
  EXPECT_EQ(BoardSystem::LoopLevel(10, 71, 10), 10);
  EXPECT_EQ(BoardSystem::LoopLevel(151, 71, 150), 71);
  // The last row closes the loop: 71 + (230 - 71) % 80 = 150.
  EXPECT_EQ(BoardSystem::LoopLevel(230, 71, 150), 150);
}

}  // namespace
}  // namespace Tolvane::Systems
