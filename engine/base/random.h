#pragma once
// The one global random generator the game draws from. Deterministic for a seed on
// every platform (xorshift128, mapped to ranges without the standard library's
// implementation-defined distributions), so a seed replays a board exactly.

#include <cstdint>

namespace engine {

class Random {
 public:
  // Reseeds the generator. The process starts from a seed taken from the clock.
  static void InitState(uint32_t seed);

  // Uniform in [minInclusive, maxExclusive); returns min when max <= min.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive]; bounds may come in either order.
  static float Range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1].
  static float Value();

  // Raw 32-bit draw.
  static uint32_t Next();

  // Saves and restores the whole generator, for tests that must not disturb others.
  struct State {
    uint32_t x, y, z, w;
  };
  static State GetState();
  static void SetState(const State& state);
};

}  // namespace engine
