#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/ease.h"

using namespace engine;

namespace {

struct EaseCase {
  Ease ease;
  const char* name;
  float at25;
  float at50;
};

// Closed forms of the standard curves at t = 0.25 and 0.5 (Back with overshoot 1.70158).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", 0.25f, 0.5f},
    {Ease::InSine, "InSine", 0.0761205f, 0.2928932f},
    {Ease::OutSine, "OutSine", 0.3826834f, 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.1464466f, 0.5f},
    {Ease::InQuad, "InQuad", 0.0625f, 0.25f},
    {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.125f, 0.5f},
    {Ease::InCubic, "InCubic", 0.015625f, 0.125f},
    {Ease::OutCubic, "OutCubic", 0.578125f, 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.0625f, 0.5f},
    {Ease::InBack, "InBack", -0.0641366f, -0.0876975f},
    {Ease::OutBack, "OutBack", 0.8174097f, 1.0876975f},
    {Ease::InOutBack, "InOutBack", -0.0996818f, 0.5f},
    {Ease::InBounce, "InBounce", 0.0273438f, 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.4726562f, 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
};

}  // namespace

TEST(EaseTest, TableMatchesClosedFormsAndClampsOutOfRange) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(EvaluateEase(c.ease, 0), 0.0f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.25f), c.at25, 2e-6f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.at50, 2e-6f);
    EXPECT_EQ(EvaluateEase(c.ease, 1), 1.0f);
    // Outside [0, 1] the progress is clamped, never extrapolated.
    EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(c.ease, 1.5f), 1.0f);
    EXPECT_EQ(EvaluateEase(c.ease, std::nanf("")), 0.0f);
  }
}

TEST(EaseTest, OvershootShapesTheBackEases) {
  // OutBack(t) = 1 + (s + 1)(t - 1)^3 + s (t - 1)^2; at 0.5 with s = 3: 1 - 0.5 + 0.75.
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.5f, 3), 1.25f, 1e-6f);
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 3), -0.25f, 1e-6f);
  // No overshoot turns OutBack into OutCubic.
  EXPECT_NEAR(EvaluateEase(Ease::OutBack, 0.3f, 0), EvaluateEase(Ease::OutCubic, 0.3f), 1e-6f);
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

TEST(EaseTest, KeyframedCurve) {
  EaseCurve empty;
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);

  EaseCurve line = EaseCurve::Linear(0, 0, 1, 2);
  EXPECT_NEAR(line.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_NEAR(line.Evaluate(0.75f), 1.5f, 1e-6f);

  // Flat tangents give the smoothstep shape; keys given out of order are sorted.
  EaseCurve pulse({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}});
  EXPECT_NEAR(pulse.Evaluate(0.5f), 1.0f, 1e-6f);
  EXPECT_NEAR(pulse.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_NEAR(pulse.Evaluate(0.125f), 0.15625f, 1e-6f);  // 3u^2 - 2u^3 at u = 0.25
  // Held flat outside the keys.
  EXPECT_EQ(pulse.Evaluate(-1), 0.0f);
  EXPECT_EQ(pulse.Evaluate(2), 0.0f);
}
