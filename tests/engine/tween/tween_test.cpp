#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using TweenTest = engine::tween_testing::TweenFixture;
using engine::tween_testing::Holder;

// Starts a tween from its Update, which runs before the tween update of the frame.
class Starter : public Component {
 public:
  float value = 0;
  bool started = false;

 protected:
  void Update() override {
    if (started) return;
    started = true;
    Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 1, 1).SetEase(Ease::Linear);
  }
};

}  // namespace

TEST_F(TweenTest, ReachesItsEndExactlyAtItsDuration) {
  struct Case {
    float duration;
    float dt;
    int frames;
  };
  // Frame steps whose float sums land a hair short of or past the duration.
  const Case cases[] = {{0.5f, 1 / 60.0f, 30}, {1.0f, 0.1f, 10}, {0.7f, 0.1f, 7}, {0.7f, 0.7f / 7, 7}, {0.3f, 1 / 30.0f, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.duration << " s in steps of " << c.dt);
    float value = 0.1f;
    int completions = 0;
    Tween t = FloatTween(value, 0.7f, c.duration).OnComplete([&] { ++completions; });
    Frames(c.frames - 1, c.dt);
    EXPECT_LT(value, 0.7f);
    EXPECT_EQ(completions, 0);
    Frames(1, c.dt);
    EXPECT_EQ(value, 0.7f);  // exactly, not start + change * 1
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(2, c.dt);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EveryValueTypeInterpolates) {
  int i = 0;
  Vector2 v2;
  Vector3 v3;
  Color c(0, 0, 0, 0);
  Tween::To<int>([&] { return i; }, [&](int v) { i = v; }, 61, 1).SetEase(Ease::Linear);
  Tween::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2(2, -4), 1).SetEase(Ease::Linear);  // deduced
  Tween::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3(2, 4, 6), 1).SetEase(Ease::Linear);
  Tween::To<Color>([&] { return c; }, [&](Color v) { c = v; }, Color(1, 0.5f, 0.25f, 1), 1).SetEase(Ease::Linear);
  Frames(5);
  EXPECT_EQ(i, 31);  // 30.5 rounds away from zero
  EXPECT_NEAR(v2.x, 1, 1e-5f);
  EXPECT_NEAR(v2.y, -2, 1e-5f);
  EXPECT_NEAR(v3.z, 3, 1e-5f);
  EXPECT_NEAR(c.g, 0.25f, 1e-5f);
  EXPECT_NEAR(c.a, 0.5f, 1e-5f);
  Frames(5);
  EXPECT_EQ(i, 61);
  EXPECT_EQ(v3, Vector3(2, 4, 6));
  EXPECT_EQ(c, Color(1, 0.5f, 0.25f, 1));
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndEasesCanBeReplaced) {
  float a = 0, b = 0, c = 0, d = 0;
  FloatTween(a, 1, 1);
  FloatTween(b, 1, 1).SetEase(Ease::InQuad);
  FloatTween(c, 1, 1).SetEase([](float t) { return t * t * t; });
  FloatTween(d, 1, 1).SetEase(EaseCurve::Linear(0, 0, 1, 1));
  Frames(5);
  EXPECT_NEAR(a, 0.75f, 1e-5f);
  EXPECT_NEAR(b, 0.25f, 1e-5f);
  EXPECT_NEAR(c, 0.125f, 1e-5f);
  EXPECT_NEAR(d, 0.5f, 1e-5f);
}

