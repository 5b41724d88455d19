// Generation time and attempts for every shipped level, normal and daily. After the
// timed runs it prints a summary (median, worst, total) of one generation per level.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/level/board_generator.h"
#include "tests/game/level/level_assets.h"

namespace {

using Tolvane::Models::BoardModel;
using Tolvane::Models::BoxConfig;
using Tolvane::Systems::BoardSystem;

// `number` is the 1-based row in the level's own table, so a normal and a daily level can share
// it; `daily` tells them apart.
struct Level {
  std::string name;
  int number;
  bool daily;
  Tolvane::Models::LevelConfig row;
  std::vector<BoxConfig> layout;
};

// Function-local statics are set up on first use, which the initialiser of `registered` relies on:
// it gets here through Levels() before main starts. The flag keeps the tables from being loaded
// again.
Tolvane::Testing::LevelWorld& World() {
  static Tolvane::Testing::LevelWorld world;
  static bool loaded = false;
  if (!loaded) {
    world.LoadTables();
    loaded = true;
  }
  return world;
}

// Built once and not changed afterwards, so the indices passed as benchmark arguments and the
// pointers held by Summary stay valid.
const std::vector<Level>& Levels() {
  static std::vector<Level> levels = [] {
    std::vector<Level> out;
    auto& world = World();
    auto add = [&out](const std::vector<Tolvane::Models::LevelConfig>& rows, const char* path, bool daily) {
      for (size_t i = 0; i < rows.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        auto text = Tolvane::Testing::ReadAsset(BoardSystem::LayoutKey(path, number));
        // A row without a layout is left out, so from there on a level's index in this list is no
        // longer its number minus one.
        if (!text) continue;
        out.push_back({std::string(daily ? "day_" : "level_") + std::to_string(number), number, daily, rows[i],
                       nlohmann::json::parse(*text).get<std::vector<BoxConfig>>()});
      }
    };
    add(world.model.mLevelConfigs, BoardModel::LevelPath, false);
    add(world.model.mDailyChallengeLevelConfigs, BoardModel::CLevelPath, true);
    return out;
  }();
  return levels;
}

int Generate(const Level& level) {
  auto& world = World();
  // The world is shared by all runs, so level and mode are set afresh before the generator is
  // made; otherwise they would carry over from the level generated before. Daily levels all run
  // with current level 1.
  world.currentLevel = level.daily ? 1 : level.number;
  world.mode = level.daily ? Tolvane::Models::GameMode::DailyChallenge : Tolvane::Models::GameMode::Normal;
  Tolvane::Game::BoardGenerator::BoardGenerator generator(level.row, level.layout, world.system);
  std::vector<Tolvane::Models::NormalBoxData> shelves;
  std::vector<Tolvane::Models::SingleBoxData> singles;
  generator.Generate(shelves, singles);
  benchmark::DoNotOptimize(shelves.data());
  return generator.AttemptCount();
}

void BM_GenerateLevel(benchmark::State& state) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const Level& level = Levels()[static_cast<size_t>(state.range(0))];
  // Seeded once per call, not per iteration: the random sequence runs on through the loop, so
  // iterations can differ and `attempts` is an average. Five attempts over two runs give 2.5.
  engine::Random::InitState(static_cast<uint32_t>(state.range(0)) + 1);
  long attempts = 0, runs = 0;
  for (auto _ : state) {
    attempts += Generate(level);
    ++runs;
  }
  state.SetLabel(level.name);
  state.counters["attempts"] = runs ? static_cast<double>(attempts) / static_cast<double>(runs) : 0;
}

void Summary() {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  struct Sample {
    double ms;
    int attempts;
    const Level* level;
  };
  std::vector<Sample> samples;
  for (const Level& level : Levels()) {
    // A seed per level keeps its result independent of the levels before it. Normal level 3 gets
    // 21 and daily level 3 gets 22; multiples of 7 and multiples of 7 plus 1 can't coincide.
    engine::Random::InitState(static_cast<uint32_t>(level.number) * 7u + (level.daily ? 1u : 0u));
    const auto start = std::chrono::steady_clock::now();
    const int attempts = Generate(level);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    samples.push_back({ms, attempts, &level});
  }
  if (samples.empty()) return;
  double total = 0;
  long attemptsTotal = 0;
  // The comma operator makes both additions the body of the loop.
  for (const Sample& s : samples) total += s.ms, attemptsTotal += s.attempts;
  auto byTime = samples;
  std::sort(byTime.begin(), byTime.end(), [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
  auto byAttempts = samples;
  std::sort(byAttempts.begin(), byAttempts.end(),
            [](const Sample& a, const Sample& b) { return a.attempts < b.attempts; });
  const Sample& slowest = byTime.back();
  const Sample& most = byAttempts.back();
  std::printf("\nBoard generation over %zu shipped levels (one generation each)\n", samples.size());
  // The median is the element at size / 2, the upper of the two middle ones for an even count:
  // index 2 of 4.
  std::printf("  time:     median %.3f ms, worst %.3f ms (%s), total %.1f ms\n", byTime[byTime.size() / 2].ms,
              slowest.ms, slowest.level->name.c_str(), total);
  std::printf("  attempts: median %d, worst %d (%s), total %ld\n", byAttempts[byAttempts.size() / 2].attempts,
              most.attempts, most.level->name.c_str(), attemptsTotal);
}

// The levels are known only at run time, so they are registered from the initialiser of this
// constant instead of by the BENCHMARK macro. The argument is the index into Levels(), not the
// level number.
const bool registered = [] {
  for (size_t i = 0; i < Levels().size(); ++i)
    benchmark::RegisterBenchmark(("BM_GenerateLevel/" + Levels()[i].name).c_str(), BM_GenerateLevel)
        ->Arg(static_cast<int64_t>(i))
        ->Unit(benchmark::kMicrosecond);
  // Must come after the first call of Levels(). Exit handlers and static destructors run in
  // reverse order, so registering it here makes Summary run while the level list and the world
  // still exist.
  std::atexit(Summary);
  return true;
}();

}  // namespace
