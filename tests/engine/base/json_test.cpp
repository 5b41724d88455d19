/*
 * Checks how records, containers, enums and dates are written as JSON and read back.
 * ENGINE_JSON_RECORD ties the sample structs to WriteJson and TryReadJson, and Save nests the
 * others so one read passes through lists, optionals and maps. Reading is lenient about absent,
 * null and unknown members but strict about types: one bad value rejects the whole record, with an
 * error that names its path.
 */
#include "engine/base/json.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace jsontest {

// Far is 7 although it is the second entry, so the stored text shows that the enum's value is
// written and not its position.
enum class Country { Home = 0, Far = 7 };

struct Npc {
  std::string name;
  float score = 0;
  Country countryEnum = Country::Home;
};
ENGINE_JSON_RECORD(Npc, name, score, countryEnum)

struct DayData {
  bool unlocked = false;
  bool completed = false;
};
// Members are written sorted by key, not in the order listed here: the round-trip test expects
// completed before unlocked.
ENGINE_JSON_RECORD(DayData, unlocked, completed)

struct MonthData {
  std::vector<int> collected;
  std::map<int, DayData> dayData;
};
ENGINE_JSON_RECORD(MonthData, collected, dayData)

struct Save {
  int64_t week = 0;
  int level = 1;
  uint8_t small = 0;
  // The optional keeps an absent list apart from an empty one: {} leaves it unset, while "npcs":
  // [] sets it to an empty vector.
  std::optional<std::vector<Npc>> npcs;
  // JSON object keys are strings, so an integer key must parse back from its text; a key such as
  // abc fails the read.
  std::map<int, MonthData> months;
  std::map<std::string, int> named;
  engine::DateTime date = engine::DateTime(2024, 1, 1);
};
ENGINE_JSON_RECORD(Save, week, level, small, npcs, months, named, date)

}  // namespace jsontest

