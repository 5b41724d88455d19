/*
 * Covers three pieces of stored data: typed access to the preference store, conversion of text
 * tables into typed rows, and a key-value list turned into a dictionary. The preference tests
 * write through the utility and read the raw store, or the other way round, so the stored form is
 * pinned and not just the round trip. The table tests fill a small asset with string cells,
 * convert it, and check either the typed values or the text of the error. Bad preference text
 * falls back to a default, while bad table cells and duplicate keys throw.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "engine/base/log.h"
#include "engine/prefs/preference_store.h"
#include "game/foundation/dic_resource.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/foundation/table.h"

using namespace Fennix::Table;
using Tolvane::Utility::PlayerPrefPrefsUtility;

namespace {

struct Record {
  int level = 0;
  std::string name;
  // Compares both members, so a record that was only partly read does not pass as equal.
  bool operator==(const Record&) const = default;
};
ENGINE_JSON_RECORD(Record, level, name)

enum class Mode { A = 0, B = 1, C = 7 };

class PrefsTest : public ::testing::Test {
 protected:
  // The store is a single shared instance, so entries of an earlier test would otherwise still be
  // there.
  void SetUp() override {
    engine::PreferenceStore::Instance().Close();  // memory only
    engine::PreferenceStore::Instance().DeleteAll();
  }
  engine::PreferenceStore& store = engine::PreferenceStore::Instance();
  PlayerPrefPrefsUtility prefs;
};

}  // namespace

TEST_F(PrefsTest, BooleansAreOneAndZero) {
  struct Case {
    const char* what;
    // An empty optional means the key is not stored at all, which is the one case where the
    // default is used.
    std::optional<int> stored;
    // For stored values the default is the opposite of the expected result, so falling back to it
    // by mistake would fail the case.
    bool defaultValue;
    bool expected;
  } cases[] = {
      {"absent, default true", std::nullopt, true, true},
      {"absent, default false", std::nullopt, false, false},
      {"1", 1, false, true},
      {"0", 0, true, false},
      {"2 is not true", 2, true, false},
      {"-1 is not true", -1, true, false},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    if (c.stored) store.SetInt("flag", *c.stored);
    EXPECT_EQ(prefs.GetBool("flag", c.defaultValue), c.expected) << c.what;
  }
  prefs.SetBool("flag", true);
  // The default of -5 is neither 0 nor 1, so a value that was never written would be noticed.
  EXPECT_EQ(store.GetInt("flag", -5), 1);
}

TEST_F(PrefsTest, SetStoresPrimitivesNativelyAndRecordsAsJson) {
  prefs.Set("i", 42);
  prefs.Set("s", std::string("text"));
  prefs.Set("f", 0.5f);
  prefs.Set("b", true);
  // C is the third enumerator but has the value 7, so reading 7 back shows that the underlying
  // value is stored, not the position.
  prefs.Set("e", Mode::C);
  prefs.Set("r", Record{7, "seven"});
  EXPECT_EQ(store.GetInt("i", 0), 42);
  EXPECT_EQ(store.GetString("s", ""), "text");
  EXPECT_FLOAT_EQ(store.GetFloat("f", 0), 0.5f);
  EXPECT_EQ(store.GetInt("b", 0), 1);
  EXPECT_EQ(store.GetInt("e", 0), 7);
  EXPECT_EQ(prefs.Get("r", Record{}), (Record{7, "seven"}));
  // Natively stored values are not records.
  EXPECT_EQ(prefs.Get("i", Record{1, "d"}), (Record{1, "d"}));
  EXPECT_EQ(prefs.GetEnum("e", Mode::A), Mode::C);
  // 99 matches no enumerator and still comes back unchanged, so callers of GetEnum must be ready
  // for values outside the enum.
  store.SetInt("e", 99);  // no range test, as stored
  EXPECT_EQ(static_cast<int>(prefs.GetEnum("e", Mode::A)), 99);
}

TEST_F(PrefsTest, GetOfAbsentEmptyOrDamagedTextGivesTheDefault) {
  // Differs from a default-constructed record in both members, so returning Record{} or a
  // half-filled one would fail.
  const Record fallback{3, "fallback"};
  struct Case {
    const char* what;
    std::optional<std::string> text;
    // Absent and empty text count as nothing saved and stay silent. Text that is there but cannot
    // become a record is warned about under its key, including "null", which is valid JSON but no
    // record.
    bool warns;
  } cases[] = {
      {"absent", std::nullopt, false},
      {"empty", "", false},
      {"null", "null", true},
      {"not JSON", "{oops", true},
      {"wrong shape", "[1,2,3]", true},
      {"wrong member type", R"({"level":"high"})", true},
  };
  for (auto& c : cases) {
    store.DeleteAll();
    if (c.text) store.SetString("rec", *c.text);
    // Created anew in each round, so a warning from one case cannot satisfy the next.
    engine::LogCapture logs;
    EXPECT_EQ(prefs.Get("rec", fallback), fallback) << c.what;
    EXPECT_EQ(logs.Contains("rec", engine::LogLevel::Warning), c.warns) << c.what;
  }
}

namespace {
// Gives the columns and the table name that the error messages quote; each test adds its own rows.
TableScriptableObject LevelsAsset() {
  TableScriptableObject so;
  so.tableName = "Levels";
  so.columnInfos = {{"difficulty", ColumnType::Float}, {"time", ColumnType::Int}, {"note", ColumnType::String}};
  return so;
}
}  // namespace

TEST(TableTest, ConvertsRowsAndKeepsShortRowsShort) {
  auto so = LevelsAsset();
  // The second row has one cell for three columns. Missing cells get no entry at all, so code
  // reading a row has to look a column up before using it.
  so.rows = {{{"0.5", "120", "first"}}, {{"0.25"}}};
  Table t = Extensions::ScriptableObjectExtensions::FromTableSO(so);
  ASSERT_EQ(t.rowsData.size(), 2u);
  EXPECT_EQ(std::get<float>(t.rowsData[0].at("difficulty")), 0.5f);
  EXPECT_EQ(std::get<int>(t.rowsData[0].at("time")), 120);
  EXPECT_EQ(std::get<std::string>(t.rowsData[0].at("note")), "first");
  EXPECT_EQ(t.rowsData[1].size(), 1u);
  EXPECT_EQ(t.rowsData[1].count("time"), 0u);
  EXPECT_EQ(t.columnInfos.at(1).name, "time");
}

TEST(TableTest, FloatsIgnoreTheMachinesLanguage) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // The returned pointer may refer to storage that the next setlocale call overwrites, so the name
  // is copied first.
  std::string saved = previous ? previous : "C";
  // A failed setlocale leaves the locale as it was, so skipping here needs no restore. With a
  // decimal comma, a locale-aware parser would stop at the point in "0.5" and give 0.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
    GTEST_SKIP() << "no comma-decimal locale installed";
  auto so = LevelsAsset();
  so.rows = {{{"0.5", "1", ""}}};
  Table t = Extensions::ScriptableObjectExtensions::FromTableSO(so);
  // Put back before the check, so that its outcome cannot affect the locale of later tests.
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_EQ(std::get<float>(t.rowsData[0].at("difficulty")), 0.5f);
}

TEST(TableTest, BadCellsFailWithTableRowAndColumn) {
  struct Case {
    std::vector<std::string> cells;
    ColumnType thirdType;
    const char* message;
  } cases[] = {
      {{"0.5", "abc", "x"}, ColumnType::String, "table Levels, row 1, column time: not an integer"},
      {{"0.5", "", "x"}, ColumnType::String, "row 1, column time"},
      {{"half", "1", "x"}, ColumnType::String, "row 1, column difficulty: not a number"},
      {{"0.5", "12.5", "x"}, ColumnType::String, "column time"},
      {{"0.5", "1", "x"}, ColumnType::CustomType, "column note: column type 0"},
      {{"0.5", "1", "x", "extra"}, ColumnType::String, "more cells than the table has columns"},
  };
  for (auto& c : cases) {
    auto so = LevelsAsset();
    so.columnInfos[2].type = c.thirdType;
    // The valid row in front puts the bad one at index 1, which shows that the messages count rows
    // from 0.
    so.rows = {{{"0.1", "1", "ok"}}, {c.cells}};
    try {
      Extensions::ScriptableObjectExtensions::FromTableSO(so);
      // Does not end the test, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const TableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

namespace {
// Accepts a row only if it has a time and the time is even; the lookup guards against short rows,
// where at() would throw.
struct OnlyEven : IFromRow {
  int time = 0;
  bool TryConvert(const TableRow& row) override {
    auto it = row.find("time");
    if (it == row.end()) return false;
    time = std::get<int>(it->second);
    return time % 2 == 0;
  }
};
}  // namespace

TEST(TableTest, ToListDropsRejectedRows) {
  auto so = LevelsAsset();
  // The times are 1, 2, missing and 4, so rows two and four survive, in their original order.
  so.rows = {{{"0", "1", ""}}, {{"0", "2", ""}}, {{"0"}}, {{"0", "4", ""}}};
  auto list = Extensions::ScriptableObjectExtensions::FromTableSO(so).ToList<OnlyEven>();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].time, 4);
  so.rows = {{{"0", "1", ""}}};
  EXPECT_TRUE(Extensions::ScriptableObjectExtensions::FromTableSO(so).ToList<OnlyEven>().empty());
}

TEST(DicResourceTest, PairsInOrderAndDuplicatesFail) {
  auto json = engine::Json::parse(R"([{"key": 2, "value": 100}, {"key": 3, "value": 120}])");
  Fennix::DicResource::DicResource<int, int> r;
  from_json(json, r);
  EXPECT_EQ(r.ToDictionary().at(3), 120);
  // Key 2 is already in the list. The list itself accepts the repeat; the error comes when the
  // dictionary is built.
  r.dict.push_back({2, 5});
  EXPECT_THROW(r.ToDictionary(), std::invalid_argument);
}
