// The shipped level data: every row and layout keeps the rules the game relies on,
// every level generates well inside the generator's attempt bound, and every generated
// board can be won.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/level/board_generator.h"
#include "tests/game/level/level_assets.h"
#include "tools/bot/solver.h"

namespace Tolvane::Testing {
namespace {

using namespace Tolvane::Bot;
using Models::BoardModel;
using Models::BoxConfig;
using Models::BoxType;
using Models::LevelConfig;
using Models::MoveType;
using Systems::BoardSystem;

// Row counts of the two tables, which double as the highest level and day number, since both start
// at 1. The daily table has 366 rows so that 31 December of a leap year still finds one.
constexpr int NormalRows = 150;
constexpr int DailyRows = 366;

// Tells the drop levels by number: five early ones, then from 30 on the two levels that open each
// ten, such as 30, 31, 40 and 41. Level 21 is not one, as the remainder rule starts only at 30.
bool IsDropLevel(int level) {
  return level == 11 || level == 12 || level == 13 || level == 19 || level == 20 || (level >= 30 && level % 10 < 2);
}

// A layout that can't be read comes back empty instead of failing here; ExpectRowRules asserts on
// that and names the level. Text that is not valid JSON throws from the parse.
std::vector<BoxConfig> Layout(const std::string& path, int number) {
  auto text = ReadAsset(BoardSystem::LayoutKey(path, number));
  if (!text) return {};
  return nlohmann::json::parse(*text).get<std::vector<BoxConfig>>();
}

struct Counts {
  int shelves = 0;
  int singles = 0;
};

Counts CountBoxes(const std::vector<BoxConfig>& layout) {
  Counts counts;
  // The conditional picks which of the two counters the increment applies to. Every box that is
  // not a Single counts as a shelf, whatever its other type.
  for (const auto& box : layout) (box.id == BoxType::Single ? counts.singles : counts.shelves)++;
  return counts;
}

// The 9:16 view of the game camera's fit, taken at its narrowest (a far camera): the
// fit divides the angle, not its tangent, so any nearer camera sees more.
void ExpectInsideView(const std::vector<BoxConfig>& layout, const std::string& what) {
  // Twice the largest distance from y 0, so a layout that sits on one side still counts both ways.
  // Boxes sliding up or down are left out of the fit and get their own limit below.
  float yRange = 0;
  for (const auto& box : layout)
    if (box.moveType != MoveType::Up && box.moveType != MoveType::Down) yRange = std::max(yRange, 2 * std::fabs(box.y));
  const float aspect = 9.0f / 16.0f;
  // The fit widens the view only for tall layouts. Up to a range of about 6.04 the aspect 0.5625
  // wins, giving a half height of about 5.27 and a half width of about 2.96. A range of 8 gives
  // 3.4 / 8 = 0.425, so about 6.97 and 3.92.
  const float a = yRange > 0 ? std::min(aspect, 3.4f / yRange) : aspect;
  const float halfHeight = 2.9625f / a;
  const float halfWidth = halfHeight * aspect;
  const float centreY = -0.3f;
  for (size_t i = 0; i < layout.size(); ++i) {
    const BoxConfig& box = layout[i];
    // Half sizes, as they are added to the centre of the box. In the narrowest view a still shelf
    // can therefore stand no further out than about 2.96 - 0.95 = 2.01.
    const float w = box.id == BoxType::Single ? 0.45f : 0.95f;
    const float h = 0.45f;
    const bool slidesSideways = box.moveType == MoveType::Left || box.moveType == MoveType::Right;
    const bool slidesUpDown = box.moveType == MoveType::Up || box.moveType == MoveType::Down;
    // A box sliding sideways may leave the view, so its centre is held to a fixed limit instead of
    // its edge to the view. The other axis is still checked against the view, and the same goes
    // for the up and down sliders below.
    if (slidesSideways)
      EXPECT_LE(std::fabs(box.x), 4.9375f) << what << " box " << i;
    else
      EXPECT_LE(std::fabs(box.x) + w, halfWidth) << what << " box " << i;
    if (slidesUpDown) {
      EXPECT_LE(std::fabs(box.y), 8.19f) << what << " box " << i;
    } else {
      EXPECT_GE(box.y - h, centreY - halfHeight) << what << " box " << i;
      EXPECT_LE(box.y + h, centreY + halfHeight) << what << " box " << i;
    }
  }
}

// Checks one table row against its layout. The ASSERT on an empty layout leaves only this
// function, so the caller's loop goes on to the next row and one run lists every broken level.
void ExpectRowRules(const LevelConfig& row, const std::vector<BoxConfig>& layout, int level, bool daily) {
  const std::string what = (daily ? "day " : "level ") + std::to_string(level);
  const Counts counts = CountBoxes(layout);
  ASSERT_FALSE(layout.empty()) << what;
  EXPECT_GE(counts.shelves, 2) << what;
  // Goods leave the board in threes, so a remainder could never be cleared.
  EXPECT_EQ(row.nCargoCount % 3, 0) << what;
  EXPECT_GE(row.firstLayerEmptyCount, 1) << what;
  // At most two per shelf: no shelf starts with an empty front row (drop mode would
  // leave such a shelf out with all its goods).
  EXPECT_LE(row.firstLayerEmptyCount, 2 * counts.shelves) << what;
  // The front rows are full as designed: every front cell not left empty holds a good.
  EXPECT_GE(row.nCargoCount, 3 * counts.shelves - row.firstLayerEmptyCount) << what;
  EXPECT_GE(row.diff, 0.0f) << what;
  EXPECT_LT(row.diff, 1.0f) << what;
  EXPECT_GT(row.time, 0) << what;
  EXPECT_GE(row.lockBoxCount, 0) << what;
  // A padlock needs a shelf whose front row starts full; the empties may hit that many.
  EXPECT_LE(row.lockBoxCount, counts.shelves - row.firstLayerEmptyCount) << what;
  // Compares two truths, so it fails both for single goods without a single box and for single
  // boxes without goods.
  EXPECT_EQ(row.sCargoCount > 0, counts.singles > 0) << what;
  if (!daily && level >= 21) {
    EXPECT_GE(row.firstLayerEmptyCount, 3) << what << ": room for the special goods";
  }
  if (!daily && IsDropLevel(level)) {
    EXPECT_EQ(counts.singles, 0) << what << " is a drop level";
    // Columns are told by the sign of x alone, so a box counts as middle only at exactly 0.
    int left = 0, middle = 0, right = 0;
    for (const auto& box : layout) {
      EXPECT_EQ(box.moveType, MoveType::None) << what;
      (box.x < 0 ? left : box.x > 0 ? right : middle)++;
    }
    EXPECT_TRUE(left > 0 && middle > 0 && right > 0) << what << " needs three columns";
  }
  ExpectInsideView(layout, what);
}

// The capture has to exist before the tables load, or their messages would be missed. Warnings
// count as failures here too.
TEST(LevelData, TablesLoadEveryRow) {
  engine::LogCapture log;
  LevelWorld world;
  world.LoadTables();
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(world.model.mLevelConfigs.size(), static_cast<size_t>(NormalRows));
  EXPECT_EQ(world.model.mDailyChallengeLevelConfigs.size(), static_cast<size_t>(DailyRows));
}

TEST(LevelData, RowsAndLayoutsKeepTheRules) {
  LevelWorld world;
  world.LoadTables();
  // Asserted, not expected, because the loops below index the vectors without a bounds check.
  ASSERT_EQ(world.model.mLevelConfigs.size(), static_cast<size_t>(NormalRows));
  ASSERT_EQ(world.model.mDailyChallengeLevelConfigs.size(), static_cast<size_t>(DailyRows));
  for (int level = 1; level <= NormalRows; ++level)
    ExpectRowRules(world.model.mLevelConfigs[static_cast<size_t>(level - 1)], Layout(BoardModel::LevelPath, level),
                   level, false);
  for (int day = 1; day <= DailyRows; ++day)
    ExpectRowRules(world.model.mDailyChallengeLevelConfigs[static_cast<size_t>(day - 1)],
                   Layout(BoardModel::CLevelPath, day), day, true);
}

// Wins the board on the model, and replays the line with the plain shelf rules.
void ExpectWinnable(const LevelWorld& world, const std::string& what, SolverOptions options = {}) {
  // The solver and the referee each start from the same untouched board, so a move the solver
  // wrongly believes legal is caught in the replay.
  Solver solver(world.model.NormalBoxDatas, world.model.SingleBoxDatas, world.model.SpecialTypeId, options);
  const SolverResult result = solver.Solve();
  ASSERT_TRUE(result.won) << what << " not won after " << result.nodes << " nodes";
  Referee referee(world.model.NormalBoxDatas, world.model.SingleBoxDatas, world.model.SpecialTypeId);
  for (const SolverMove& move : result.moves) {
    ASSERT_TRUE(referee.Play(move)) << what << ": " << move.ToString();
    ASSERT_FALSE(referee.Lost()) << what << ": lost after " << move.ToString();
  }
  EXPECT_TRUE(referee.Won()) << what;
}

// Runs a generator of its own to read its attempt count; the boards it fills are thrown away and
// the model stays as it was. The check is an EXPECT because a gtest ASSERT can't be used in a
// function that returns a value.
int GenerateAttempts(const LevelWorld& world, const LevelConfig& row, const std::vector<BoxConfig>& layout) {
  Game::BoardGenerator::BoardGenerator generator(row, layout, world.system);
  std::vector<Models::NormalBoxData> normal;
  std::vector<Models::SingleBoxData> single;
  EXPECT_TRUE(generator.Generate(normal, single));
  return generator.AttemptCount();
}

// Each is multiplied by 1000 before the level or day is added, so the ranges don't overlap: 11
// gives 11001 to 11366 at most.
constexpr uint32_t Seeds[] = {11, 2024, 777};

TEST(LevelData, EveryNormalLevelGeneratesAndCanBeWon) {
  engine::LogCapture log;
  LevelWorld world;
  world.LoadTables();
  int worstAttempts = 0;
  for (uint32_t seed : Seeds) {
    for (int level = 1; level <= NormalRows; ++level) {
      // Seeded anew for each level, so a failing board can be rebuilt from the level and seed in
      // the message without running those before it.
      engine::Random::InitState(seed * 1000u + static_cast<uint32_t>(level));
      // The system reads the level through its hook, so this must be set before the load.
      world.currentLevel = level;
      const std::string what = "level " + std::to_string(level) + " seed " + std::to_string(seed);
      ASSERT_TRUE(world.system.LoadNormalLevel(level, BoardSystem::DefaultLoopFrom)) << what;
      // From level 21 on, three special goods come on top of the row's own two counts.
      EXPECT_EQ(world.system.GetTotalCargoCount(),
                world.model.CurrentLevelConfig.nCargoCount + world.model.CurrentLevelConfig.sCargoCount +
                    (level >= 21 ? 3 : 0))
          << what;
      ExpectWinnable(world, what);
    }
  }
  for (int level = 1; level <= NormalRows; ++level) {
    world.currentLevel = level;
    engine::Random::InitState(static_cast<uint32_t>(level));
    worstAttempts = std::max(worstAttempts, GenerateAttempts(world, world.model.mLevelConfigs[level - 1],
                                                             Layout(BoardModel::LevelPath, level)));
  }
  // Far from the bound: the data must never come near failing a load.
  EXPECT_LT(worstAttempts, Game::BoardGenerator::BoardGenerator::MaxGenerateAttempts / 50);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST(LevelData, EveryDailyLevelGeneratesAndCanBeWon) {
  engine::LogCapture log;
  LevelWorld world;
  world.LoadTables();
  world.mode = Models::GameMode::DailyChallenge;
  for (uint32_t seed : Seeds) {
    for (int day = 1; day <= DailyRows; ++day) {
      engine::Random::InitState(seed * 1000u + static_cast<uint32_t>(day));
      // Day 1 is 1 January, day 60 is 29 February and day 366 is 31 December.
      const engine::DateTime date = engine::DateTime(2024, 1, 1).AddDays(day - 1);  // a leap year
      const std::string what = "day " + std::to_string(day) + " seed " + std::to_string(seed);
      // Set to a nonzero value so that the check after the load proves a reset; starting from 0 it
      // would pass even if the load left the count alone.
      world.system.SpecialCargoCount = 3;
      ASSERT_TRUE(world.system.LoadDailyChallengeLevel(date)) << what;
      EXPECT_EQ(world.system.SpecialCargoCount, 0) << what;
      ExpectWinnable(world, what);
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Tolvane::Testing
