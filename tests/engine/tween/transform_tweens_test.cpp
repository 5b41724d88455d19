/*
 * Runs the transform and rect transform tween shortcuts on a small scene and compares where they
 * end, and in places where they stand halfway, with values worked out by hand. The fixture builds
 * a scaled parent with one child; the tests start tweens on the child, or on a UI panel, and step
 * the World by fixed times. A frame is 0.1 s by default, so ten frames play a one-second tween.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

using namespace engine;

namespace {

class TransformTweensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    parent = GameObject::Create("Parent")->GetTransform();
    // Offset and scale make local and world coordinates differ: the child's local (1, 2, 3) is
    // (12, 4, 6) in world space.
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    t = GameObject::Create("Child", parent)->GetTransform();
    t->SetLocalPosition({1, 2, 3});
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) world.Step(dt);
  }
  // Constructed before SetUp creates objects, since Create takes no world argument and the objects
  // must land in this one.
  World world;
  Transform* parent = nullptr;
  Transform* t = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

}  // namespace

TEST_F(TransformTweensTest, MovesWorldLocalPerAxisAndRelative) {
  struct Case {
    const char* name;
    Tween (*start)(Transform*);
    // For the world case, undo the parent: ((14 - 10) / 2, 4 / 2, 0 / 2) = (2, 2, 0).
    Vector3 local;  // the child's local position at the end
  };
  const Case cases[] = {
      {"local", [](Transform* x) { return Tweens::LocalMove(x, {4, 5, 6}, 0.5f); }, {4, 5, 6}},
      {"world (parent at x 10, scale 2)", [](Transform* x) { return Tweens::Move(x, {14, 4, 0}, 0.5f); }, {2, 2, 0}},
      {"local x keeps y and z", [](Transform* x) { return Tweens::LocalMoveX(x, -1, 0.5f); }, {-1, 2, 3}},
      {"local y", [](Transform* x) { return Tweens::LocalMoveY(x, 7, 0.5f); }, {1, 7, 3}},
      {"local z", [](Transform* x) { return Tweens::LocalMoveZ(x, 0.12f, 0.5f); }, {1, 2, 0.12f}},
      {"world y", [](Transform* x) { return Tweens::MoveY(x, 0, 0.5f); }, {1, 0, 3}},
      {"relative", [](Transform* x) { return Tweens::LocalMove(x, {1, -1, 0}, 0.5f).SetRelative(); }, {2, 1, 3}},
      {"relative x", [](Transform* x) { return Tweens::LocalMoveX(x, 2, 0.5f).SetRelative(); }, {3, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t->SetLocalPosition({1, 2, 3});
    Tween tween = c.start(t);
    Frames(2);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(3);
    ExpectNear(t->LocalPosition(), c.local);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TransformTweensTest, BlendableMovesAddUp) {
  t->SetLocalPosition({0, 0, 0});
  Tweens::BlendableLocalMoveBy(t, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Tweens::BlendableLocalMoveBy(t, {0, 2, 0}, 0.5f).SetEase(Ease::Linear);
  Tweens::LocalMoveZ(t, 5, 1);
  Frames(5);
  // Halfway: linear x is 0.5, y already finished at 2, and z follows the default OutQuad ease,
  // 0.75 of 5 = 3.75.
  ExpectNear(t->LocalPosition(), {0.5f, 2, 3.75f});
  Frames(5);
  ExpectNear(t->LocalPosition(), {1, 2, 5});
}

TEST_F(TransformTweensTest, ScaleUniformVectorAndPerAxis) {
  Tweens::Scale(t, 0.5f, 0.3f);
  Frames(3);
  EXPECT_EQ(t->LocalScale(), Vector3(0.5f, 0.5f, 0.5f));
  Tweens::Scale(t, Vector3(1.1f, 0.8f, 1), 0.3f);
  Frames(3);
  EXPECT_EQ(t->LocalScale(), Vector3(1.1f, 0.8f, 1));
  // These two overlap in time, so each must write its own axis only; z stays 1 from the tween
  // before.
  Tweens::ScaleY(t, 3, 0.2f);
  Tweens::ScaleX(t, 2, 0.2f);
  Frames(2);
  EXPECT_EQ(t->LocalScale(), Vector3(2, 3, 1));
}

TEST_F(TransformTweensTest, RotationPast360InterpolatesEulerAngles) {
  // Two full turns: halfway through a linear spin the angle is -360, not 0 reached the
  // short way, and the end is exactly the angle asked for.
  Tweens::LocalRotate(t, {0, 0, -720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(t->LocalEulerAngles().z, -360, 1e-3f);
  Frames(5);
  EXPECT_EQ(t->LocalEulerAngles().z, -720.0f);

  // A second spin starts from where the first ended (read as 0) and turns the full way.
  Tweens::LocalRotate(t, {0, 0, -396}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_NEAR(t->LocalEulerAngles().z, -198, 1e-3f);
  Frames(5);

  // From 30 to -330 is one full turn beyond 360, and no turn at all the short way.
  t->SetLocalEulerAngles({0, 0, 30});
  Tweens::LocalRotate(t, {0, 0, -330}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  Frames(5);
  // 30 minus half of 360. The short way would have left it at 30.
  EXPECT_NEAR(t->LocalEulerAngles().z, -150, 1e-3f);
  Frames(5);
  EXPECT_EQ(t->LocalEulerAngles().z, -330.0f);

  // The short way: 350 to 10 goes up through 360, and ends on the angle as given.
  t->SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(t, {0, 0, 10}, 1).SetEase(Ease::Linear);
  Frames(5);
  // The short way is 20 degrees up: 350 + 10 = 360 here, and the end is written as 10, not as 370.
  EXPECT_NEAR(t->LocalEulerAngles().z, 360, 1e-3f);
  Frames(5);
  EXPECT_EQ(t->LocalEulerAngles().z, 10.0f);

  // Relative turns by the amount from wherever it is.
  Tweens::LocalRotate(t, {0, 0, 720}, 1).SetRelative().SetEase(Ease::Linear);
  Frames(10);
  EXPECT_EQ(t->LocalEulerAngles().z, 730.0f);
}

TEST_F(TransformTweensTest, WorldRotation) {
  parent->SetLocalEulerAngles({0, 0, 90});
  Tweens::Rotate(t, {0, 0, 180}, 0.5f);
  Frames(5);
  EXPECT_NEAR(t->EulerAngles().z, 180, 1e-3f);
  EXPECT_NEAR(t->LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(TransformTweensTest, PunchesAndShakesReturnToTheStart) {
  // A fixed seed makes the shakes repeat from run to run.
  Random::InitState(7);
  const Vector3 position = t->LocalPosition();
  const Vector3 scale = t->LocalScale();
  struct Case {
    const char* name;
    Tween (*start)(Transform*);
    bool scales;
    float reach;  // the most any axis may stray
  };
  const Case cases[] = {
      {"punch scale", [](Transform* x) { return Tweens::PunchScale(x, {0.5f, 0.5f, 0}, 0.5f); }, true, 0.5f},
      {"punch position", [](Transform* x) { return Tweens::PunchPosition(x, {0, 1, 0}, 0.5f, 10, 0.5f); }, false, 1},
      {"shake scale", [](Transform* x) { return Tweens::ShakeScale(x, 0.5f, 0.2f, 10, 90, true); }, true, 0.2f},
      {"shake position", [](Transform* x) { return Tweens::ShakePosition(x, 0.5f, {1, 1, 0}, 10, 90, false); }, false,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.start(t);
    float strayed = 0;
    // 29 steps of 1/60 s stay just inside the 0.5 s duration; the step after the loop is the
    // thirtieth and ends it.
    for (int i = 0; i < 29; ++i) {
      world.Step(1 / 60.0f);
      Vector3 d = c.scales ? t->LocalScale() - scale : t->LocalPosition() - position;
      float m = std::max({std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)});
      strayed = std::max(strayed, m);
    }
    // The lower bound proves that something moved: for a reach of 0.5 the largest offset must be
    // above 0.1.
    EXPECT_GT(strayed, c.reach * 0.2f);
    EXPECT_LE(strayed, c.reach + 1e-4f);
    world.Step(1 / 60.0f);
    EXPECT_EQ(t->LocalScale(), scale);
    EXPECT_EQ(t->LocalPosition(), position);
  }
}

TEST_F(TransformTweensTest, RectTransformAnchoredPositionSizeAndShake) {
  RectTransform* r = GameObject::CreateUI("Panel")->GetRectTransform();
  r->SetAnchoredPosition({0, 510});
  r->SetSizeDelta({210, 0});
  Tweens::AnchorPosY(r, 0, 0.5f);
  Tweens::SizeDelta(r, {210, 250}, 0.3f);
  Frames(5);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(r->SizeDelta(), Vector2(210, 250));
  Tweens::AnchorPos(r, {5, 6}, 0.2f);
  // Both tweens write x. This one runs 0.1 s longer, so x ends at 1 while y keeps 6 from the
  // other.
  Tweens::AnchorPosX(r, 1, 0.3f);
  Frames(3);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(1, 6));

  Tweens::ShakeAnchorPos(r, 0.15f, -1.5f);
  // A third of the 0.15 s shake, to catch it away from its start; the two frames after it run past
  // the end.
  world.Step(0.05f);
  EXPECT_NE(r->AnchoredPosition(), Vector2(1, 6));
  Frames(2);
  EXPECT_EQ(r->AnchoredPosition(), Vector2(1, 6));
}

TEST_F(TransformTweensTest, DestroyingTheObjectMidTweenIsQuiet) {
  int calls = 0;
  // Both callbacks raise the same counter, so 0 means the tween neither completed nor reported a
  // kill.
  Tweens::LocalMove(t, {9, 9, 9}, 1).SetId("m").OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Tweens::ShakeScale(t, 1, 0.3f);
  Sequence s = Sequence::Create();
  s.Append(Tweens::Scale(t, 2, 0.5f)).Append(Tweens::LocalRotate(t, {0, 0, 90}, 0.5f));
  Frames(3);
  Destroy(t->GetGameObject());
  // With 3 + 12 frames the time passes 1 s, when the tweens would have completed had the object
  // lived. t dangles from here on and is not used again.
  Frames(12);  // the transform's memory is freed after the first of these frames
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(Tweens::IsTweening("m"));
  EXPECT_FALSE(s.IsActive());  // the sequence ran out with nothing left to animate
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TransformTweensTest, ShortcutsWithoutATransformMakeDeadTweens) {
  Tween dead = Tweens::LocalMove(nullptr, {1, 1, 1}, 1);
  EXPECT_FALSE(dead.IsActive());
  // Zero shows that no tween was registered, not just that the handle is dead.
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}
