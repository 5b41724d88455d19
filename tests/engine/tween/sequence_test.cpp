#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "tests/engine/tween/tween_fixture.h"

using namespace engine;

namespace {

using SequenceTest = engine::tween_testing::TweenFixture;
using engine::tween_testing::Holder;

}  // namespace

TEST_F(SequenceTest, AppendJoinInsertCallbacksAndIntervals) {
  float a = 0, b = 0, c = 0, d = 0;
  std::vector<std::string> log;
  Sequence s = Sequence::Create();
  s.Append(Lin(a, 1, 0.4f))                                     // 0.0 - 0.4
      .Join(Lin(b, 1, 0.2f))                                    // 0.0 - 0.2, with a
      .AppendInterval(0.2f)                                     // pause to 0.6
      .AppendCallback([&] { log.push_back("after pause"); })    // 0.6
      .Append(Lin(c, 1, 0.2f))                                  // 0.6 - 0.8
      .Insert(0.1f, Lin(d, 1, 0.2f))                            // 0.1 - 0.3
      .InsertCallback(0.25f, [&] { log.push_back("at 0.25"); })
      .OnComplete([&] { log.push_back("complete"); });
  EXPECT_NEAR(s.Duration(), 0.8f, 1e-6f);

  Frames(1);  // 0.1
  EXPECT_NEAR(a, 0.25f, 1e-5f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  EXPECT_EQ(d, 0.0f);
  Frames(2);  // 0.3
  EXPECT_NEAR(a, 0.75f, 1e-5f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(d, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"at 0.25"});
  Frames(3);  // 0.6
  EXPECT_EQ(a, 1.0f);
  EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "after pause"}));
  Frames(1);  // 0.7
  EXPECT_NEAR(c, 0.5f, 1e-5f);
  Frames(1);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"at 0.25", "after pause", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachStepStartsWhereThePreviousEnded) {
  // Steps read their start value when the timeline reaches them, not when they are made.
  float v = 0;
  Sequence s = Sequence::Create();
  s.Append(Lin(v, 10, 0.2f)).Append(Lin(v, 0, 0.2f)).PrependInterval(0.1f);
  Frames(1);
  EXPECT_EQ(v, 0.0f);
  Frames(2);  // 0.3: done with the first step
  EXPECT_EQ(v, 10.0f);
  Frames(1);  // halfway down from 10
  EXPECT_NEAR(v, 5.0f, 1e-4f);
  Frames(1);
  EXPECT_EQ(v, 0.0f);
}

TEST_F(SequenceTest, YoyoAndRestartLoops) {
  // Yoyo plays back through the same steps; callbacks fire each way they are passed.
  float v = 0;
  int hits = 0;
  Sequence yoyo = Sequence::Create();
  yoyo.Append(Lin(v, 1, 0.5f)).Append(Lin(v, 3, 0.5f)).InsertCallback(0.75f, [&] { ++hits; });
  yoyo.SetLoops(3, LoopType::Yoyo);
  Frames(8);  // 0.8 into the first loop
  EXPECT_NEAR(v, 2.2f, 1e-4f);
  Frames(4);  // 1.2 = 0.8 back in the second loop
  EXPECT_NEAR(v, 2.2f, 1e-4f);
  Frames(4);  // 1.6 = 0.4
  EXPECT_NEAR(v, 0.8f, 1e-4f);
  EXPECT_EQ(hits, 2);
  Frames(14);
  EXPECT_EQ(v, 3.0f);
  EXPECT_EQ(hits, 3);
  EXPECT_FALSE(yoyo.IsActive());

  // Restart: each loop returns to the start values first, so a step with no length that
  // snaps back is undone and redone every pass (a looping finger gesture).
  float x = 0, scale = 1;
  int passes = 0;
  Sequence finger = Sequence::Create();
  finger.Append(Lin(scale, 0.8f, 0.2f))
      .Append(Lin(x, 5, 0.5f))
      .Append(Lin(x, 0, 0))
      .Append(Lin(scale, 1, 0))
      .AppendCallback([&] { ++passes; })
      .SetLoops(-1);
  Frames(6);  // 0.6
  EXPECT_EQ(scale, 0.8f);
  EXPECT_NEAR(x, 4.0f, 1e-4f);
  Frames(1);  // 0.7: end of the pass, snapped back
  EXPECT_EQ(x, 0.0f);
  EXPECT_EQ(scale, 1.0f);
  EXPECT_EQ(passes, 1);
  Frames(1);  // 0.1 into the second pass
  EXPECT_NEAR(scale, 0.9f, 1e-4f);
  EXPECT_EQ(x, 0.0f);
  Frames(13);  // three passes done
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(x, 0.0f);
  finger.Kill();
}

