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

// Its routine's guard writes into the component: under ASan this shows the routine
// unwinds before the world frees the component.
class Ticker : public Component {
 public:
  int unwound = 0;
  int* total = nullptr;
  void Begin() {
    StartRoutine(this, [this]() -> Task<void> {
      struct Back {
        Ticker* t;
        ~Back() {
          ++t->unwound;
          ++*t->total;
        }
      } back{this};
      for (;;) co_await Delay(1000);
    });
  }
};

}  // namespace

TEST(TeardownTest, DestroyingTheWorldDestroysSuspendedFramesWithoutResumingThem) {
  LogCapture capture;
  int unwound = 0;
  int resumed = 0;
  TaskCompletionSource<void> never;
  std::vector<Task<void>> tasks;
  auto waitOn = [&](std::function<internal::WaitAwait()> wait) -> Task<void> {
    Guard guard(&unwound);
    co_await wait();
    ++resumed;
  };
  auto inner = [&]() -> Task<void> {
    Guard guard(&unwound);
    co_await Delay(60000);
    ++resumed;
  };
  auto outer = [&]() -> Task<void> {
    Guard guard(&unwound);
    co_await inner();
    ++resumed;
  };
  auto onSource = [&]() -> Task<void> {
    Guard guard(&unwound);
    co_await never.GetTask();
    ++resumed;
  };
  // Several worlds in a row, likely at one address: each starts with a fresh scheduler.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    unwound = 0;
    resumed = 0;
    tasks.clear();
    auto world = std::make_unique<World>();
    world->Step(kFrame);
    tasks.push_back(waitOn([] { return Delay(60000); }));
    tasks.push_back(waitOn([] { return WaitUntil([] { return false; }); }));
    tasks.push_back(waitOn([] { return EndOfFrame(); }));
    tasks.push_back(outer());
    tasks.push_back(onSource());
    waitOn([] { return Delay(60000, DelayKind::Unscaled); }).Forget();
    auto* parent = GameObject::Create("Parent");
    auto* ticker = GameObject::Create("Ticker", parent->GetTransform())->AddComponent<Ticker>();
    ticker->total = &unwound;
    ticker->Begin();
    EXPECT_EQ(unwound, 0);

    world.reset();
    EXPECT_EQ(unwound, 8);
    EXPECT_EQ(resumed, 0);
    for (const auto& t : tasks) EXPECT_TRUE(t.IsCanceled());
  }
  // Completing what a destroyed frame awaited resumes nothing.
  EXPECT_TRUE(never.TrySetResult());
  EXPECT_EQ(resumed, 0);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);

  // Tasks that never suspended stay complete, and a new world works as usual.
  World world;
  bool done = false;
  auto body = [&]() -> Task<void> {
    co_await NextFrame();
    done = true;
  };
  Task<void> t = body();
  world.Step(kFrame);
  EXPECT_TRUE(done);
}