TEST_F(TweenTest, FirstStepTimingAndStartValue) {
  // Made before the frame: the first step already carries the frame's delta.
  float early = 0;
  FloatTween(early, 1, 1).SetEase(Ease::Linear);
  // Made in a component's Update: stepped in the same frame.
  auto* starter = GameObject::Create("S")->AddComponent<Starter>();
  // Made in another tween's callback during the tween update: waits for the next frame.
  float late = 0;
  float trigger = 0;
  FloatTween(trigger, 1, 0).OnComplete([&] { FloatTween(late, 1, 1).SetEase(Ease::Linear); });

  Frames(1);
  EXPECT_NEAR(early, 0.1f, 1e-5f);
  EXPECT_NEAR(starter->value, 0.1f, 1e-5f);
  EXPECT_EQ(late, 0.0f);
  Frames(1);
  EXPECT_NEAR(late, 0.1f, 1e-5f);

  // The start value is read when the tween starts, after its delay.
  float delayed = 0;
  FloatTween(delayed, 10, 1).SetEase(Ease::Linear).SetDelay(0.25f);
  Frames(2);
  EXPECT_EQ(delayed, 0.0f);
  delayed = 5;
  Frames(1);  // 0.05 s into the tween: from 5, not from 0
  EXPECT_NEAR(delayed, 5.25f, 1e-4f);

  // OnStart runs before the start value is read, so it can set the start up.
  float alpha = 1;
  FloatTween(alpha, 1, 0.4f).SetEase(Ease::Linear).SetDelay(0.1f).OnStart([&] { alpha = 0; });
  Frames(3);
  EXPECT_NEAR(alpha, 0.5f, 1e-4f);
}

