/*
 * Keeps one process-wide xorshift state that all draws advance. Integer and float ranges are both
 * built on Next, so each non-empty draw moves the sequence by exactly one step, and the order of
 * calls decides what a seed replays.
 */
#include "engine/base/random.h"

#include <chrono>

namespace engine {
namespace {

Random::State Seeded(uint32_t seed) {
  // Same seeding recurrence as the classic Mersenne initialisation, which spreads
  // small seeds over all four words.
  Random::State s;
  s.x = seed;
  // Seed 0 gives x = 0 but y = 1, so seeding cannot produce the all-zero state, from which every
  // draw would be 0.
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  return s;
}

Random::State& Global() {
  static Random::State state = Seeded(static_cast<uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  return state;
}

}  // namespace

void Random::InitState(uint32_t seed) { Global() = Seeded(seed); }

uint32_t Random::Next() {
  State& s = Global();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without drawing, so the sequence does not advance.
  if (maxExclusive <= minInclusive) return minInclusive;
  // The span is taken in 64 bits because INT_MIN to INT_MAX does not fit an int. For Range(5, 8),
  // a draw of 10 gives 5 + 10 % 3 = 6.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<int64_t>(Next() % span));
}

float Random::Value() {
  // 23 bits over [0, 2^23 - 1] divided by 2^23 - 1 reaches both ends exactly.
  return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float minInclusive, float maxInclusive) {
  float t = Value();
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Random::State Random::GetState() { return Global(); }
void Random::SetState(const State& state) { Global() = state; }

}  // namespace engine
