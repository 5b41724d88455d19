// The board generator's rules, on small levels.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/level/board_generator.h"
#include "game/level/board_system.h"
#include "game/level/game_model_helper.h"
#include "tools/bot/solver.h"

namespace Tolvane::Game::BoardGenerator {
namespace {

using Models::BoxConfig;
using Models::BoxType;
using Models::LevelConfig;
using Models::MoveType;

// Holds a board system together with the model it works on. The model must stay declared before
// the system, because members are built in that order and the system is given the model. The mode
// hook captures this, so a copied World would go on reading the mode of the one it was copied
// from.
struct World {
  Models::GameMode mode = Models::GameMode::Normal;
  Models::BoardModel model;
  Systems::BoardSystem system{model, Hooks()};

  // Ordinary types run from 0 to typeCount - 1 and the special id is the next number, so World(4)
  // has types 0 to 3 and special id 4.
  explicit World(int typeCount = 80) {
    model.NormalTypeCount = typeCount;
    model.SpecialTypeId = typeCount;
  }
  Systems::BoardSystem::Hooks Hooks() {
    Systems::BoardSystem::Hooks hooks;
    hooks.getCurrentLevel = [] { return 30; };
    hooks.getGameMode = [this] { return mode; };
    return hooks;
  }
};

std::vector<BoxConfig> Layout(int shelves, int singles) {
  std::vector<BoxConfig> layout;
  for (int i = 0; i < shelves; ++i) layout.push_back({BoxType::Normal, MoveType::None, 0.0f, static_cast<float>(i)});
  for (int i = 0; i < singles; ++i) layout.push_back({BoxType::Single, MoveType::None, 1.0f, static_cast<float>(i)});
  return layout;
}

// The single-box goods come on top of the shelf goods: Row(36, 5, 0.2f, 7) asks for 36 on shelves
// and 7 more for the single boxes.
LevelConfig Row(int goods, int empty, float diff, int single = 0) {
  LevelConfig row;
  row.diff = diff;
  row.time = 100;
  row.nCargoCount = goods;
  row.firstLayerEmptyCount = empty;
  row.sCargoCount = single;
  return row;
}

// Empty cells and the -1 that closes a single box's queue are left out. Pass {} for the singles to
// count the shelves alone.
std::map<int, int> CountTypes(const std::vector<Models::NormalBoxData>& shelves,
                              const std::vector<Models::SingleBoxData>& singles) {
  std::map<int, int> counts;
  for (const auto& shelf : shelves)
    for (const auto& layer : shelf.layers)
      for (int cell : layer)
        if (cell != -1) ++counts[cell];
  for (const auto& single : singles)
    for (int cargo : single.cargos)
      if (cargo != -1) ++counts[cargo];
  return counts;
}

TEST(BoardGenerator, LayerWeightsSizesAndThreshold) {
  // The weight halves with each layer and stops falling at 1: layer 6 has 100 / 64 = 1.5625, while
  // layer 7 would have 0.78125 and gets 1.
  const float weights[] = {100, 50, 25, 12.5f, 6.25f, 3.125f, 1.5625f, 1, 1};
  for (int layer = 0; layer < 9; ++layer) EXPECT_FLOAT_EQ(BoardGenerator::GetMoveWeight(layer), weights[layer]);

  struct Size {
    int left, total, size;
  };
  // The share of goods left sets the size: 50 of 100 still gives 3, 10 of 100 still gives 2, and 9
  // of 100 gives 1. A layer can't take more goods than are left, so 2 of 3 gives 2 and 1 of 3
  // gives 1.
  const Size sizes[] = {{70, 100, 3}, {51, 100, 3}, {50, 100, 3}, {30, 100, 2}, {10, 100, 2},
                        {9, 100, 1},  {2, 3, 2},    {1, 3, 1},    {2, 30, 1}};
  for (const Size& s : sizes)
    EXPECT_EQ(BoardGenerator::NewLayerSize(s.left, s.total), s.size) << s.left << " of " << s.total;

  struct Threshold {
    int triples;
    float diff;
    int threshold;
  };
  // Each threshold equals triples * (1 - diff) rounded up, but at most triples - 1. Ten triples at
  // 0.35 give 6.5, so 7; four at 0.2 give 3.2, which rounds up to 4 and is held at 3; a single
  // triple gives 0.
  const Threshold thresholds[] = {{5, 0.0f, 4}, {5, 0.5f, 3}, {10, 0.35f, 7}, {4, 0.2f, 3}, {3, 0.99f, 1}, {1, 0.0f, 0}};
  for (const Threshold& t : thresholds)
    EXPECT_EQ(BoardGenerator::GreedyThreshold(t.triples, t.diff), t.threshold) << t.triples << " " << t.diff;
}

TEST(BoardGenerator, SameStartingLayerMeansSameBoxAndLayer) {
  struct Case {
    std::vector<Cargo> cargos;
    bool same;
  };
  // The second and third numbers, box and layer, decide. The fourth differs between the goods of
  // the second case and they still count as the same. An empty list counts as the same too.
  const Case cases[] = {
      {{}, true},
      {{{-1, 2, 1, 0}, {-1, 2, 1, 1}, {-1, 2, 1, 2}}, true},
      {{{-1, 2, 1, 0}, {-1, 2, 0, 1}, {-1, 2, 1, 2}}, false},
      {{{-1, 2, 1, 0}, {-1, 3, 1, 1}, {-1, 2, 1, 2}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardGenerator::FromSameInitBoxAndLayer(c.cargos), c.same);
}

// Whatever the difficulty, a generated board holds exactly its goods in whole triples,
// keeps the asked-for empty front cells, never types three goods of one starting layer
// together, and can be won.
TEST(BoardGenerator, BoardsHoldTheirGoodsInWholeTriplesAndCanBeWon) {
  struct Case {
    int shelves, goods, empty;
    float diff;
  };
  // The goods are multiples of 3, as whole triples require. In the first case three shelves have 9
  // front cells and 3 stay empty, so 6 goods stand in front and 6 behind.
  const Case cases[] = {{3, 12, 3, 0.0f}, {5, 30, 4, 0.0f}, {6, 45, 4, 0.3f}, {8, 72, 5, 0.6f}, {4, 24, 4, 0.3f}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
      engine::LogCapture log;
      engine::Random::InitState(seed);
      World world;
      BoardGenerator generator(Row(c.goods, c.empty, c.diff), Layout(c.shelves, 0), world.system);
      std::vector<Models::NormalBoxData> shelves;
      std::vector<Models::SingleBoxData> singles;
      ASSERT_TRUE(generator.Generate(shelves, singles)) << c.goods << " seed " << seed;
      EXPECT_TRUE(log.Contains("Generate try count: " + std::to_string(generator.AttemptCount())));
      int total = 0, frontEmpty = 0;
      for (auto [type, count] : CountTypes(shelves, singles)) {
        EXPECT_EQ(count % 3, 0) << "type " << type;
        total += count;
      }
      for (const auto& shelf : shelves) {
        // at(0) throws for a shelf with no layers, so this also demands a front row on every
        // shelf. Each true comparison adds 1.
        for (int cell : shelf.layers.at(0)) frontEmpty += cell == -1;
        for (const auto& layer : shelf.layers)
          EXPECT_FALSE(Models::GameModelHelper::NormalLayerCanVanish(layer)) << "a layer of one type";
      }
      EXPECT_EQ(total, c.goods);
      EXPECT_EQ(frontEmpty, c.empty);
      EXPECT_TRUE(Bot::Solver(shelves, singles, world.model.SpecialTypeId).Solve().won)
          << c.goods << " seed " << seed;
    }
  }
}

TEST(BoardGenerator, SevenSingleBoxGoodsOverTwoBoxes) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(seed);
    World world;
    BoardGenerator generator(Row(36, 5, 0.2f, 7), Layout(6, 2), world.system);
    std::vector<Models::NormalBoxData> shelves;
    std::vector<Models::SingleBoxData> singles;
    ASSERT_TRUE(generator.Generate(shelves, singles));
    ASSERT_EQ(singles.size(), 2u);
    // Dealt in turn from the first box, each queue closed by one empty entry.
    EXPECT_EQ(singles[0].cargos.size(), 5u);
    EXPECT_EQ(singles[1].cargos.size(), 4u);
    EXPECT_EQ(singles[0].cargos.back(), -1);
    EXPECT_EQ(singles[1].cargos.back(), -1);
    // The starting count leaves out the closing -1, so it is one less than the size of the queue.
    EXPECT_EQ(singles[0].initLayerCount, 4);
    EXPECT_EQ(singles[1].initLayerCount, 3);
    // Triples go round: box 0, 1, 0 / 1, 0, 1 / 0 and the last two goods onto shelves.
    const auto& a = singles[0].cargos;
    const auto& b = singles[1].cargos;
    EXPECT_EQ(a[0], b[0]);
    EXPECT_EQ(a[0], a[1]);
    EXPECT_EQ(b[1], a[2]);
    EXPECT_EQ(b[1], b[2]);
    const auto counts = CountTypes(shelves, {});
    auto last = counts.find(a[3]);
    ASSERT_NE(last, counts.end());
    // Only the remainder is fixed, because the same type may also fill whole triples on the
    // shelves: 2, 5 or 8 would all be right.
    EXPECT_EQ(last->second % 3, 2) << "the triple's other two goods stand on shelves";
    int shelfGoods = 0;
    for (auto [type, count] : counts) shelfGoods += count;
    // Seven single-box goods need three triples, which is 9 goods. Seven go into the boxes and the
    // other 2 join the 36 on the shelves.
    EXPECT_EQ(shelfGoods, 36 + 2);
    for (auto [type, count] : CountTypes(shelves, singles)) EXPECT_EQ(count % 3, 0) << "type " << type;
  }
}

TEST(BoardGenerator, RefreshCompletesTheSingleBoxesTriplesInFrontCells) {
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    engine::Random::InitState(seed);
    World world(4);  // the shelves draw only types 0 to 3
    world.mode = Models::GameMode::DailyChallenge;
    Models::SingleBoxData single;
    // Two fives lack one good and one nine lacks two, so the shelves must supply 3 completions.
    // Neither type is in the shelves' own range, so any 5 or 9 found there is a completion.
    single.cargos = {5, 5, 9, -1};
    BoardGenerator generator(Row(21, 3, 0.2f), Layout(5, 1), world.system);
    std::vector<Models::NormalBoxData> shelves;
    ASSERT_TRUE(generator.GenerateRefresh({single}, shelves));
    ASSERT_EQ(shelves.size(), 5u);
    int fives = 0, nines = 0, frontEmpty = 0, total = 0;
    for (const auto& shelf : shelves) {
      for (size_t l = 0; l < shelf.layers.size(); ++l) {
        for (int cell : shelf.layers[l]) {
          if (cell == 5 || cell == 9) {
            EXPECT_EQ(l, 0u) << "completions go into front cells";
          }
          fives += cell == 5;
          nines += cell == 9;
          total += cell != -1;
          if (l == 0) frontEmpty += cell == -1;
        }
      }
    }
    EXPECT_EQ(fives, 1);
    EXPECT_EQ(nines, 2);
    EXPECT_EQ(total, 21);  // 18 generated and 3 completions
    EXPECT_EQ(frontEmpty, 3);
  }
}

