// Board records, the level row, the stored board and the shipped first board.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "game/level/board_model.h"
#include "game/level/box_config.h"
#include "game/level/game_model_helper.h"
#include "game/level/game_save.h"
#include "game/level/level_config.h"
#include "tests/game/level/level_assets.h"
#include "tools/bot/solver.h"

namespace Tolvane::Models {
namespace {

using Fennix::Table::TableRow;

// A layer is three cells with -1 for a free one. Full means no cell is -1, and vanishing also
// needs all three equal: {4, 5, 4} is full but stays, while {-1, 4, 4} is neither full nor empty.
TEST(GameModelHelper, LayerTests) {
  struct Case {
    Layer layer;
    bool empty, full, vanish;
  };
  const int special = 80;
  const Case cases[] = {
      {{-1, -1, -1}, true, false, false},  {{4, -1, -1}, false, false, false}, {{4, 4, -1}, false, false, false},
      {{-1, 4, 4}, false, false, false},   {{4, 4, 4}, false, true, true},     {{4, 5, 4}, false, true, false},
      {{special, special, special}, false, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GameModelHelper::NormalLayerIsEmpty(c.layer), c.empty) << c.layer[0] << c.layer[1] << c.layer[2];
    EXPECT_EQ(GameModelHelper::NormalLayerIsFull(c.layer), c.full) << c.layer[0] << c.layer[1] << c.layer[2];
    EXPECT_EQ(GameModelHelper::NormalLayerCanVanish(c.layer), c.vanish) << c.layer[0] << c.layer[1] << c.layer[2];
  }
}

// GetLayer changes the shelf when it reads beyond the end. With two layers, asking for index 5
// appends four empty ones, so the size becomes 6 while the goods still count 6. Code that compares
// layer counts must take them before such a read. A negative index throws instead of growing.
TEST(NormalBoxData, ReadingPastTheEndCreatesEmptyLayers) {
  NormalBoxData box;
  box.layers = {{1, 2, 3}, {4, 5, 6}};
  EXPECT_EQ(box.GetLayer(5), NormalBoxData::EmptyLayer());
  ASSERT_EQ(box.layers.size(), 6u);
  for (size_t i = 2; i < 6; ++i) EXPECT_TRUE(GameModelHelper::NormalLayerIsEmpty(box.layers[i]));
  EXPECT_EQ(box.CargoCount(), 6);
  EXPECT_THROW(box.GetLayer(-1), std::out_of_range);
}

// The search starts at the index and erases empty layers there until goods turn up or the layers
// run out. In {a, e, e, b} from index 1 both empties go and b slides down to index 1. Empty layers
// before the index are left alone, as the case starting at index 3 shows, so layer positions from
// the index on are not stable across a call.
TEST(NormalBoxData, GetNotEmptyLayerDropsTheEmptyLayersItPasses) {
  const Layer a{1, 1, 2}, b{3, -1, -1}, e = NormalBoxData::EmptyLayer();
  struct Case {
    std::vector<Layer> layers;
    int index;
    std::vector<Layer> after;
    std::optional<Layer> found;
  };
  const Case cases[] = {
      {{a, e, e, b}, 1, {a, b}, b},
      {{a, e}, 1, {a}, std::nullopt},
      {{e, a}, 0, {a}, a},
      {{a}, 3, {a, e, e}, std::nullopt},  // read, created, then dropped at index 3
      {{a, b}, 0, {a, b}, a},
  };
  for (const Case& c : cases) {
    NormalBoxData box;
    box.layers = c.layers;
    Layer* found = box.GetNotEmptyLayer(c.index);
    EXPECT_EQ(box.layers, c.after) << "index " << c.index;
    ASSERT_EQ(found != nullptr, c.found.has_value()) << "index " << c.index;
    if (found) {
      EXPECT_EQ(*found, *c.found);
    }
  }
}

TEST(NormalBoxData, LayerEditsAndDeepCopy) {
  NormalBoxData box;
  box.AddLayer({1, 2, 3});
  box.AddEmptyLayer();
  box.AddLayer({4, -1, -1});
  box.RemoveLayer(7);  // absent: nothing happens
  box.RemoveLayer(1);
  EXPECT_EQ(box.layers, (std::vector<Layer>{{1, 2, 3}, {4, -1, -1}}));
  // The clone is taken before the next removal, so the sizes 1 and 2 below prove that the two
  // shelves do not share their layers.
  NormalBoxData copy = box.Clone();
  box.RemoveTopLayer();
  EXPECT_EQ(box.layers.size(), 1u);
  EXPECT_EQ(copy.layers.size(), 2u);
  box.RemoveAllLayers();
  box.RemoveTopLayer();  // on an empty shelf: nothing happens
  EXPECT_TRUE(box.layers.empty());
}

// The first insert into an empty queue also adds the -1 at the end, and the next one goes in front
// of it: 8 at index 1 turns {5, -1} into {5, 8, -1}. The total leaves out the -1. Reads outside
// the queue return Empty and neither grow it nor throw, unlike GetLayer on a shelf.
TEST(SingleBoxData, QueueBuiltByInsertKeepsOneEmptyEntryAtItsEnd) {
  SingleBoxData box;
  box.InsertCargo(0, 5);
  EXPECT_EQ(box.cargos, (std::vector<int>{5, -1}));
  box.InsertCargo(1, 8);
  EXPECT_EQ(box.cargos, (std::vector<int>{5, 8, -1}));
  EXPECT_EQ(box.GetTotalCargoCount(), 2);
  EXPECT_EQ(box.GetCargo(7), SingleBoxData::Empty);
  EXPECT_EQ(box.GetCargo(-1), SingleBoxData::Empty);
  box.SetCargo(9, 3);  // absent: nothing happens
  box.SetCargo(1, 3);
  EXPECT_EQ(box.GetFirst(), 5);
  // Removal shifts the rest forward: {5, 3, -1} becomes {3, -1}, and the end entry stays.
  box.RemoveFirst();
  EXPECT_EQ(box.cargos, (std::vector<int>{3, -1}));
  box.Clear();
  box.RemoveFirst();
  // Unlike InsertCargo, SetFirst adds no -1 behind the good, so the queue holds just {6}. With an
  // entry present it overwrites that one.
  box.SetFirst(6);  // an empty queue gets it appended
  EXPECT_EQ(box.cargos, (std::vector<int>{6}));
  box.SetFirst(7);
  EXPECT_EQ(box.cargos, (std::vector<int>{7}));
}

// The literal types matter, since TryConvert checks the stored type of a cell: difficulty and time
// must be floats and the counts ints. Each call builds a new row, so a test can spoil its copy
// freely.
TableRow GoodRow() {
  return {{"difficulty", 0.35f}, {"time", 59.9f},          {"normal_cargo_count", 45},
          {"empty_count", 4},    {"special_cargo_count", 6}, {"lock_count", 1}};
}

TEST(LevelConfig, ConvertsATableRow) {
  LevelConfig config;
  ASSERT_TRUE(config.TryConvert(GoodRow()));
  EXPECT_FLOAT_EQ(config.diff, 0.35f);
  EXPECT_EQ(config.time, 59);  // truncated
  EXPECT_EQ(config.nCargoCount, 45);
  EXPECT_EQ(config.firstLayerEmptyCount, 4);
  EXPECT_EQ(config.sCargoCount, 6);
  EXPECT_EQ(config.lockBoxCount, 1);
  EXPECT_EQ(config.Clone(), config);
}

TEST(LevelConfig, RefusesRowsItCannotRead) {
  struct Case {
    const char* column;
    std::optional<Fennix::Table::TableValue> value;  // nothing: the column is absent
    const char* what;
  };
  // The last two cases have the right type but no int value. Converting NaN or 3.0e9 (above
  // 2147483647) to a 32-bit int is undefined in C++, so the value has to be checked before it is
  // truncated.
  const Case cases[] = {
      {"difficulty", std::nullopt, "missing column"},
      {"lock_count", std::nullopt, "missing column"},
      {"difficulty", 1, "an Int where a Float belongs"},
      {"normal_cargo_count", 45.0f, "a Float where an Int belongs"},
      {"empty_count", std::string("4"), "a String"},
      {"time", std::numeric_limits<float>::quiet_NaN(), "a time with no integer"},
      {"time", 3.0e9f, "a time past the integer range"},
  };
  for (const Case& c : cases) {
    // Starting from a good row with one column altered ties the refusal to that column. The log
    // capture is also new for each case, so exactly one warning belongs to it.
    TableRow row = GoodRow();
    if (c.value)
      row[c.column] = *c.value;
    else
      row.erase(c.column);
    engine::LogCapture log;
    LevelConfig config;
    EXPECT_FALSE(config.TryConvert(row)) << c.what;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << c.what;
  }
}

// A row that fails is left out without a placeholder, so later rows move up. Three rows with a bad
// middle one give two configs, and index 1 holds the third row with its 60 goods. A skipped row
// costs one warning and no error.
TEST(BoardModel, LoadsBothTablesAndSkipsRowsThatFail) {
  TableRow bad = GoodRow();
  bad.erase("time");
  TableRow second = GoodRow();
  second["normal_cargo_count"] = 60;
  std::map<std::string, std::vector<TableRow>> tables = {
      {BoardModel::LevelTableKey, {GoodRow(), bad, second}},
      {BoardModel::DailyTableKey, {GoodRow()}},
  };
  engine::LogCapture log;
  BoardModel model;
  model.Init([&tables](const std::string& key) -> std::optional<std::vector<TableRow>> {
    auto it = tables.find(key);
    if (it == tables.end()) return std::nullopt;
    return it->second;
  });
  ASSERT_EQ(model.mLevelConfigs.size(), 2u);
  EXPECT_EQ(model.mLevelConfigs[1].nCargoCount, 60);  // the bad row's level plays the next row
  EXPECT_EQ(model.mDailyChallengeLevelConfigs.size(), 1u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(BoardModel, MissingOrBrokenTablesAreLogged) {
  struct Case {
    bool normal;        // the normal table is there
    bool daily;         // the daily table is there
    bool throws;        // the loader fails on a malformed asset
    const char* error;  // the one error expected
    size_t normalRows;
    size_t dailyRows;
  };
  // Init loads the normal table first and stops there if that fails, which is why the first and
  // third cases ask for one key only. When only the daily table fails, the normal row already
  // loaded is kept. An exception from the loader does not leave Init; it is logged like a missing
  // table.
  const Case cases[] = {
      {false, true, false, "Load Level Config Error", 0, 0},  // the daily table is not even tried
      {true, false, false, "Load Daily Challenge Level Config Error", 1, 0},
      {true, true, true, "Load Level Config Error", 0, 0},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    std::vector<std::string> asked;
    BoardModel model;
    model.Init([&](const std::string& key) -> std::optional<std::vector<TableRow>> {
      asked.push_back(key);
      if (c.throws) throw std::invalid_argument("bad integer cell: x");
      const bool present = key == BoardModel::LevelTableKey ? c.normal : c.daily;
      if (!present) return std::nullopt;
      return std::vector<TableRow>{GoodRow()};
    });
    EXPECT_TRUE(log.Contains(c.error, engine::LogLevel::Error)) << c.error;
    // The failure ends the loading, so the last key asked for is the one the log must name.
    EXPECT_TRUE(log.Contains("Load config failed: " + asked.back())) << c.error;
    EXPECT_EQ(model.mLevelConfigs.size(), c.normalRows) << c.error;
    EXPECT_EQ(model.mDailyChallengeLevelConfigs.size(), c.dailyRows) << c.error;
    EXPECT_EQ(asked.size(), c.normal && !c.throws ? 2u : 1u) << c.error;
  }
}

TEST(BoxConfig, LayoutFileRecords) {
  const auto layout = nlohmann::json::parse(R"([
    {"id": 0, "moveType": 1, "x": -1.5, "y": 2},
    {"id": 1, "moveType": 0, "x": 0.25, "y": -3.5},
    {"id": 0, "moveType": 4, "x": 1.5, "y": 0.5}])")
                          .get<std::vector<BoxConfig>>();
  ASSERT_EQ(layout.size(), 3u);
  EXPECT_EQ(layout[0].moveType, MoveType::Left);
  EXPECT_FLOAT_EQ(layout[0].y, 2.0f);
  EXPECT_EQ(layout[1].id, BoxType::Single);
  EXPECT_EQ(nlohmann::json(layout).get<std::vector<BoxConfig>>(), layout);

  auto single = layout[1].ParseToBoxData();
  ASSERT_TRUE(std::holds_alternative<SingleBoxData>(single));
  EXPECT_FLOAT_EQ(std::get<SingleBoxData>(single).initY, -3.5f);
  EXPECT_TRUE(std::get<SingleBoxData>(single).cargos.empty());
  auto shelf = layout[2].ParseToBoxData();
  ASSERT_TRUE(std::holds_alternative<NormalBoxData>(shelf));
  EXPECT_EQ(std::get<NormalBoxData>(shelf).moveType, MoveType::Down);
  EXPECT_FLOAT_EQ(std::get<NormalBoxData>(shelf).initX, 1.5f);
}

TEST(GameSave, StoredBoardKeepsItsListsExactly) {
  GameSave save;
  save.gameMode = GameMode::DailyChallenge;
  save.level = 12;
  save.date = engine::DateTime(2024, 3, 5, 14, 30, 0);
  NormalBoxData shelf;
  shelf.initX = -1.02f;
  shelf.initY = 0.65f;
  shelf.moveType = MoveType::Right;
  shelf.layers = {{1, 2, -1}, {-1, -1, -1}, {3, 3, 3}, {-1, -1, -1}};  // empty layers kept, trailing too
  SingleBoxData single;
  single.cargos = {7, 8, -1};
  single.initLayerCount = 2;
  save.normalBoxDatas = {shelf};
  save.singleBoxDatas = {single};

  // The JSON form is checked as well as the round trip, because a change made alike in writing and
  // reading would pass the round trip yet fail on boards already stored.
  const nlohmann::json json = save;
  EXPECT_EQ(json["date"], "2024-03-05T14:30:00");
  EXPECT_EQ(json["gameMode"], 1);
  EXPECT_EQ(json["normalBoxDatas"][0]["layers"].size(), 4u);
  EXPECT_EQ(json.get<GameSave>(), save);

  // Fields absent from the JSON keep their default values, so a partial record loads without an
  // error.
  const auto sparse = nlohmann::json::parse(R"({"level": 3})").get<GameSave>();
  EXPECT_EQ(sparse.gameMode, GameMode::Normal);
  EXPECT_EQ(sparse.date, engine::DateTime());
  EXPECT_TRUE(sparse.normalBoxDatas.empty());
}

TEST(GameSave, MalformedStoredBoardsThrow) {
  const char* cases[] = {
      R"({"normalBoxDatas": [{"layers": [[1, 2]]}]})",        // a layer of two cells
      R"({"normalBoxDatas": [{"layers": [[1, 2, 3, 4]]}]})",  // of four
      R"({"date": "yesterday"})",
      R"({"level": "one"})",
      R"([1, 2])",
  };
  // Each text is valid JSON, so the exception comes from the conversion to GameSave and not from
  // the parser. A caller that loads a stored board has to be ready for it.
  for (const char* text : cases) EXPECT_ANY_THROW(nlohmann::json::parse(text).get<GameSave>()) << text;
}

// The first board the player ever sees: the tutorial's two gestures make the first two
// matches, and the board can then be finished.
TEST(FirstBoard, TutorialGesturesMakeTheFirstTwoMatches) {
  auto text = Testing::ReadAsset("save_0");
  ASSERT_TRUE(text);
  const GameSave save = nlohmann::json::parse(*text).get<GameSave>();
  EXPECT_EQ(save.gameMode, GameMode::Normal);
  EXPECT_EQ(save.level, 1);
  ASSERT_EQ(save.normalBoxDatas.size(), 3u);
  EXPECT_TRUE(save.singleBoxDatas.empty());

  // The shelves stand where level 1's layout puts them (the shuffle rebuilds from it).
  const auto layout = nlohmann::json::parse(*Testing::ReadAsset(std::string(BoardModel::LevelPath) + "box_1.json"))
                          .get<std::vector<BoxConfig>>();
  ASSERT_EQ(layout.size(), 3u);
  // Shelves are matched by position in the two lists, so reordering either file breaks this even
  // if the same places are used.
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(save.normalBoxDatas[i].initX, layout[i].x);
    EXPECT_FLOAT_EQ(save.normalBoxDatas[i].initY, layout[i].y);
  }

  // The cells the tutorial disables hold goods, and the cells it aims at are free.
  const auto& s = save.normalBoxDatas;
  for (auto [shelf, cell] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 1}})
    EXPECT_NE(s[static_cast<size_t>(shelf)].layers[0][static_cast<size_t>(cell)], -1) << shelf << "," << cell;
  EXPECT_EQ(s[1].layers[0][2], -1);
  EXPECT_EQ(s[2].layers[0][2], -1);

