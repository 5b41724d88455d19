/*
 * Awaits tweens from a coroutine and checks when the waiter goes on: after completion, after a
 * kill or once the target is destroyed, but not when the whole World goes away. Wait does the
 * awaiting and writes one log line on resuming, so the log shows both the order against the
 * tween's callbacks and how often a waiter was released.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using TweenAwaitTest = engine::tween_testing::TweenFixture;
using engine::tween_testing::Holder;

// Waits for the tween and notes what it saw when it went on.
Task<void> Wait(Tween tween, std::vector<std::string>* log, const float* value) {
  // The pointers are kept across this wait, so the log and the value have to outlive the
  // coroutine. The value is read only on resuming, which is why the note shows where the tween
  // ended.
  co_await tween.AwaitCompletion();
  log->push_back("resumed at " + std::to_string(*value));
}

}  // namespace

TEST_F(TweenAwaitTest, EndsWhenTheTweenCompletesAfterItsCallbacks) {
  float v = 0;
  std::vector<std::string> log;
  Tween t = FloatTween(v, 1, 0.3f)
                .OnComplete([&] { log.push_back("complete"); })
                .OnKill([&] { log.push_back("kill"); });
  Task<void> task = Wait(t, &log, &v);
  Frames(2);
  EXPECT_FALSE(task.IsCompleted());
  Frames(1);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsCanceled());
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill", "resumed at 1.000000"}));
}

TEST_F(TweenAwaitTest, EndsNormallyWhenTheTweenIsKilled) {
  struct Case {
    const char* name;
    void (*kill)(Tween&);
    // Where the value must stop: linear for 5 frames of 0.1 s out of 1 s gives 0.5, while
    // Kill(true) jumps to the end value first.
    float value;
  };
  const Case cases[] = {
      {"Kill()", [](Tween& t) { t.Kill(); }, 0.5f},
      {"Kill(true)", [](Tween& t) { t.Kill(true); }, 1},
      {"by id", [](Tween&) { Tweens::Kill("fade"); }, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    float v = 0;
    std::vector<std::string> log;
    Tween t = FloatTween(v, 1, 1).SetEase(Ease::Linear).SetId("fade");
    Task<void> task = Wait(t, &log, &v);
    Frames(5);
    c.kill(t);
    // Released inside the kill, before anything else runs.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_NEAR(v, c.value, 1e-5f);
  }
}

TEST_F(TweenAwaitTest, RestartingAnAnimationReleasesTheEarlierWaiter) {
  float v = 0;
  std::vector<std::string> log;
  Task<void> first = Wait(FloatTween(v, 1, 1).SetId("show"), &log, &v);
  Frames(2);
  // Has to come before the second tween is made, since both carry the same id and this kill goes
  // by id.
  Tweens::Kill("show");
  Task<void> second = Wait(FloatTween(v, 0, 1).SetId("show"), &log, &v);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  Frames(10);
  EXPECT_TRUE(second.IsCompleted());
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenAwaitTest, SequencesNestedPartsEndlessLoopsAndDeadHandles) {
  float a = 0, b = 0;
  std::vector<std::string> log;
  Tween part = FloatTween(a, 1, 0.2f);
  Sequence s = Sequence::Create();
  s.Append(part).Append(FloatTween(b, 1, 0.3f));
  Task<void> whole = Wait(s, &log, &b);
  // A part can be awaited on its own inside a sequence: it ends at 0.2 s, the whole at 0.2 + 0.3 =
  // 0.5 s.
  Task<void> first = Wait(part, &log, &a);
  Frames(2);
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_FALSE(whole.IsCompleted());
  Frames(3);
  EXPECT_TRUE(whole.IsCompleted());

  // An endless loop ends the wait only when killed.
  float c = 0;
  Tween endless = FloatTween(c, 1, 0.1f).SetLoops(-1, LoopType::Yoyo);
  Task<void> forever = Wait(endless, &log, &c);
  Frames(30);
  EXPECT_FALSE(forever.IsCompleted());
  endless.Kill();
  EXPECT_TRUE(forever.IsCompleted());

  // Nothing to wait for: a dead handle and a kept completed tween are done at once.
  EXPECT_TRUE(Tween().AwaitCompletion().IsCompleted());
  Tween kept = FloatTween(c, 2, 0.1f).SetAutoKill(false);
  Frames(1);
  EXPECT_TRUE(kept.AwaitCompletion().IsCompleted());
}

TEST_F(TweenAwaitTest, ADestroyedTargetReleasesTheWaiter) {
  GameObject* go = GameObject::Create("Target");
  Holder* h = go->AddComponent<Holder>();
  std::vector<std::string> log;
  float seen = 0;
  // The getter and setter use the raw component pointer, so SetTarget is needed to end the tween
  // along with its object.
  Tween t = Tween::To<float>([h] { return h->value; }, [h](float x) { h->value = x; }, 1, 1).SetTarget(h);
  Task<void> task = Wait(t, &log, &seen);
  Frames(2);
  Destroy(go);
  Frames(1);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsCanceled());
}

TEST(TweenAwaitWorldTest, AWaiterOfATornDownWorldIsNotResumed) {
  auto log = std::make_unique<std::vector<std::string>>();
  float v = 0;
  {
    World world;
    Tween t = Tween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1, 1);
    // The tween lasts 1 s and gets one step of 0.1 s, so this wait is still pending when the World
    // is destroyed.
    Wait(t, log.get(), &v).Forget();
    world.Step(0.1f);
  }
  EXPECT_TRUE(log->empty());
}
