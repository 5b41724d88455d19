#pragma once
// Small helpers shared by the task tests.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace tasks_test {

constexpr float kFrame = 1.0f / 60.0f;

// Counts its own destruction: shows that a stopped or cancelled frame unwound.
struct Guard {
  explicit Guard(int* counter) : counter_(counter) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { ++*counter_; }
  int* counter_;
};

// A component that only owns routines and tokens.
class Owner : public engine::Component {};

// Steps until `done` holds; returns the frames it took, or -1 after `limit` frames.
template <class F>
int FramesUntil(engine::World& world, F done, int limit = 120) {
  for (int frames = 1; frames <= limit; ++frames) {
    world.Step(kFrame);
    if (done()) return frames;
  }
  return -1;
}

}  // namespace tasks_test