namespace engine {
namespace {

using jsontest::Country;
using jsontest::Save;

TEST(JsonTest, RecordsRoundTripInTheStoredForm) {
  Save save;
  save.week = 638444736000000000;
  save.level = 42;
  save.small = 255;
  save.npcs = std::vector<jsontest::Npc>{{"Ana", 0.1f, Country::Far}, {"Bo", 12.5f, Country::Home}};
  save.months[202405].collected = {0, 2};
  save.months[202405].dayData[3] = {true, true};
  save.named["x"] = 1;
  save.date = DateTime(2026, 12, 26, 9, 5);

  std::string text = WriteJson(save);
  // Integer map keys as decimal text, enums as integers, dates as ISO text, floats short.
  EXPECT_NE(text.find("\"months\":{\"202405\":{\"collected\":[0,2],\"dayData\":{\"3\":{\"completed\":true,"
                      "\"unlocked\":true}}}}"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"countryEnum\":7"), std::string::npos) << text;
  EXPECT_NE(text.find("\"date\":\"2026-12-26T09:05:00\""), std::string::npos) << text;
  // The closing brace is part of the check: score sorts last in its record, so a longer text such
  // as 0.10000000149 would not match.
  EXPECT_NE(text.find("\"score\":0.1}"), std::string::npos) << text;

  std::string error;
  std::optional<Save> back = TryReadJson<Save>(text, &error);
  ASSERT_TRUE(back.has_value()) << error;
  EXPECT_EQ(back->week, save.week);
  EXPECT_EQ(back->level, 42);
  EXPECT_EQ(back->small, 255);
  ASSERT_TRUE(back->npcs.has_value());
  ASSERT_EQ(back->npcs->size(), 2u);
  EXPECT_EQ((*back->npcs)[0].name, "Ana");
  // Exact comparison works because the short text 0.1 reads back as the same float.
  EXPECT_EQ((*back->npcs)[0].score, 0.1f);
  EXPECT_EQ((*back->npcs)[0].countryEnum, Country::Far);
  EXPECT_TRUE(back->months.at(202405).dayData.at(3).completed);
  EXPECT_EQ(back->months.at(202405).collected, (std::vector<int>{0, 2}));
  EXPECT_EQ(back->named.at("x"), 1);
  EXPECT_EQ(back->date, save.date);
}

TEST(JsonTest, MissingAndNullMembersTakeDefaultsAndUnknownOnesAreIgnored) {
  std::optional<Save> empty = TryReadJson<Save>("{}");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(empty->level, 1);
  EXPECT_EQ(empty->date, DateTime(2024, 1, 1));
  EXPECT_FALSE(empty->npcs.has_value());

  // Names match by exact case, so "Level": 9 counts as unknown and level keeps its default of 1
  // despite the null. Defaults also apply inside list elements, where Cy gets score 0 and Home.
  std::optional<Save> partial = TryReadJson<Save>(
      R"({"week": 5, "level": null, "npcs": [{"name": "Cy"}], "extra": {"deep": [1, "x"]}, "Level": 9})");
  ASSERT_TRUE(partial.has_value());
  EXPECT_EQ(partial->week, 5);
  EXPECT_EQ(partial->level, 1);
  ASSERT_TRUE(partial->npcs.has_value());
  EXPECT_EQ((*partial->npcs)[0].name, "Cy");
  EXPECT_EQ((*partial->npcs)[0].score, 0.0f);
  EXPECT_EQ((*partial->npcs)[0].countryEnum, Country::Home);

  std::optional<Save> emptyList = TryReadJson<Save>(R"({"npcs": []})");
  ASSERT_TRUE(emptyList.has_value());
  EXPECT_TRUE(emptyList->npcs.has_value());
  EXPECT_TRUE(emptyList->npcs->empty());
}

TEST(JsonTest, WrongTypesFailTheWholeRead) {
  struct Case {
    const char* text;
    const char* path;  // expected in the error
  };
  // Numbers must fit their field and are not cut down: 4294967296 is 2^32 and would become 0 in 32
  // bits, and 256 would become 0 in a uint8_t. Paths use dots for members and map keys and
  // zero-based brackets for list items, so a bad score in the second npc is npcs[1].score.
  const Case cases[] = {
      {R"({"level": "3"})", "level"},
      {R"({"level": 3.5})", "level"},
      {R"({"level": true})", "level"},
      {R"({"level": 4294967296})", "level"},
      {R"({"small": 256})", "small"},
      {R"({"small": -1})", "small"},
      {R"({"week": 18446744073709551615})", "week"},
      {R"({"npcs": {}})", "npcs"},
      {R"({"npcs": [{"name": "a"}, {"score": "x"}]})", "npcs[1].score"},
      {R"({"npcs": [{"countryEnum": 1.5}]})", "npcs[0].countryEnum"},
      {R"({"npcs": [5]})", "npcs[0]"},
      {R"({"months": {"abc": {}}})", "months.abc"},
      {R"({"months": {"202405": {"dayData": {"3": {"unlocked": 1}}}}})", "months.202405.dayData.3.unlocked"},
      {R"({"months": []})", "months"},
      {R"({"date": "not a date"})", "date"},
      {R"({"date": "2024-02-30T00:00:00"})", "date"},
      {R"({"date": 5})", "date"},
      {R"({"named": {"x": "1"}})", "named.x"},
      {"[]", ""},
      {"null", ""},
      {"5", ""},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(TryReadJson<Save>(c.text, &error).has_value()) << c.text;
    EXPECT_NE(error.find(c.path), std::string::npos) << c.text << " -> " << error;
  }
  // These are not valid JSON at all, so the read fails before any member is looked at. In {} {}
  // the first value is complete and the text after it is the error.
  for (const char* text : {"", "{", "{\"level\": }", "{} {}", "nul"}) {
    std::string error;
    EXPECT_FALSE(TryReadJson<Save>(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty());
  }
}

TEST(JsonTest, PlainValuesAndTexts) {
  EXPECT_EQ(TryReadJson<std::vector<int>>("[0,2]"), (std::vector<int>{0, 2}));
  EXPECT_FALSE(TryReadJson<std::vector<int>>("[0,2.5]").has_value());
  EXPECT_EQ(WriteJson(std::vector<int>{0, 2}), "[0,2]");
  EXPECT_EQ(WriteJson(DateTime(2024, 3, 5, 10, 11, 12).AddMilliseconds(250)), "\"2024-03-05T10:11:12.25\"");
  // The offset is dropped without shifting the time: 10:11:12+01:00 stays 10:11:12.
  EXPECT_EQ(TryReadJson<DateTime>("\"2024-03-05T10:11:12+01:00\""), DateTime(2024, 3, 5, 10, 11, 12));

  EXPECT_TRUE(TryParseJson("{ // note\n \"a\": 1 /* more */ }").has_value());
  EXPECT_FALSE(TryParseJson("{\"a\": 1,}").has_value());
  EXPECT_FALSE(TryParseJson("").has_value());
  // Text cut inside a character must not stop a save.
  EXPECT_EQ(ToJsonText(Json(std::string("ab\xe6\x97"))), "\"ab\xef\xbf\xbd\"");
}

TEST(JsonTest, ValueOrNeverThrows) {
  Json object = *TryParseJson(R"({"count": 3, "name": "x", "none": null})");
  EXPECT_EQ(ValueOr(object, "count", 0), 3);
  EXPECT_EQ(ValueOr(object, "missing", 7), 7);
  // A value of the wrong type gives the fallback, just like a missing or null one.
  EXPECT_EQ(ValueOr(object, "name", 7), 7);
  EXPECT_EQ(ValueOr(object, "none", 7), 7);
  EXPECT_EQ(ValueOr<std::string>(object, "name", "y"), "x");
  EXPECT_EQ(ValueOr(Json::array(), "count", 1), 1);
}

}  // namespace
}  // namespace engine
