/*
 * Checks that the generator replays from a seed or a saved state, and that its ranges keep their
 * bounds. The generator's state is global, so the fixture saves it before each test and restores
 * it afterwards, leaving tests free to reseed.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = Random::GetState(); }
  void TearDown() override { Random::SetState(saved_); }

 private:
  Random::State saved_{};
};

std::vector<uint32_t> Draws(uint32_t seed) {
  Random::InitState(seed);
  std::vector<uint32_t> draws;
  for (int i = 0; i < 32; ++i) draws.push_back(Random::Next());
  return draws;
}

TEST_F(RandomTest, ASeedReplaysTheSameSequence) {
  EXPECT_EQ(Draws(42), Draws(42));
  EXPECT_NE(Draws(42), Draws(43));
  EXPECT_EQ(Draws(0), Draws(0));

  Random::InitState(7);
  Random::Next();
  Random::State mid = Random::GetState();
  uint32_t next = Random::Next();
  // Going back to the saved state must yield the same draw again, which holds only if GetState
  // captures everything the next draw depends on.
  Random::SetState(mid);
  EXPECT_EQ(Random::Next(), next);
}

TEST_F(RandomTest, IntegerRangeExcludesItsUpperBound) {
  Random::InitState(99);
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    int value = Random::Range(0, 4);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  for (int i = 0; i < 1000; ++i) {
    int value = Random::Range(-3, -1);
    ASSERT_TRUE(value == -3 || value == -2) << value;
    int wide = Random::Range(INT_MIN, INT_MAX);
    ASSERT_LT(wide, INT_MAX);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
  // x = 0 makes the next draw w ^ (w >> 19); these w give 23 low bits of all zeros
  // and all ones, the two extremes of Value().
  Random::SetState({0, 0, 0, 0});
  EXPECT_EQ(Random::Value(), 0.0f);
  // 0x7FFFF0 has bits 4 to 22 set; shifted right by 19 it is 0xF, and the XOR fills the low four
  // bits, giving 0x7FFFFF.
  Random::SetState({0, 0, 0, 0x7FFFF0u});
  EXPECT_EQ(Random::Value(), 1.0f);
  Random::SetState({0, 0, 0, 0});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
  Random::SetState({0, 0, 0, 0x7FFFF0u});
  EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);

  Random::InitState(5);
  for (int i = 0; i < 5000; ++i) {
    float value = Random::Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    // Unlike the integer form, reversed float bounds still span the whole interval.
    float reversed = Random::Range(5.0f, 2.0f);
    ASSERT_GE(reversed, 2.0f);
    ASSERT_LE(reversed, 5.0f);
  }
}

}  // namespace
}  // namespace engine