TEST_F(TweenTest, CallbackOrderOnCompleteKillAndComplete) {
  struct Case {
    const char* name;
    int framesBefore;  // 0.1 s frames before the action
    int action;        // 0 none, 1 Kill(), 2 Kill(true), 3 Complete()
    float value;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {"runs out", 5, 0, 1, {"start", "update", "update", "update", "update", "update", "complete", "kill"}},
      {"killed", 2, 1, 0.4f, {"start", "update", "update", "kill"}},
      {"killed completing", 2, 2, 1, {"start", "update", "update", "update", "complete", "kill"}},
      {"completed", 2, 3, 1, {"start", "update", "update", "update", "complete", "kill"}},
      {"killed completing before its first step", 0, 2, 1, {"start", "update", "complete", "kill"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float value = 0;
    std::vector<std::string> events;
    Tween t = FloatTween(value, 1, 0.5f)
                  .SetEase(Ease::Linear)
                  .OnStart([&] { events.push_back("start"); })
                  .OnUpdate([&] { events.push_back("update"); })
                  .OnComplete([&] { events.push_back("complete"); })
                  .OnKill([&] { events.push_back("kill"); });
    Frames(c.framesBefore);
    if (c.action == 1) t.Kill();
    if (c.action == 2) t.Kill(true);
    if (c.action == 3) t.Complete();
    Frames(3);
    EXPECT_NEAR(value, c.value, 1e-5f);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, KillAndIsTweeningById) {
  GameObject* go = GameObject::Create("Owner");
  Holder* holder = go->AddComponent<Holder>();
  float a1 = 0, a2 = 0, b = 0, n = 0, o = 0, tg = 0;
  FloatTween(a1, 1, 1).SetId("a");
  FloatTween(a2, 1, 1).SetId("a");  // a second tween of an id leaves the first running
  FloatTween(b, 1, 1).SetId("b");
  FloatTween(n, 1, 1).SetId(7);
  FloatTween(o, 1, 1).SetId(holder);
  FloatTween(tg, 1, 1).SetTarget(holder);
  Frames(1);
  EXPECT_GT(a1, 0);
  EXPECT_TRUE(Tweens::IsTweening("a"));
  EXPECT_TRUE(Tweens::IsTweening(7));
  EXPECT_FALSE(Tweens::IsTweening(8));
  EXPECT_FALSE(Tweens::IsTweening("7"));  // string and int ids are apart

  EXPECT_EQ(Tweens::Kill("a"), 2);
  EXPECT_FALSE(Tweens::IsTweening("a"));
  EXPECT_EQ(Tweens::Kill("a"), 0);
  EXPECT_EQ(Tweens::Kill(holder), 2);  // by id and by target
  EXPECT_FALSE(Tweens::IsTweening(holder));
  EXPECT_EQ(Tweens::Kill(7, true), 1);
  EXPECT_EQ(n, 1.0f);

  float a1Then = a1;
  Frames(2);
  EXPECT_EQ(a1, a1Then);
  EXPECT_GT(b, a1);
  EXPECT_TRUE(Tweens::IsTweening("b"));
  EXPECT_EQ(Tweens::ActiveCount(), 1);
  Tweens::KillAll();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenQuietly) {
  GameObject* go = GameObject::Create("Target");
  Holder* holder = go->AddComponent<Holder>();
  int calls = 0;
  // The setter holds a raw pointer into the component; it must never run once it is freed.
  Tween t = Tween::To<float>([holder] { return holder->value; }, [holder](float v) { holder->value = v; }, 1, 1)
                .SetTarget(holder)
                .OnUpdate([&] { ++calls; })
                .OnComplete([&] { ++calls; })
                .OnKill([&] { ++calls; });
  Frames(2);
  int before = calls;
  EXPECT_EQ(before, 2);
  Destroy(go);
  // After this frame the component's memory is freed; later frames must not touch it.
  Frames(20);
  EXPECT_EQ(calls, before);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);

  // Killing or completing a tween of a dead target runs nothing either.
  GameObject* go2 = GameObject::Create("Target2");
  Holder* h2 = go2->AddComponent<Holder>();
  Tween t2 = Tween::To<float>([h2] { return h2->value; }, [h2](float v) { h2->value = v; }, 1, 1)
                 .SetTarget(h2)
                 .OnComplete([&] { ++calls; });
  Frames(1);
  Destroy(go2);
  Frames(1);
  t2.Kill(true);
  EXPECT_EQ(calls, before);

  // Nor does killing one whose target died before the tween update noticed.
  GameObject* go3 = GameObject::Create("Target3");
  Tween t3 = Tween::To<float>([] { return 0.0f; }, [](float) {}, 1, 1).SetTarget(go3).OnKill([&] { ++calls; });
  Tween t4 = Tween::To<float>([] { return 0.0f; }, [](float) {}, 1, 1).SetTarget(go3).OnKill([&] { ++calls; });
  Frames(1);
  Destroy(go3);
  t3.Kill();
  Tweens::Kill(go3);  // found by its target even though it is dead
  EXPECT_FALSE(t3.IsActive());
  EXPECT_FALSE(t4.IsActive());
  EXPECT_EQ(calls, before);
}

TEST_F(TweenTest, UnscaledTimeRunsUnderTimeScaleZero) {
  float scaled = 0, unscaled = 0;
  FloatTween(scaled, 1, 1).SetEase(Ease::Linear);
  FloatTween(unscaled, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
  Time::SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
  Time::SetTimeScale(2);
  Frames(1);
  EXPECT_NEAR(scaled, 0.2f, 1e-5f);
  EXPECT_NEAR(unscaled, 0.6f, 1e-5f);
}

TEST_F(TweenTest, Loops) {
  struct Case {
    LoopType type;
    int loops;
    float at15;  // linear 0 -> 10 over 1 s, sampled at 1.5 s
    float atEnd;
  };
  const Case cases[] = {
      {LoopType::Restart, 3, 5, 10},
      {LoopType::Yoyo, 3, 5, 10},
      {LoopType::Yoyo, 2, 5, 0},
      {LoopType::Incremental, 3, 15, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.type) << " x" << c.loops);
    float v = 0;
    int completions = 0;
    FloatTween(v, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
    Frames(12);
    EXPECT_NEAR(v, c.type == LoopType::Yoyo ? 8 : c.type == LoopType::Incremental ? 12 : 2, 1e-4f);  // 1.2 s
    Frames(3);
    EXPECT_NEAR(v, c.at15, 1e-4f);
    Frames(c.loops * 10 - 15);
    EXPECT_EQ(v, c.atEnd);
    EXPECT_EQ(completions, 1);
  }

  float endless = 0;
  int completions = 0;
  Tween t = FloatTween(endless, 1, 0.5f).SetLoops(-1).OnComplete([&] { ++completions; });
  Frames(200);
  EXPECT_TRUE(t.IsPlaying());
  EXPECT_EQ(t.Duration(true), -1.0f);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, PausePlayAndKeepingACompletedTween) {
  float v = 0;
  Tween t = FloatTween(v, 1, 1).SetEase(Ease::Linear).SetAutoKill(false);
  Frames(2);
  t.Pause();
  Frames(5);
  EXPECT_NEAR(v, 0.2f, 1e-5f);
  EXPECT_FALSE(t.IsPlaying());
  EXPECT_TRUE(Tweens::ActiveCount() == 1);
  t.Play();
  Frames(8);
  EXPECT_EQ(v, 1.0f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_NEAR(t.Elapsed(), 1.0f, 1e-5f);
  int kills = 0;
  t.OnKill([&] { ++kills; });
  t.Kill();
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DeadHandlesAreHarmless) {
  Tween none;
  none.SetEase(Ease::InBack).SetLoops(3).SetId("x").OnComplete([] { FAIL(); });
  none.Kill(true);
  none.Complete();
  EXPECT_FALSE(none.IsActive());
  EXPECT_EQ(none.Duration(), 0.0f);

  float v = 0;
  Tween t = FloatTween(v, 1, 0.1f);
  Frames(3);
  ASSERT_FALSE(t.IsActive());
  // Its slot goes to the next tween; the old handle must not reach it.
  float w = 0;
  Tween next = FloatTween(w, 1, 1);
  t.Pause();
  t.Kill();
  EXPECT_TRUE(next.IsPlaying());
  EXPECT_FALSE(t == next);
}

TEST(TweenWorldTest, TweensDieWithTheirWorld) {
  Tween kept;
  int kills = 0;
  {
    World first;
    float v = 0;
    kept = Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).OnKill([&] { ++kills; });
    first.Step(0.1f);
  }
  // No callback into the torn-down world, and the handle resolves to nothing in the next.
  EXPECT_EQ(kills, 0);
  World second;
  EXPECT_FALSE(kept.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  float v = 0;
  Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
  second.Step(0.5f);
  EXPECT_NEAR(v, 0.5f, 1e-5f);  // the new world drives tweens again
}

TEST_F(TweenTest, CapacityGrowsWithAWarning) {
  LogCapture logs;
  Tweens::SetCapacity(2, 1);
  float v[3] = {};
  for (float& x : v) FloatTween(x, 1, 0.2f);
  EXPECT_TRUE(logs.Contains("Tween capacity exceeded", LogLevel::Warning));
  Frames(2);
  for (float x : v) EXPECT_EQ(x, 1.0f);
  Tweens::SetCapacity(500, 50);
}

TEST_F(TweenTest, ControlFromInsideCallbacks) {
  // Completing itself from its own update (a skippable animation) jumps to the end.
  float skipped = 0;
  int completes = 0;
  Tween self;
  self = FloatTween(skipped, 1, 10).OnUpdate([&] { self.Complete(); }).OnComplete([&] { ++completes; });
  Frames(1);
  EXPECT_EQ(skipped, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(self.IsActive());

  // Killing itself, and restarting an id from the kill callback of the old tween.
  float v = 0;
  Tween a;
  a = FloatTween(v, 1, 1).SetId("m").OnUpdate([&] { a.Kill(); });
  Frames(1);
  EXPECT_FALSE(a.IsActive());
  float w = 0;
  FloatTween(w, 1, 1).SetId("m").OnKill([&] { FloatTween(w, 5, 0).SetId("m"); });
  EXPECT_EQ(Tweens::Kill("m"), 1);
  EXPECT_TRUE(Tweens::IsTweening("m"));
  Frames(1);
  EXPECT_EQ(w, 5.0f);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndEndsOnlyItsTween) {
  LogCapture logs;
  float bad = 0, good = 0;
  Tween b = FloatTween(bad, 1, 1).OnUpdate([] { throw std::runtime_error("boom"); });
  FloatTween(good, 1, 1).SetEase(Ease::Linear);
  Frames(2);
  EXPECT_TRUE(logs.Contains("boom", LogLevel::Error));
  EXPECT_FALSE(b.IsActive());
  EXPECT_NEAR(good, 0.2f, 1e-5f);
}

TEST_F(TweenTest, RelativeEnd) {
  float v = 3;
  FloatTween(v, 2, 1).SetRelative();
  Frames(10);
  EXPECT_EQ(v, 5.0f);
}
