/*
 * Checks how coroutine tasks start, suspend and hand over their outcome, with a World stepped by
 * hand. A body runs inside the call up to its first wait; after that world.Step or a completion
 * source resumes it, and the result, fault or cancellation stays in the task to be read or
 * awaited. The tests create the World before they start a task.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "tasks_test_util.h"

using namespace engine;
using tasks_test::kFrame;

namespace {

Task<int> ValueAfterFrames(int frames, int value) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  co_return value;
}

// The text is taken by value so that it lives in the coroutine frame; a reference to the caller's
// temporary would dangle after the first wait. With frames = 0 the throw happens during the call,
// yet it is stored in the task and does not reach the caller.
Task<int> ThrowAfterFrames(int frames, std::string what) {
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  throw std::runtime_error(what);
}

}  // namespace

TEST(TaskTest, BodyRunsInTheCallUntilItsFirstSuspension) {
  World world;
  std::vector<std::string> log;
  // The coroutine reaches its captures through this lambda object, so the lambda has to be a named
  // local that outlives the last resume.
  auto body = [&]() -> Task<void> {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("resumed");
  };
  Task<void> task = body();
  log.push_back("returned");
  EXPECT_EQ(log, (std::vector<std::string>{"start", "returned"}));
  EXPECT_FALSE(task.IsCompleted());

  world.Step(kFrame);
  EXPECT_EQ(log.back(), "resumed");
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_FALSE(task.IsCanceled());

  // Without a suspension the task is complete when the call returns.
  Task<int> now = []() -> Task<int> { co_return 7; }();
  ASSERT_TRUE(now.IsCompleted());
  EXPECT_EQ(now.GetResult(), 7);
}

TEST(TaskTest, AwaitDeliversResultsAndRethrowsFaults) {
  World world;
  int sum = 0;
  std::string caught;
  auto outer = [&]() -> Task<int> {
    // inner starts here, before it is awaited. The two awaits add 5 each, which gives the 10
    // checked below.
    Task<int> inner = ValueAfterFrames(2, 5);
    sum += co_await inner;
    sum += co_await inner;  // the second await gets the stored result at once
    try {
      co_await ThrowAfterFrames(1, "boom");
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
    co_return sum;
  };
  Task<int> task = outer();
  EXPECT_THROW((void)task.GetResult(), std::logic_error);  // still running

  tasks_test::FramesUntil(world, [&] { return task.IsCompleted(); });
  EXPECT_EQ(task.GetResult(), 10);
  EXPECT_EQ(caught, "boom");

  Task<int> faulted = ThrowAfterFrames(0, "direct");
  EXPECT_TRUE(faulted.IsFaulted());
  // Read twice on purpose: a read rethrows the stored fault without using it up.
  EXPECT_THROW((void)faulted.GetResult(), std::runtime_error);
  EXPECT_THROW((void)faulted.GetResult(), std::runtime_error);

  Task<void> empty;
  EXPECT_FALSE(empty.IsValid());
  auto awaitsEmpty = [&]() -> Task<void> { co_await empty; };
  EXPECT_THROW(awaitsEmpty().GetResult(), std::logic_error);
}

TEST(TaskTest, SeveralAwaitersOfOneTaskResumeInTheOrderTheyAwaited) {
  World world;
  TaskCompletionSource<int> source;
  std::vector<int> seen;
  auto waiter = [&](int id) -> Task<void> {
    int v = co_await source.GetTask();
    // Packs waiter and value into one number: waiter 2 receiving 4 notes 204.
    seen.push_back(id * 100 + v);
  };
  Task<void> a = waiter(1);
  Task<void> b = waiter(2);
  Task<void> c = waiter(3);
  EXPECT_TRUE(seen.empty());
  // No step is taken in this test, so only this call can have resumed the waiters. They queued up
  // in call order, as each ran to its await at once.
  EXPECT_TRUE(source.TrySetResult(4));
  EXPECT_EQ(seen, (std::vector<int>{104, 204, 304}));  // synchronously, inside TrySetResult
}

TEST(TaskTest, DroppedTaskKeepsRunningAndFreesItself) {
  World world;
  int steps = 0;
  int unwound = 0;
  auto body = [&]() -> Task<void> {
    tasks_test::Guard guard(&unwound);
    auto text = std::make_unique<std::string>("kept in the frame");
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      ++steps;
    }
    EXPECT_EQ(*text, "kept in the frame");
  };
  { (void)body(); }
  // Three steps finish the loop; the two extra ones give a second unwinding the chance to show in
  // the counter.
  for (int i = 0; i < 5; ++i) world.Step(kFrame);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(unwound, 1);
}

TEST(TaskTest, ForgottenFaultsAreLoggedAndCancellationsAreNot) {
  struct Case {
    const char* name;
    std::function<void()> run;  // starts (and drops) the task
    int frames;
    // Exact number of Error entries, so a fault reported twice fails as well.
    int errors;
    const char* fragment;
  };
  const std::vector<Case> cases = {
      {"fault after a suspension", [] { ThrowAfterFrames(1, "late boom").Forget(); }, 1, 1,
       "Unhandled task error: late boom"},
      {"fault before Forget", [] { Forget(ThrowAfterFrames(0, "early boom")); }, 0, 1,
       "Unhandled task error: early boom"},
      {"dropped without Forget or await", [] { (void)ThrowAfterFrames(1, "lost boom"); }, 1, 1,
       "Unhandled task error: lost boom"},
      {"cancelled", [] {
         // A temporary lambda is enough here because it captures nothing the frame could need
         // after the statement ends.
         []() -> Task<void> {
           co_await NextFrame();
           throw OperationCanceledException();
         }().Forget();
       },
       1, 0, nullptr},
      {"awaited fault, forgotten outer", [] {
         []() -> Task<void> {
           try {
             (void)co_await ThrowAfterFrames(1, "handled");
           } catch (const std::exception&) {
           }
         }().Forget();
       },
       2, 0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    // Has to exist before run(): the fault thrown before Forget is expected in the log with no
    // step at all.
    LogCapture capture;
    EXPECT_NO_THROW(c.run());
    for (int i = 0; i < c.frames; ++i) world.Step(kFrame);
    EXPECT_EQ(capture.Count(LogLevel::Error), c.errors);
    if (c.fragment) {
      EXPECT_TRUE(capture.Contains(c.fragment, LogLevel::Error));
    }
  }
}

TEST(TaskTest, CompletionSourceCompletesOnceInEachWay) {
  World world;
  {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_TRUE(source.TrySetResult(3));
    // Later attempts return false and leave the first outcome, 3, in place.
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(task.GetResult(), 3);
  }
  {
    TaskCompletionSource<void> source;
    EXPECT_TRUE(source.TrySetException(std::make_exception_ptr(std::runtime_error("tween failed"))));
    EXPECT_FALSE(source.TrySetResult());
    EXPECT_TRUE(source.GetTask().IsFaulted());
    EXPECT_THROW(source.GetTask().GetResult(), std::runtime_error);
  }
  {
    TaskCompletionSource<void> source;
    std::string outcome;
    auto waiter = [&]() -> Task<void> {
      try {
        co_await source.GetTask();
        outcome = "done";
      } catch (const OperationCanceledException&) {
        outcome = "canceled";
      }
    };
    Task<void> w = waiter();
    EXPECT_TRUE(source.TrySetCanceled());
    EXPECT_EQ(outcome, "canceled");
    EXPECT_TRUE(source.GetTask().IsCanceled());
    // A cancellation passed as an exception is a cancellation too.
    TaskCompletionSource<void> other;
    other.TrySetException(std::make_exception_ptr(OperationCanceledException()));
    EXPECT_TRUE(other.GetTask().IsCanceled());
  }
  {
    // The awaiter may drop the source while it resumes.
    auto source = std::make_unique<TaskCompletionSource<void>>();
    bool resumed = false;
    auto waiter = [&]() -> Task<void> {
      co_await source->GetTask();
      // Runs inside the TrySetResult call below and destroys the object that call was made on, so
      // TrySetResult must not touch its own members after resuming a waiter.
      source.reset();
      resumed = true;
    };
    Task<void> w = waiter();
    source->TrySetResult();
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(w.IsCompleted());
  }
  EXPECT_EQ(FromResult(std::string("ready")).GetResult(), "ready");
  EXPECT_TRUE(CompletedTask().IsCompleted());
}
