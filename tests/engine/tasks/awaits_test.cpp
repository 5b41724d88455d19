/*
 * Pins down the frame, and the point within it, at which a suspended coroutine resumes. A test
 * body starts a coroutine, which runs at once up to its first unfinished wait, then steps a World
 * by hand and compares frame counts or a log of events. The World has to exist before a wait is
 * awaited, or the task faults. FrameProbe and the tests that use it share the log through gEvents.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "tasks_test_util.h"

using namespace engine;
using tasks_test::FramesUntil;
using tasks_test::kFrame;

namespace {

using WaitFactory = std::function<internal::WaitAwait()>;

// The factory is taken by value so that the coroutine frame owns a copy; callers pass lambdas that
// become temporary std::function objects. `done` is only a pointer and must outlive the task. It
// stays false if the wait throws.
Task<void> AwaitAndMark(WaitFactory wait, bool* done) {
  co_await wait();
  *done = true;
}

// Points at a vector local to the running test. FrameProbe writes through it without a null check,
// so set it before stepping a world that holds a probe, and clear it before the vector goes away.
std::vector<std::string>* gEvents = nullptr;

// Notes its callbacks, and starts `onFirstUpdate` from inside its first Update.
class FrameProbe : public Component {
 public:
  std::function<void()> onFirstUpdate;

 protected:
  void Update() override {
    gEvents->push_back("update " + std::to_string(Time::FrameCount()));
    // The exchange empties the member before the callback runs, so later Updates find nothing to
    // start. The log entry above comes first, which puts "update N" ahead of whatever the callback
    // logs.
    if (onFirstUpdate) std::exchange(onFirstUpdate, nullptr)();
  }
  void LateUpdate() override { gEvents->push_back("late " + std::to_string(Time::FrameCount())); }
};

}  // namespace

TEST(AwaitsTest, DelayCountsScaledOrRealTime) {
  struct Case {
    int milliseconds;
    DelayKind kind;
    float timeScale;
    int frames;  // -1: not within two seconds
  };
  // A frame is a sixtieth of a second, as the 1000 ms row shows, so 100 ms takes six. Time scale 2
  // cuts that to three for Scaled only, and scale 0 holds a Scaled wait for good. Zero and
  // negative delays still cost one frame, even at scale 0.
  const std::vector<Case> cases = {
      {100, DelayKind::Scaled, 1, 6},   {100, DelayKind::Unscaled, 1, 6},  {100, DelayKind::Scaled, 0, -1},
      {100, DelayKind::Unscaled, 0, 6}, {100, DelayKind::Scaled, 2, 3},    {100, DelayKind::Unscaled, 2, 6},
      {1000, DelayKind::Scaled, 1, 60}, {0, DelayKind::Scaled, 0, 1},      {-5, DelayKind::Unscaled, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.milliseconds) + (c.kind == DelayKind::Scaled ? " scaled x" : " unscaled x") +
                 std::to_string(c.timeScale));
    World world;
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    Task<void> task = AwaitAndMark([&] { return Delay(c.milliseconds, c.kind); }, &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(FramesUntil(world, [&] { return done; }), c.frames);
  }
}

TEST(AwaitsTest, EveryWaitYieldsAtLeastOneFrame) {
  const std::vector<std::pair<const char*, WaitFactory>> waits = {
      {"Delay(0)", [] { return Delay(0); }},
      {"NextFrame", [] { return NextFrame(); }},
      {"WaitUntil(true)", [] { return WaitUntil([] { return true; }); }},
      {"WaitWhile(false)", [] { return WaitWhile([] { return false; }); }},
  };
  for (const auto& [name, wait] : waits) {
    SCOPED_TRACE(name);
    World world;
    bool done = false;
    Task<void> task = AwaitAndMark(wait, &done);
    EXPECT_FALSE(done);
    EXPECT_EQ(FramesUntil(world, [&] { return done; }), 1);

    // Suspended inside a component's Update, before the frame's Update hooks: still the next frame.
    std::vector<std::string> events;
    gEvents = &events;
    bool inner = false;
    Task<void> fromUpdate;
    // A coroutine lambda reads its captures through the closure object, not from its own frame.
    // The closure therefore needs a name and must live until the coroutine has finished; invoking
    // a temporary here would leave the captures dangling after the first suspension.
    auto resumeBody = [&]() -> Task<void> {
      co_await wait();
      events.push_back("resumed " + std::to_string(Time::FrameCount()));
      inner = true;
    };
    auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
    probe->onFirstUpdate = [&] { fromUpdate = resumeBody(); };
    // This world has already run a frame for the check above, so the expected numbers are counted
    // from the current frame rather than from 1.
    long long first = Time::FrameCount() + 1;
    FramesUntil(world, [&] { return inner; });
    // The wait begins during Update of frame `first`, yet nothing resumes in that frame. In the
    // next one "resumed" falls between the Update and LateUpdate entries, which fixes where due
    // waits are drained.
    EXPECT_EQ(events, (std::vector<std::string>{"update " + std::to_string(first), "late " + std::to_string(first),
                                                "update " + std::to_string(first + 1),
                                                "resumed " + std::to_string(first + 1),
                                                "late " + std::to_string(first + 1)}));
    gEvents = nullptr;
  }
}

TEST(AwaitsTest, ConditionsAreCheckedOncePerFrame) {
  World world;
  int checks = 0;
  bool open = false;
  bool passed = false;
  auto body = [&]() -> Task<void> {
    co_await WaitUntil([&] {
      ++checks;
      return open;
    });
    passed = true;
  };
  Task<void> task = body();
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  // Three steps give exactly three checks, so the co_await does not evaluate the condition itself;
  // an extra check on suspending would make this 4.
  EXPECT_EQ(checks, 3);
  EXPECT_FALSE(passed);
  open = true;
  world.Step(kFrame);
  EXPECT_TRUE(passed);
  EXPECT_EQ(checks, 4);

  // An exception from the condition reaches the awaiting coroutine.
  auto throwing = []() -> Task<void> { co_await WaitWhile([]() -> bool { throw std::runtime_error("bad check"); }); };
  Task<void> failed = throwing();
  world.Step(kFrame);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.GetResult(), std::runtime_error);
}

TEST(AwaitsTest, EndOfFrameResumesLateInTheSameFrame) {
  World world;
  std::vector<std::string> events;
  gEvents = &events;
  auto* probe = GameObject::Create("Probe")->AddComponent<FrameProbe>();
  Task<void> task;
  auto body = [&]() -> Task<void> {
    co_await EndOfFrame();
    events.push_back("eof " + std::to_string(Time::FrameCount()));
    co_await EndOfFrame();  // awaited during the end of the frame: the next frame's
    events.push_back("eof " + std::to_string(Time::FrameCount()));
  };
  // Started from Update, the first wait begins inside frame 1 and can still end there, after
  // LateUpdate. Started before the step, it would not show that.
  probe->onFirstUpdate = [&] { task = body(); };
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_EQ(events, (std::vector<std::string>{"update 1", "late 1", "eof 1", "update 2", "late 2", "eof 2"}));
  EXPECT_TRUE(task.IsCompleted());
  gEvents = nullptr;
}

TEST(AwaitsTest, DueWaitsResumeInSuspensionOrderOncePerFrame) {
  World world;
  std::vector<std::string> order;
  // Both parameters are by value because five of these coroutines are suspended at once, and each
  // needs its own name and factory in its frame.
  auto looper = [&](std::string name, WaitFactory wait) -> Task<void> {
    for (int i = 0; i < 2; ++i) {
      co_await wait();
      order.push_back(name);  // suspends again inside the same drain: waits a frame
    }
  };
  auto always = [] { return true; };
  std::vector<Task<void>> tasks;
  // The kinds are interleaved on purpose. One order spans them all; if waits were grouped by kind,
  // the two NextFrame loops would log "a", "d" before "b".
  tasks.push_back(looper("a", [] { return NextFrame(); }));
  tasks.push_back(looper("b", [] { return Delay(0); }));
  tasks.push_back(looper("c", [&] { return WaitUntil(always); }));
  tasks.push_back(looper("d", [] { return NextFrame(); }));
  tasks.push_back(looper("e", [] { return Delay(0, DelayKind::Unscaled); }));
  world.Step(kFrame);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  world.Step(kFrame);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "e", "a", "b", "c", "d", "e"}));

  // A task resumed earlier in the drain can wake one that comes later in the same frame.
  bool flag = false;
  std::vector<std::string> chain;
  auto setter = [&]() -> Task<void> {
    co_await NextFrame();
    flag = true;
    chain.push_back("set " + std::to_string(Time::FrameCount()));
  };
  auto watcher = [&]() -> Task<void> {
    co_await WaitUntil([&] { return flag; });
    chain.push_back("seen " + std::to_string(Time::FrameCount()));
  };
  // The setter has to suspend first. Two frames have run, so in frame 3 it sets the flag before
  // the watcher's condition is checked. Started the other way round, the watcher would see false
  // and pass only in frame 4.
  Task<void> s = setter();
  Task<void> w = watcher();
  world.Step(kFrame);
  EXPECT_EQ(chain, (std::vector<std::string>{"set 3", "seen 3"}));
}

TEST(AwaitsTest, WhenAllWaitsForEveryTaskThenReportsTheFirstFault) {
  World world;
  auto after = [](int frames, const char* fault) -> Task<void> {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    if (fault) throw std::runtime_error(fault);
  };
  std::string caught;
  auto body = [&]() -> Task<void> {
    try {
      // The fourth task faults in frame 1 and the second in frame 2, but the third needs three
      // frames. The combined task therefore stays pending through two steps and rethrows only
      // after the third.
      co_await WhenAll(after(1, nullptr), after(2, "second"), after(3, nullptr), after(1, "first to fail"));
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
  };
  Task<void> task = body();
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_FALSE(task.IsCompleted());
  world.Step(kFrame);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(caught, "second");  // list order, not time order

  // These lambdas are invoked as temporaries, and the first is still suspended once its closure is
  // gone. That works because they capture nothing; a capture added here would dangle. Results
  // follow list order, although the second task finishes first.
  Task<std::vector<int>> values = WhenAll(std::vector<Task<int>>{
      []() -> Task<int> {
        co_await NextFrame();
        co_return 1;
      }(),
      []() -> Task<int> { co_return 2; }()});
  world.Step(kFrame);
  EXPECT_EQ(values.GetResult(), (std::vector<int>{1, 2}));

  // With nothing to wait for, the result is complete on return, without a step.
  EXPECT_TRUE(WhenAll(std::vector<Task<void>>{}).IsCompleted());

  CancellationTokenSource source;
  // One child is cancelled and the other ends normally. That is enough to make the combined task
  // cancelled.
  Task<void> mixed = WhenAll({Delay(10, source.Token()), NextFrame()});
  source.Cancel();
  world.Step(kFrame);
  EXPECT_TRUE(mixed.IsCanceled());
}

TEST(AwaitsTest, WaitsWithoutAWorldThrow) {
  auto body = []() -> Task<void> { co_await NextFrame(); };
  // The call itself does not throw. The exception raised at the co_await is stored in the task,
  // and GetResult rethrows it.
  Task<void> task = body();
  EXPECT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.GetResult(), std::logic_error);
}
