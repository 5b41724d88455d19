/*
 * Steps an engine world by fixed amounts and checks what timers do with that time: their state,
 * their count and the events they raise. Most tests take a timer from TimerSystem, which advances
 * it inside world.Step; a timer that is not registered moves only when the test calls Update on
 * it. A Recorder attached to the timer logs events in the order they come, so both sequence and
 * number can be compared. The fixture's world lives for one test, and the system instance goes
 * with it, so no timer name carries over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/foundation/default_timer.h"
#include "game/foundation/timer_system.h"

using Fennix::Timer::DefaultTimer;
using Fennix::Timer::ITimer;
using Fennix::Timer::TimerEvent;
using Fennix::Timer::TimerListener;
using Fennix::Timer::TimerState;
using Fennix::Timer::TimerSystem;

namespace {

// Records every event a timer raises, with the time it carried.
struct Recorder {
  std::vector<std::pair<TimerEvent, float>> events;
  // The listener keeps a pointer to this Recorder, so the Recorder must stay alive and in place
  // for as long as the timer may raise events. The callback receives only the timer and a time,
  // which is why the event is captured here.
  TimerListener ListenerFor(TimerEvent e) {
    return TimerListener([this, e](ITimer&, float t) { events.emplace_back(e, t); });
  }
  // Adds a separate listener for each event, so that an entry in the log knows which event caused
  // it.
  void Attach(DefaultTimer& timer) {
    for (TimerEvent e : {TimerEvent::Init, TimerEvent::Start, TimerEvent::Pause, TimerEvent::Resume, TimerEvent::Tick,
                         TimerEvent::Finish})
      timer.AddListener(ListenerFor(e), e);
  }
  int Count(TimerEvent e) const {
    int n = 0;
    for (auto& [event, t] : events) n += event == e;
    return n;
  }
};

class TimerTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one begins with a new world and without a
  // TimerSystem. The singleton test relies on that.
  engine::World world;
};

// Adds no behaviour of its own. It gives the registry test a type that a plain DefaultTimer cannot
// be cast to.
class LevelLikeTimer : public DefaultTimer {
 public:
  LevelLikeTimer() : DefaultTimer(-1, 0.33f) {}
};

}  // namespace

TEST_F(TimerTest, TicksSnapToTheIntervalGridAndFinishAtTheLimit) {
  auto timer = TimerSystem::GetTimer<DefaultTimer>("grid");
  timer->SetTimeLimit(10);
  Recorder rec;
  rec.Attach(*timer);
  timer->Start(true);

  // Frames of 1/8 s are exact in binary, so the grid is checked without rounding noise.
  struct Expect {
    int frame;
    float time;
    float lastTick;
  };
  std::vector<Expect> ticks;
  // Ends when the timer leaves Running. The frame check at the bottom stops the test if the limit
  // is never reached.
  for (int frame = 1; timer->State() == TimerState::Running; ++frame) {
    int before = rec.Count(TimerEvent::Tick);
    world.Step(0.125f);
    // The tick is found by comparing counts around the step, so LastTickTime is read after the
    // whole frame has been handled.
    if (rec.Count(TimerEvent::Tick) > before) ticks.push_back({frame, timer->Time(), timer->LastTickTime()});
    ASSERT_LT(frame, 1000);
  }
  // An assertion rather than an expectation, because the first three entries are indexed below.
  ASSERT_GE(ticks.size(), 3u);
  EXPECT_EQ(ticks[0].frame, 3);  // 0.375 is the first frame at or after 0.33
  // The last tick time is the grid point, not the frame's time of 0.375. Otherwise each late frame
  // would push the later ticks back.
  EXPECT_NEAR(ticks[0].lastTick, 0.33f, 1e-5);
  EXPECT_EQ(ticks[1].frame, 6);  // 0.75: 0.42 since 0.33
  EXPECT_NEAR(ticks[1].lastTick, 0.66f, 1e-5);
  // The third tick is due at 0.66 + 0.33 = 0.99 and is raised by the frame at 1.0.
  EXPECT_NEAR(ticks[2].lastTick, 0.99f, 1e-5);
  EXPECT_EQ(timer->State(), TimerState::Finished);
  EXPECT_FLOAT_EQ(timer->Time(), 10.0f);  // the 80th frame reaches the limit exactly
  EXPECT_EQ(rec.Count(TimerEvent::Finish), 1);
  // A finished timer no longer counts.
  world.Step(1);
  EXPECT_FLOAT_EQ(timer->Time(), 10.0f);
}

TEST_F(TimerTest, AFrameThatTicksAndFinishesTicksFirst) {
  auto timer = TimerSystem::GetTimer<DefaultTimer>("both");
  timer->SetTimeLimit(1);
  timer->SetTickInterval(0.25f);
  Recorder rec;
  rec.Attach(*timer);
  timer->Start(true);
  // Both frames end on a multiple of 0.25, and the second also lands exactly on the limit of 1, so
  // its tick and its finish fall due together.
  world.Step(0.5f);
  world.Step(0.5f);
  // The four are Start, the tick at 0.5, then the tick and the finish of the second frame.
  ASSERT_EQ(rec.events.size(), 4u);
  EXPECT_EQ(rec.events[2], std::make_pair(TimerEvent::Tick, 1.0f));
  EXPECT_EQ(rec.events[3], std::make_pair(TimerEvent::Finish, 1.0f));
}

TEST_F(TimerTest, OneLongFrameRaisesOneTick) {
  auto timer = TimerSystem::GetTimer<DefaultTimer>("long");
  Recorder rec;
  rec.Attach(*timer);
  timer->Start(true);
  world.Step(1.0f);
  // The frame passes 0.33, 0.66 and 0.99 but raises a single Tick. The last tick time still moves
  // to the latest point passed, so the skipped ones are not made up for later.
  EXPECT_EQ(rec.Count(TimerEvent::Tick), 1);
  EXPECT_NEAR(timer->LastTickTime(), 0.99f, 1e-5);
}

TEST_F(TimerTest, ZeroIntervalTicksEveryFrame) {
  auto timer = TimerSystem::GetTimer<DefaultTimer>("combo");
  timer->SetTickInterval(0);
  Recorder rec;
  rec.Attach(*timer);
  timer->Start(true);
  for (int i = 0; i < 5; ++i) world.Step(0.01f);
  EXPECT_EQ(rec.Count(TimerEvent::Tick), 5);
  // With no interval there is no grid to snap to, so the last tick is the frame's own time.
  EXPECT_FLOAT_EQ(timer->LastTickTime(), timer->Time());
}

TEST_F(TimerTest, LimitsOfZeroOrLessNeverFinish) {
  for (float limit : {0.0f, -1.0f, -5.0f}) {
    // This timer is not registered. world.Step only supplies the frame's time, and the Update call
    // below makes the timer take it: 100 frames of 1 s give 100.
    DefaultTimer timer(limit, 0.33f);
    Recorder rec;
    rec.Attach(timer);
    timer.Start(true);
    for (int i = 0; i < 100; ++i) {
      world.Step(1.0f);
      timer.Update();
    }
    EXPECT_EQ(timer.State(), TimerState::Running) << limit;
    EXPECT_EQ(rec.Count(TimerEvent::Finish), 0) << limit;
    EXPECT_NEAR(timer.Time(), 100.0f, 1e-3) << limit;
  }
}

TEST_F(TimerTest, StateChangesAndTheEventsTheyRaise) {
  // One row per call under test: setUp brings the timer to its starting point, act makes the call,
  // and the last three fields are the state, the time and the one event expected from it.
  struct Case {
    const char* what;
    std::function<void(DefaultTimer&)> setUp;
    std::function<void(DefaultTimer&)> act;
    TimerState state;
    float time;
    TimerEvent raised;
  } cases[] = {
      {"pause in the initial state keeps the state but still raises Pause", [](DefaultTimer&) {},
       [](DefaultTimer& t) { t.Pause(); }, TimerState::InitialState, 0, TimerEvent::Pause},
      {"resume of a running timer raises Resume and changes nothing", [](DefaultTimer& t) { t.Start(true); },
       [](DefaultTimer& t) { t.Resume(); }, TimerState::Running, 0, TimerEvent::Resume},
      {"force pause works before the clock ever started", [](DefaultTimer&) {},
       [](DefaultTimer& t) { t.ForcePause(); }, TimerState::Paused, 0, TimerEvent::Pause},
      {"Start(false) on a paused timer goes on from its time",
       [](DefaultTimer& t) {
         // Setting the time before Start(false) is what makes the row meaningful: a start that
         // reset the clock would give 0 instead of 4.
         t.SetTime(4);
         t.Start(false);
         t.Pause();
       },
       [](DefaultTimer& t) { t.Start(false); }, TimerState::Running, 4, TimerEvent::Start},
      {"Start(true) on a paused timer starts from 0",
       [](DefaultTimer& t) {
         t.SetTime(4);
         t.Start(false);
         t.Pause();
       },
       [](DefaultTimer& t) { t.Start(true); }, TimerState::Running, 0, TimerEvent::Start},
      {"Start restarts a finished timer",
       [](DefaultTimer& t) {
         t.SetTimeLimit(1);
         t.Start(true);
         t.SetTime(1);
       },
       [](DefaultTimer& t) { t.Start(true); }, TimerState::Running, 0, TimerEvent::Start},
      {"Init returns to the initial state at the given time", [](DefaultTimer& t) { t.Start(true); },
       [](DefaultTimer& t) { t.Init(2.5f); }, TimerState::InitialState, 2.5f, TimerEvent::Init},
  };
  for (auto& c : cases) {
    DefaultTimer timer;
    c.setUp(timer);
    // Attached after setUp, so the events raised while preparing the timer are not counted.
    Recorder rec;
    rec.Attach(timer);
    c.act(timer);
    EXPECT_EQ(timer.State(), c.state) << c.what;
    EXPECT_FLOAT_EQ(timer.Time(), c.time) << c.what;
    // Exactly one event: a restart, for example, raises Start alone, without an Init before it.
    ASSERT_EQ(rec.events.size(), 1u) << c.what;
    EXPECT_EQ(rec.events[0].first, c.raised) << c.what;
    // The event carries the time after the change. Start(true) on a timer paused at 4 reports 0.
    EXPECT_FLOAT_EQ(rec.events[0].second, c.time) << c.what;
  }
}

TEST_F(TimerTest, PausedTimerDoesNotCountAndResumesWhereItStopped) {
  auto timer = TimerSystem::GetTimer<DefaultTimer>("pause");
  timer->Start(true);
  world.Step(0.5f);
  timer->Pause();
  // Had these 3 s been counted or caught up on resume, the last check would read 3.75 instead of
  // 0.75.
  world.Step(3);
  EXPECT_FLOAT_EQ(timer->Time(), 0.5f);
  timer->Resume();
  world.Step(0.25f);
  EXPECT_FLOAT_EQ(timer->Time(), 0.75f);
}

TEST_F(TimerTest, TimersCountScaledGameTime) {
  auto timer = TimerSystem::GetTimer<DefaultTimer>("scaled");
  timer->Start(true);
  // The scale is set by a static call and not on this world, so it is put back to 1 right after
  // the step.
  engine::Time::SetTimeScale(10);
  world.Step(0.5f);
  engine::Time::SetTimeScale(1);
  EXPECT_FLOAT_EQ(timer->Time(), 5.0f);
}

TEST_F(TimerTest, ListenersCanBeRemovedByTheHandleThatAddedThem) {
  DefaultTimer timer;
  int calls = 0;
  TimerListener listener([&](ITimer&, float) { ++calls; });
  // One handle may sit in several event lists at once, and it can be taken out of some of them
  // while staying in others.
  timer.AddListener(listener, {TimerEvent::Start, TimerEvent::Pause}).AddListener(listener, TimerEvent::Resume);
  timer.Start(true);
  timer.Pause();
  timer.Resume();
  EXPECT_EQ(calls, 3);
  timer.RemoveListener(listener, {TimerEvent::Start, TimerEvent::Resume});
  timer.Start(true);
  timer.Pause();
  timer.Resume();
  EXPECT_EQ(calls, 4);  // only Pause is left
  // A listener that removes everything while a list is dispatched stops the rest of it.
  TimerListener clearer([&](ITimer& t, float) { static_cast<DefaultTimer&>(t).RemoveAllListeners(); });
  DefaultTimer other;
  int after = 0;
  // The order matters: clearer is added first and runs first, so the counting listener is gone
  // before its turn in the first tick.
  other.AddListener(clearer, TimerEvent::Tick).AddListener(TimerListener([&](ITimer&, float) { ++after; }), TimerEvent::Tick);
  other.ForceTick();
  other.ForceTick();
  EXPECT_EQ(after, 0);
}

TEST_F(TimerTest, SystemRegistersByNameAndRefusesDuplicates) {
  engine::LogCapture logs;
  auto first = std::make_shared<DefaultTimer>();
  auto second = std::make_shared<DefaultTimer>();
  TimerSystem::RegisterTimer(first, "LevelTimer");
  // The refused timer only causes a warning; the name keeps the timer it already had.
  TimerSystem::RegisterTimer(second, "LevelTimer");
  EXPECT_TRUE(logs.Contains("LevelTimer already exists", engine::LogLevel::Warning));
  EXPECT_EQ(TimerSystem::GetTimer<DefaultTimer>("LevelTimer"), first);
  // A subclass asked for under a name holding a plain timer is a cast error.
  EXPECT_THROW(TimerSystem::GetTimer<LevelLikeTimer>("LevelTimer"), std::bad_cast);
  // Asking creates on first use, then gives the same one.
  auto made = TimerSystem::GetTimer<LevelLikeTimer>("Other");
  EXPECT_EQ(TimerSystem::GetTimer<LevelLikeTimer>("Other"), made);
  EXPECT_EQ(TimerSystem::GetTimer<DefaultTimer>("Other"), made);  // a base view is fine
  TimerSystem::UnregisterTimer("LevelTimer");
  TimerSystem::UnregisterTimer("never registered");
  EXPECT_FALSE(TimerSystem::HasTimer("LevelTimer"));
  // The test still holds the timer, so it can be started, but nothing advances it after it was
  // unregistered.
  first->Start(true);
  world.Step(1);
  EXPECT_FLOAT_EQ(first->Time(), 0);  // no longer driven
}

TEST_F(TimerTest, UnregisteringInsideAFinishHandlerIsSafe) {
  // The finish listener drops the timer (and with it the system's last reference) and
  // the next timer in the list too; neither may be touched again.
  auto doomed = std::make_shared<DefaultTimer>(0.5f, 0.33f);
  auto next = std::make_shared<DefaultTimer>();
  TimerSystem::RegisterTimer(doomed, "doomed");
  TimerSystem::RegisterTimer(next, "next");
  int finishes = 0;
  doomed->AddListener(TimerListener([&](ITimer&, float) {
                        ++finishes;
                        TimerSystem::UnregisterTimer("doomed");
                        TimerSystem::UnregisterTimer("next");
                      }),
                      TimerEvent::Finish);
  doomed->Start(true);
  next->Start(true);
  // A weak pointer lets the test see the timer's destruction without delaying it.
  std::weak_ptr<DefaultTimer> watch = doomed;
  // Leaves the system with the only lasting reference, so unregistering inside the handler gives
  // up the timer whose event is being dispatched.
  doomed.reset();
  world.Step(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(watch.expired());
  EXPECT_FLOAT_EQ(next->Time(), 0);  // unregistered before its turn in that frame
  world.Step(1);
  EXPECT_FLOAT_EQ(next->Time(), 0);
}

TEST_F(TimerTest, SingletonIsCreatedOnceAndASecondOneDestroysItself) {
  // Asking IsNull must not create the system; only I() does.
  EXPECT_TRUE(TimerSystem::IsNull());
  TimerSystem* first = TimerSystem::I();
  EXPECT_EQ(TimerSystem::I(), first);
  EXPECT_FALSE(TimerSystem::IsNull());
  int named = 0;
  for (auto& root : world.Roots())
    if (root->IsAlive() && root->GetName() == "TimerSystem") ++named;
  EXPECT_EQ(named, 1);
  EXPECT_TRUE(first->GetGameObject()->IsDontDestroyOnLoad());

  engine::GameObject* intruder = engine::GameObject::Create("Intruder");
  // The second component destroys its whole object while it is being added, and the first stays
  // the instance.
  intruder->AddComponent<TimerSystem>();
  EXPECT_FALSE(intruder->IsAlive());
  EXPECT_EQ(TimerSystem::I(), first);

  engine::Destroy(first->GetGameObject());
  EXPECT_TRUE(TimerSystem::IsNull());
  EXPECT_NE(TimerSystem::I(), nullptr);  // made again on the next use
}

// Uses no fixture, because the world has to end in the middle of the test.
TEST(TimerSystemWorlds, AWorldTornDownLeavesNoInstance) {
  {
    engine::World world;
    TimerSystem::GetTimer<DefaultTimer>("x");
    EXPECT_FALSE(TimerSystem::IsNull());
  }
  EXPECT_TRUE(TimerSystem::IsNull());
  // A new world starts with an empty registry, so the name used in the old one is unknown here.
  engine::World world;
  EXPECT_FALSE(TimerSystem::HasTimer("x"));
}
