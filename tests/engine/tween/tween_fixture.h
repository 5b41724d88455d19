#pragma once
// What the tween tests share: a world stepped in fixed frames and a float to tween.

#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"

namespace engine::tween_testing {

class TweenFixture : public ::testing::Test {
 protected:
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  static Tween FloatTween(float& value, float to, float duration) {
    return Tween::To<float>([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
  }
  static Tween Lin(float& value, float to, float duration) {
    return FloatTween(value, to, duration).SetEase(Ease::Linear);
  }
  World world;
};

// Holds a value a tween writes into; freed with its object.
class Holder : public Component {
 public:
  float value = 0;
};

}  // namespace engine::tween_testing
