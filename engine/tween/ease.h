#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the fraction of the change
// applied. The built-in eases return exactly 0 at t = 0 and exactly 1 at t = 1; Back
// overshoots in between. A keyframed EaseCurve serves curves that come from data.

#include <functional>
#include <vector>

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The ease of every tween that sets none. Sequences run their own timeline linearly.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back eases overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// t outside [0, 1] is clamped.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

using EaseFunction = std::function<float(float)>;

// A piecewise cubic Hermite curve through keyframes (time, value, tangents), evaluated
// between the first and the last key's time and held flat outside them.
class EaseCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
  };

  EaseCurve() = default;
  explicit EaseCurve(std::vector<Key> keys);  // sorted by time here
  // A straight line from (t0, v0) to (t1, v1).
  static EaseCurve Linear(float t0, float v0, float t1, float v1);

  float Evaluate(float t) const;
  const std::vector<Key>& Keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
