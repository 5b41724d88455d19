// Sliding shelves move at a steady speed along their axis and come back in at the
// opposite edge of the play area.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "game/level/box_basic_move_system.h"

using engine::Vector3;
using Tolvane::Models::MoveType;
using Tolvane::Systems::BoxBasicMoveSystem;

namespace {

struct SlideCase {
  const char* name;
  MoveType move;
  Vector3 from;
  float distance;  // MoveSpeed x dt
  Vector3 to;
};

}  // namespace

TEST(SlideTest, MovesAndWrapsAtBothEdgesOfEachAxis) {
  const SlideCase cases[] = {
      {"left inside", MoveType::Left, {1, 2, 0.1f}, 0.5f, {0.5f, 2, 0.1f}},
      {"left past the left edge", MoveType::Left, {-4.93f, 0, 0.1f}, 0.02f, {4.925f, 0, 0.1f}},
      {"right past the right edge", MoveType::Right, {4.93f, 1.3f, 0.1f}, 0.02f, {-4.925f, 1.3f, 0.1f}},
      {"up past the top", MoveType::Up, {0, 8.18f, 0.1f}, 0.02f, {0, 8.2f - 16.38f, 0.1f}},
      {"down past the bottom", MoveType::Down, {0, -8.18f, 0.1f}, 0.02f, {0, -8.2f + 16.38f, 0.1f}},
      {"down inside", MoveType::Down, {0, 5.46f, 0.1f}, 0.38f, {0, 5.08f, 0.1f}},
      {"none", MoveType::None, {3, 4, 0.1f}, 10, {3, 4, 0.1f}},
  };
  for (const auto& c : cases) {
    const float dt = c.distance / BoxBasicMoveSystem::MoveSpeed;
    const Vector3 got = BoxBasicMoveSystem::Step(c.from, c.move, dt);
    EXPECT_NEAR(got.x, c.to.x, 1e-4f) << c.name;
    EXPECT_NEAR(got.y, c.to.y, 1e-4f) << c.name;
    EXPECT_EQ(got.z, c.to.z) << c.name;
  }
}

TEST(SlideTest, ARowOfThreeKeepsItsSpacingAcrossTheWrap) {
  // Three shelves 3.292 apart fill the 9.875-wide loop; after any time they are still
  // spaced evenly, one of them having wrapped round.
  float xs[] = {-3.292f, 0, 3.292f};
  for (int frame = 0; frame < 2000; ++frame)
    for (float& x : xs) x = BoxBasicMoveSystem::Step({x, 1.95f, 0.1f}, MoveType::Right, 1.0f / 60).x;
  std::sort(std::begin(xs), std::end(xs));
  EXPECT_NEAR(xs[1] - xs[0], 3.292f, 2e-3f);
  EXPECT_NEAR(xs[2] - xs[1], 3.292f, 2e-3f);
  for (float x : xs) {
    EXPECT_GE(x, BoxBasicMoveSystem::min.x);
    EXPECT_LE(x, BoxBasicMoveSystem::max.x);
  }
}
