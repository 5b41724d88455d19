/*
 * Maps an AnimEase value to a plain function and evaluates it at the elapsed share of a duration.
 * The enum overload of Apply looks the function up and forwards to the std::function overload,
 * which handles times outside the run itself, so the curves only see t from 0 to 1.
 */
#include "game/ui_framework/ease_helper.h"

#include <stdexcept>
#include <string>

namespace Fennix::UI::Ease {
namespace {

constexpr float kBack = 1.70158f;
// A stronger overshoot constant for InOutBack, whose halves are each scaled down by 0.5.
constexpr float kBackInOut = kBack * 1.525f;

float Linear(float t) { return t; }
float QuadIn(float t) { return t * t; }
float QuadOut(float t) { return (2 - t) * t; }
float QuadInOut(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
// Dips below 0 before rising: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
// InBack mirrored, 1 - InBack(1 - t), so t = 0.5 gives about 1.088 before settling at 1.
float OutBack(float t) {
  const float u = t - 1;
  return u * u * ((kBack + 1) * u + kBack) + 1;
}
float InOutBack(float t) {
  const float a = 2 * t;
  if (t < 0.5f) return 0.5f * a * a * ((kBackInOut + 1) * a - kBackInOut);
  // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
  const float b = a - 2;
  return 0.5f * (b * b * ((kBackInOut + 1) * b + kBackInOut) + 2);
}

}  // namespace

EasingFunction EaseHelper::GetEasingFunction(AnimEase ease) {
  switch (ease) {
    case AnimEase::Linear: return &Linear;
    case AnimEase::QuadIn: return &QuadIn;
    case AnimEase::QuadOut: return &QuadOut;
    case AnimEase::QuadInOut: return &QuadInOut;
    case AnimEase::InBack: return &InBack;
    case AnimEase::OutBack: return &OutBack;
    case AnimEase::InOutBack: return &InOutBack;
  }
  throw std::out_of_range("ease: no easing function for value " + std::to_string(static_cast<int>(ease)));
}

float EaseHelper::Apply(float time, float duration, AnimEase ease) {
  // Looked up before the time checks, so an unknown ease throws even when duration is 0.
  EasingFunction f = GetEasingFunction(ease);
  return Apply(time, duration, [f](float t) { return f(t); });
}

float EaseHelper::Apply(float time, float duration, const std::function<float(float)>& function) {
  // Must come first: it also keeps the division below away from zero.
  if (duration <= 0) return 1;
  if (time < 0) return 0;
  if (time > duration) return 1;
  return function(time / duration);
}

}  // namespace Fennix::UI::Ease
