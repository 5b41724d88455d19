#pragma once
// The kit's own easing table for the panel show and hide animations (the tween library
// has its own eases; these are kept apart so panel timing never changes with it).

#include <functional>

namespace Fennix::UI::Ease {

enum class AnimEase {
  Linear = 0,
  QuadIn = 1,
  QuadOut = 2,
  QuadInOut = 3,
  InBack = 4,
  OutBack = 5,
  InOutBack = 6,
};

using EasingFunction = float (*)(float);

class EaseHelper {
 public:
  // The eased fraction after `time` of `duration`: 1 for a duration of 0 or less, 0
  // before the start, 1 after the end. Back eases leave 0..1 on the way, as they should.
  static float Apply(float time, float duration, AnimEase ease);
  static float Apply(float time, float duration, const std::function<float(float)>& function);
  // Throws std::out_of_range naming "ease" for a value outside the table.
  static EasingFunction GetEasingFunction(AnimEase ease);
};

}  // namespace Fennix::UI::Ease
