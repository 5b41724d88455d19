/*
 * Checks how long a routine lives when it is tied to a component: what stops it, how soon it
 * unwinds and what others see of it. Looper supplies an endless routine with two counters, one for
 * resumed frames and one for unwinding. The tests stop it through the object's state,
 * StopAllRoutines or the Routine handle, then step the World to show that the ticks stand still
 * and the task reads as cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "tasks_test_util.h"

using namespace engine;
using tasks_test::Guard;
using tasks_test::kFrame;

namespace {

// A component running a looping routine whose guard writes into the component when the
// routine unwinds; under ASan that proves it unwinds before the component is freed.
class Looper : public Component {
 public:
  int ticks = 0;
  int unwound = 0;
  Routine routine;

  void Begin() {
    // The label lives in the closure, not in the coroutine frame, so the size check after each
    // resume relies on StartRoutine keeping the callable alive as long as the routine. Its 39
    // characters exceed the usual small-string buffer, so a read after the closure is freed
    // touches freed heap memory.
    routine = StartRoutine(this, [this, label = std::string("a label long enough to live on the heap")]() -> Task<void> {
      Guard guard(&unwound);
      // The loop has no exit of its own. The guard therefore counts only when the routine is torn
      // down from outside.
      for (;;) {
        co_await NextFrame();
        EXPECT_EQ(label.size(), 39u);
        ++ticks;
      }
    });
  }
};

}  // namespace

TEST(RoutinesTest, RoutineStopsWhenItsObjectIsDeactivatedOrDestroyed) {
  struct Case {
    const char* name;
    std::function<void(GameObject* parent, GameObject* object, Looper* looper)> stop;
  };
  const std::vector<Case> cases = {
      {"object deactivated", [](GameObject*, GameObject* o, Looper*) { o->SetActive(false); }},
      {"parent deactivated", [](GameObject* p, GameObject*, Looper*) { p->SetActive(false); }},
      {"object destroyed", [](GameObject*, GameObject* o, Looper*) { Destroy(o); }},
      {"component destroyed", [](GameObject*, GameObject*, Looper* l) { Destroy(l); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    auto* parent = GameObject::Create("Parent");
    auto* object = GameObject::Create("Child", parent->GetTransform());
    auto* looper = object->AddComponent<Looper>();
    looper->Begin();
    // Taken out before the stop, because the destroy rows free the looper together with its
    // `routine` member.
    Task<void> task = looper->routine.GetTask();
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(looper->ticks, 2);
    EXPECT_TRUE(looper->routine.IsRunning());

    // Tells the rows apart after the stop. If the component is gone, its counters must not be
    // read, and only the task's state is checked.
    Handle<Looper> alive(looper);
    c.stop(parent, object, looper);
    world.Step(kFrame);
    if (Looper* l = alive.Get()) {
      EXPECT_EQ(l->ticks, 2);
      EXPECT_EQ(l->unwound, 1);
      EXPECT_FALSE(l->routine.IsRunning());
      // Both are switched back on because the loop does not know which of them the row
      // deactivated.
      parent->SetActive(true);
      object->SetActive(true);
      world.Step(kFrame);
      EXPECT_EQ(l->ticks, 2);  // a stopped routine stays stopped
    }
    EXPECT_TRUE(task.IsCanceled());
  }
}

TEST(RoutinesTest, RoutineStopsWithinTheFrameItsObjectDies) {
  // Destroyed by another task in the middle of a frame: the routine unwinds before the
  // frame frees the component (its guard writes into it).
  World world;
  auto* object = GameObject::Create("Object");
  auto* looper = object->AddComponent<Looper>();
  looper->Begin();
  auto killer = [&]() -> Task<void> {
    // 30 ms is due in the second frame of a sixtieth of a second, so four steps leave room to
    // spare. After that the looper may be freed, and the check goes through the task taken
    // beforehand.
    co_await Delay(30);
    Destroy(object);
  };
  Task<void> k = killer();
  Task<void> routine = looper->routine.GetTask();
  for (int i = 0; i < 4; ++i) world.Step(kFrame);
  EXPECT_TRUE(routine.IsCanceled());

  // Deactivated by a task resumed just before it in the same frame: not resumed again.
  auto* second = GameObject::Create("Second");
  auto hider = [&]() -> Task<void> {
    co_await NextFrame();
    second->SetActive(false);
  };
  // Has to start before the looper does. Waits resume in the order they suspended, so the object
  // is inactive by the time the looper's turn comes in the same frame; the other way round,
  // `ticks` would be 1.
  Task<void> h = hider();
  auto* other = second->AddComponent<Looper>();
  other->Begin();
  world.Step(kFrame);
  EXPECT_EQ(other->ticks, 0);
  EXPECT_EQ(other->unwound, 1);
}

TEST(RoutinesTest, DisablingTheComponentAloneDoesNotStopIt) {
  World world;
  auto* looper = GameObject::Create("Object")->AddComponent<Looper>();
  looper->Begin();
  // Routines follow the active state of the object, not the enabled flag of the component.
  looper->SetEnabled(false);
  world.Step(kFrame);
  EXPECT_EQ(looper->ticks, 1);
  EXPECT_TRUE(looper->routine.IsRunning());
}

TEST(RoutinesTest, StopAllRoutinesStopsAtOnceByObjectOrComponent) {
  World world;
  auto* object = GameObject::Create("Page");
  auto* a = object->AddComponent<Looper>();
  auto* b = object->AddComponent<Looper>();
  auto* elsewhere = GameObject::Create("Other")->AddComponent<Looper>();
  // Two loopers share one object and the third sits on another, which separates the component form
  // of StopAllRoutines from the object form, and both from a stop that reaches too far.
  a->Begin();
  b->Begin();
  elsewhere->Begin();
  world.Step(kFrame);

  StopAllRoutines(a);
  EXPECT_EQ(a->unwound, 1);  // synchronously
  EXPECT_TRUE(b->routine.IsRunning());

  a->Begin();
  StopAllRoutines(object);
  // `a` was started again after its first stop, so its count reaches 2 while `b` unwinds for the
  // first time. No step has run in between.
  EXPECT_EQ(a->unwound, 2);
  EXPECT_EQ(b->unwound, 1);
  EXPECT_TRUE(elsewhere->routine.IsRunning());

  elsewhere->routine.Stop();
  EXPECT_EQ(elsewhere->unwound, 1);
  world.Step(kFrame);
  // Each looper ticked once, in the single step before the stops. The restarted `a` was stopped
  // before it saw a frame, so the sum stays 3 unless a stopped routine resumes.
  EXPECT_EQ(a->ticks + b->ticks + elsewhere->ticks, 3);
}

TEST(RoutinesTest, NestedTasksStopWithTheRoutineInnermostFirst) {
  World world;
  auto* page = GameObject::Create("GuidePage")->AddComponent<tasks_test::Owner>();
  std::vector<std::string> unwound;
  // Logs when it is destroyed, so the list shows the order in which the coroutines' locals go
  // away.
  struct Note {
    std::vector<std::string>* log;
    const char* name;
    ~Note() { log->push_back(name); }
  };
  TaskCompletionSource<void> shared;
  bool sharedWaiterDone = false;
  auto sharedWaiter = [&]() -> Task<void> {
    co_await shared.GetTask();
    sharedWaiterDone = true;
  };
  Task<void> outside = sharedWaiter();  // started outside the routine
  auto step = [&]() -> Task<void> {
    Note n{&unwound, "step"};
    co_await Delay(60000);
  };
  auto guide = [&]() -> Task<void> {
    Note n{&unwound, "guide"};
    co_await step();
  };
  Routine routine = StartRoutine(page, [&]() -> Task<void> {
    Note n{&unwound, "routine"};
    co_await outside;  // not started by the routine: keeps running when it stops
    co_await guide();
  });
  world.Step(kFrame);
  // Completing the source resumes its waiter inside the call, as the next check runs without a
  // step. The step after that lets the routine get past `outside` and into guide and step;
  // otherwise their notes would not exist when it is stopped.
  shared.TrySetResult();
  EXPECT_TRUE(sharedWaiterDone);
  world.Step(kFrame);

  StopAllRoutines(page->GetGameObject());
  EXPECT_EQ(unwound, (std::vector<std::string>{"step", "guide", "routine"}));
  EXPECT_TRUE(routine.GetTask().IsCanceled());

  // Stopping a routine that awaits a task it did not start leaves that task alone.
  TaskCompletionSource<void> gate;
  bool gateWaiterDone = false;
  auto gateWaiter = [&]() -> Task<void> {
    co_await gate.GetTask();
    gateWaiterDone = true;
  };
  // Started before the routine and outside it, so it does not belong to the routine that awaits
  // it.
  Task<void> foreign = gateWaiter();
  Routine second = StartRoutine(page, [&]() -> Task<void> { co_await foreign; });
  second.Stop();
  EXPECT_FALSE(second.IsRunning());
  gate.TrySetResult();
  EXPECT_TRUE(gateWaiterDone);
}

TEST(RoutinesTest, RoutineThatStopsItsOwnObjectRunsOnToItsNextSuspension) {
  World world;
  auto* object = GameObject::Create("Panel");
  auto* owner = object->AddComponent<tasks_test::Owner>();
  std::vector<std::string> steps;
  int unwound = 0;
  Routine routine = StartRoutine(owner, [&]() -> Task<void> {
    Guard guard(&unwound);
    co_await NextFrame();
    // Here the coroutine stops itself while it is executing, so it cannot be unwound on the spot
    // as a suspended one is. Control carries on to the next co_await, which does not return, and
    // "never" is not logged.
    object->SetActive(false);
    StopAllRoutines(object);
    steps.push_back("after deactivating");
    co_await NextFrame();
    steps.push_back("never");
  });
  world.Step(kFrame);
  EXPECT_EQ(steps, (std::vector<std::string>{"after deactivating"}));
  EXPECT_EQ(unwound, 1);  // gone by the end of that frame
  EXPECT_FALSE(routine.IsRunning());
}

TEST(RoutinesTest, StartingOnAnInactiveObjectDoesNothing) {
  World world;
  LogCapture capture;
  auto* object = GameObject::Create("Hidden");
  auto* owner = object->AddComponent<tasks_test::Owner>();
  object->SetActive(false);
  bool ran = false;
  // Given a callable, StartRoutine does not even invoke it on an inactive object, so `ran` stays
  // false.
  Routine routine = StartRoutine(owner, [&]() -> Task<void> {
    ran = true;
    co_return;
  });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_TRUE(capture.Contains("'Hidden' is not active", LogLevel::Warning));

  // A started task handed over on an inactive object is stopped at once.
  int unwound = 0;
  auto body = [&]() -> Task<void> {
    Guard guard(&unwound);
    co_await NextFrame();
  };
  // body() runs up to its first wait before StartRoutine is entered, so the guard already exists
  // and has to be unwound. That happens within the call; no step follows.
  Routine adopted = StartRoutine(owner, body());
  EXPECT_EQ(unwound, 1);
  EXPECT_FALSE(adopted.IsRunning());
  EXPECT_FALSE(Routine().IsRunning());
}

TEST(RoutinesTest, ErrorsAreLoggedAndAwaitersSeeTheStop) {
  World world;
  LogCapture capture;
  auto* owner = GameObject::Create("Object")->AddComponent<tasks_test::Owner>();
  // The returned handle is dropped, yet the routine still reaches its throw in the next frame. The
  // Routine object does not keep the routine alive, nor does losing it stop the routine.
  StartRoutine(owner, []() -> Task<void> {
    co_await NextFrame();
    throw std::runtime_error("routine broke");
  });
  world.Step(kFrame);
  EXPECT_TRUE(capture.Contains("Unhandled task error: routine broke", LogLevel::Error));

  Routine looping = StartRoutine(owner, []() -> Task<void> {
    for (;;) co_await NextFrame();
  });
  std::string outcome;
  auto awaiter = [&]() -> Task<void> {
    try {
      co_await looping.GetTask();
      outcome = "ended";
    } catch (const OperationCanceledException&) {
      outcome = "stopped";
    }
  };
  // Suspended on the routine's task before the stop. The awaiter is not stopped along with it but
  // gets OperationCanceledException at its co_await.
  Task<void> a = awaiter();
  looping.Stop();
  world.Step(kFrame);
  EXPECT_EQ(outcome, "stopped");
  // The one error is the throw from the first routine; stopping the second adds none.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}