TEST_F(SequenceTest, KillWithAndWithoutComplete) {
  struct Case {
    bool complete;
    float a, b;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {false, 0.5f, 0, {"kill"}},
      {true, 1, 2, {"callback", "inner complete", "complete", "kill"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.complete);
    float a = 0, b = 0;
    std::vector<std::string> events;
    Sequence s = Sequence::Create();
    s.Append(Lin(a, 1, 0.2f))
        .AppendCallback([&] { events.push_back("callback"); })
        .Append(Lin(b, 2, 0.5f).OnComplete([&] { events.push_back("inner complete"); }))
        .SetId("seq")
        .OnComplete([&] { events.push_back("complete"); })
        .OnKill([&] { events.push_back("kill"); });
    Frames(1);
    EXPECT_EQ(Tweens::Kill("seq", c.complete), 1);
    Frames(2);
    EXPECT_NEAR(a, c.a, 1e-5f);
    EXPECT_EQ(b, c.b);
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(SequenceTest, NestedSequencesAndDelays) {
  float a = 0, b = 0, c = 0;
  Sequence inner = Sequence::Create();
  inner.Append(Lin(a, 1, 0.2f));
  Sequence outer = Sequence::Create();
  outer.Append(inner);
  inner.Append(Lin(b, 1, 0.2f));  // grown after joining: the outer timeline makes room
  outer.Append(Lin(c, 1, 0.2f).SetDelay(0.1f));  // the delay shifts it on the timeline
  EXPECT_NEAR(outer.Duration(), 0.7f, 1e-6f);
  Frames(3);
  EXPECT_EQ(a, 1.0f);
  EXPECT_NEAR(b, 0.5f, 1e-5f);
  Frames(2);  // 0.5: inside the delay
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(c, 0.0f);
  Frames(1);
  EXPECT_NEAR(c, 0.5f, 1e-5f);
  Frames(1);
  EXPECT_EQ(c, 1.0f);
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, RefusesTweensThatCannotJoin) {
  LogCapture logs;
  float v = 0;
  Tween running = Lin(v, 1, 1);
  Frames(1);
  Sequence s = Sequence::Create();
  s.Append(running);
  EXPECT_TRUE(logs.Contains("already started", LogLevel::Warning));
  EXPECT_EQ(s.Duration(), 0.0f);
  s.Append(s);
  EXPECT_TRUE(logs.Contains("itself", LogLevel::Warning));
  Tween other = Lin(v, 1, 0.3f).SetLoops(-1);
  s.Append(other);
  Sequence second = Sequence::Create();
  second.Append(other);
  EXPECT_TRUE(logs.Contains("already in a sequence", LogLevel::Warning));
  EXPECT_NEAR(s.Duration(), 0.3f, 1e-6f);  // an endless loop plays once inside
  // Id lookups see the sequence, not the tweens inside it.
  other.Kill();
  EXPECT_TRUE(other.IsActive());
}

TEST_F(SequenceTest, ATweenWhoseTargetDiesIsSkippedAndTheRestPlays) {
  GameObject* go = GameObject::Create("Fly");
  Holder* h = go->AddComponent<Holder>();
  float other = 0;
  bool done = false;
  Sequence s = Sequence::Create();
  s.Append(Tween::To<float>([h] { return h->value; }, [h](float v) { h->value = v; }, 1, 0.5f).SetTarget(h))
      .Join(Lin(other, 1, 0.5f))
      .OnComplete([&] { done = true; });
  Frames(2);
  Destroy(go);
  Frames(4);
  EXPECT_TRUE(done);
  EXPECT_EQ(other, 1.0f);

  // A sequence bound to a target dies with it, quietly.
  GameObject* go2 = GameObject::Create("Owner");
  int calls = 0;
  float w = 0;
  Sequence owned = Sequence::Create();
  owned.Append(Lin(w, 1, 1)).AppendCallback([&] { ++calls; }).SetTarget(go2).OnKill([&] { ++calls; });
  Frames(1);
  Destroy(go2);
  Frames(15);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(owned.IsActive());
}

TEST_F(SequenceTest, EasedTimelineAndGrowingWhilePlaying) {
  float v = 0;
  Sequence s = Sequence::Create();
  s.Append(Lin(v, 1, 1)).SetEase(Ease::InQuad);
  Frames(5);
  EXPECT_NEAR(v, 0.25f, 1e-4f);
  // A pause appended while it plays still counts, and so does a loop setting.
  float w = 0;
  s.AppendInterval(0.5f).Append(Lin(w, 1, 0.5f));
  EXPECT_NEAR(s.Duration(), 2.0f, 1e-6f);
  s.SetEase(Ease::Linear);
  Frames(15);
  EXPECT_EQ(w, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, KillingASequenceInTheFrameItWasMadeFreesItsStepsSafely) {
  // Steps made after their sequence stand after it in the live list; sweeping must not
  // touch them once the sequence has freed them (ASan catches it).
  float v = 0, w = 0;
  for (int i = 0; i < 3; ++i) {
    Sequence s = Sequence::Create();
    s.Append(Lin(v, 1, 0.5f)).Append(Lin(w, 1, 0.5f));
    s.Kill();
  }
  Frames(2);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}