TEST(BoardGenerator, RefreshGivesUpAfter1001Attempts) {
  engine::LogCapture log;
  World world;
  // Two shelves have 6 front cells and 3 stay empty, so three goods stand in front and three
  // behind. No seed is set, since the refresh has to fail on this shape whatever is drawn.
  BoardGenerator generator(Row(6, 3, 0.0f), Layout(2, 0), world.system);
  std::vector<Models::NormalBoxData> shelves;
  EXPECT_FALSE(generator.GenerateRefresh({}, shelves));
  // The count has to pass 1000 before the refresh gives up, hence 1001.
  EXPECT_EQ(generator.AttemptCount(), 1001);
  EXPECT_TRUE(log.Contains("GenerateRefresh try count > 1000", engine::LogLevel::Error));
  EXPECT_TRUE(shelves.empty());
}

TEST(BoardGenerator, TextForms) {
  Cargo cargo{7, 1, 2, 0};
  EXPECT_EQ(cargo.ToString(), "[7, 1, 2, 0]");
  BoxData box(3);
  box.currentLayer = 2;
  box.topLayer = {cargo};
  EXPECT_EQ(box.ToString(), "Box: 3, Layer:2\n[7, 1, 2, 0]");
  Board board;
  board.boxDatas = {box};
  // The board ends each box with a line break, which the box's own text does not have.
  EXPECT_EQ(board.ToString(), "Box: 3, Layer:2\n[7, 1, 2, 0]\n");
}

}  // namespace
}  // namespace Tolvane::Game::BoardGenerator
