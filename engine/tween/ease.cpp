/*
 * Computes eased progress, either by a formula for each Ease value or from a sorted list of
 * keyframes. EvaluateEase settles both ends before its switch, so the formulas only have to hold
 * strictly between 0 and 1. The two-part InOut formulas meet at t = 0.5 with the value 0.5.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/math.h"

namespace engine {
namespace {

constexpr float kHalfPi = Mathf::PI / 2;

// Four parabolas of equal curvature, shifted so that neighbours meet at 1. At t = 1 / d the first
// gives 7.5625 / (2.75 * 2.75) = 1, and the second starts at 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float s) {
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kHalfPi);
    case Ease::OutSine:
      return std::sin(t * kHalfPi);
    case Ease::InOutSine:
      return -(std::cos(Mathf::PI * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = 1 - t;
      return 1 - u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
    case Ease::InBack:
      // With s = 1.70158 and t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088: the value
      // moves backwards first.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + u * u * ((s + 1) * u + s);
    }
    case Ease::InOutBack: {
      float k = s * 1.525f;
      float u = 2 * t;
      if (u < 1) return u * u * ((k + 1) * u - k) / 2;
      u -= 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InBounce:
      // OutBounce mirrored in both time and value.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value that is none of the enumerators; it counts as linear.
  return t;
}

EaseCurve::EaseCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
  // A stable sort keeps keys that share a time in their given order, which makes them a step from
  // the first one's value to the last one's.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

EaseCurve EaseCurve::Linear(float t0, float v0, float t1, float v1) {
  // Two equal times would divide by zero, so the slope is 0 then.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
  return EaseCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

float EaseCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // Finds the first key later than t. With key times 0, 1, 1, 2 and t = 1, b is the key at 2, a is
  // the second key at 1, and u = 0 yields that key's value.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (t - a.time) / span;
  float u2 = u * u;
  float u3 = u2 * u;
  // Hermite basis; tangents are slopes per unit time, so they scale with the span.
  return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * span * a.outTangent +
         (-2 * u3 + 3 * u2) * b.value + (u3 - u2) * span * b.inTangent;
}

}  // namespace engine