  int total = 0;
  std::map<int, int> perType;
  for (const auto& shelf : s)
    for (const auto& layer : shelf.layers)
      for (int cell : layer)
        if (cell != -1) ++total, ++perType[cell];
  for (auto [type, count] : perType) {
    // A match takes three equal goods away, so a type with, say, four would leave one that could
    // never be cleared.
    EXPECT_EQ(count % 3, 0) << "type " << type;
    EXPECT_LT(type, 37) << "level 1 draws from the first 37 types";
  }

  Bot::Referee referee(s, {}, 80);
  const int before = referee.Goods();
  // The last three numbers are the source shelf, its cell and the target shelf. The target needs
  // two goods of the same type and a free cell, and the drop in the count by 3 shows that the
  // layer vanished at once.
  ASSERT_TRUE(referee.Play({Bot::SolverMove::Kind::Drag, BoxType::Normal, 0, 1, 1}));
  EXPECT_EQ(referee.Goods(), before - 3) << "first gesture: shelf 0's middle good onto shelf 1";
  ASSERT_TRUE(referee.Play({Bot::SolverMove::Kind::Drag, BoxType::Normal, 0, 0, 2}));
  EXPECT_EQ(referee.Goods(), before - 6) << "second gesture: shelf 0's left good onto shelf 2";

  // The solver gets the shelves as the two gestures left them, so a win shows that a player who
  // follows the tutorial can still finish.
  Bot::Solver solver(referee.Shelves(), {}, 80);
  EXPECT_TRUE(solver.Solve().won);
  // The count made by hand from the file must agree with the referee's count before the first
  // move.
  EXPECT_EQ(total, before);
}

}  // namespace
}  // namespace Tolvane::Models
