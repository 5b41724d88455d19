/*
 * Follows a cancellation from the request to its effects: callbacks run inside Cancel, and a
 * coroutine waiting on the token gets OperationCanceledException at its co_await and unwinds.
 * Counters and flags in the test body, written through pointers, record what the coroutine
 * reached, so they must outlive it. Tokens tied to a game object take the same path, with Destroy
 * in place of Cancel.
 */
#include <gtest/gtest.h>

#include <functional>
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

using TokenWait = std::function<internal::WaitAwait(CancellationToken)>;

// The delays and conditions here cannot finish within a test: 60000 ms is far more than the single
// step taken. NextFrame and EndOfFrame would be due in that very step, so they also show that
// cancellation wins over a wait that is ready.
const std::vector<std::pair<const char*, TokenWait>>& CancellableWaits() {
  static const std::vector<std::pair<const char*, TokenWait>> waits = {
      {"Delay", [](CancellationToken t) { return Delay(60000, t); }},
      {"Unscaled Delay", [](CancellationToken t) { return Delay(60000, DelayKind::Unscaled, t); }},
      {"NextFrame", [](CancellationToken t) { return NextFrame(t); }},
      {"EndOfFrame", [](CancellationToken t) { return EndOfFrame(t); }},
      {"WaitUntil", [](CancellationToken t) { return WaitUntil([] { return false; }, t); }},
      {"WaitWhile", [](CancellationToken t) { return WaitWhile([] { return true; }, t); }},
  };
  return waits;
}

// Awaits under a guard, as the game does with its input lock.
Task<void> GuardedWait(TokenWait wait, CancellationToken token, int* unwound, bool* passed, bool* caught) {
  try {
    // Declared inside the try block, so it is destroyed before the handler below runs.
    Guard guard(unwound);
    co_await wait(token);
    *passed = true;
  } catch (const OperationCanceledException&) {
    *caught = true;
    // Rethrowing is what makes the task end as cancelled. Swallowing the exception would let the
    // coroutine finish normally.
    throw;
  }
}

}  // namespace

TEST(CancellationTest, CancelledWaitThrowsIntoTheCoroutineAndUnwindsIt) {
  for (const auto& [name, wait] : CancellableWaits()) {
    SCOPED_TRACE(name);
    World world;
    LogCapture capture;
    CancellationTokenSource source;
    int unwound = 0;
    bool passed = false;
    bool caught = false;
    Task<void> task = GuardedWait(wait, source.Token(), &unwound, &passed, &caught);
    // The handle stays usable after Forget; its state is still read below.
    task.Forget();
    EXPECT_EQ(unwound, 0);

    source.Cancel();
    world.Step(kFrame);
    EXPECT_TRUE(caught);
    EXPECT_FALSE(passed);
    EXPECT_EQ(unwound, 1);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);  // a forgotten cancellation is no error

    // A token cancelled already throws without suspending.
    unwound = 0;
    caught = false;
    Task<void> again = GuardedWait(wait, source.Token(), &unwound, &passed, &caught);
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_TRUE(caught);
    EXPECT_EQ(unwound, 1);
  }
}

TEST(CancellationTest, CallbacksRunOnceInOrderUntilUnregistered) {
  CancellationTokenSource source;
  CancellationToken token = source.Token();
  EXPECT_TRUE(token.CanBeCanceled());
  EXPECT_FALSE(CancellationToken().CanBeCanceled());
  EXPECT_FALSE(CancellationToken().IsCancellationRequested());

  std::vector<std::string> calls;
  // Registrations are kept in named variables because destroying one removes its callback, as the
  // "scoped" entry shows. Ignoring the return value of Register would drop the callback at once.
  CancellationRegistration first = token.Register([&] { calls.push_back("first"); });
  CancellationRegistration dropped = token.Register([&] { calls.push_back("dropped"); });
  CancellationRegistration second = token.Register([&] { calls.push_back("second"); });
  // Assigned only after `third` is registered, so its callback comes later in the order. `third`
  // unregisters it while Cancel is still walking the callbacks, and "never" must then be skipped.
  CancellationRegistration removedByFirst;
  CancellationRegistration third = token.Register([&] {
    calls.push_back("third");
    removedByFirst.Unregister();
  });
  removedByFirst = token.Register([&] { calls.push_back("never"); });
  { CancellationRegistration scoped = token.Register([&] { calls.push_back("scoped"); }); }
  dropped.Unregister();

  source.Cancel();
  // The second request changes nothing; the list below holds one entry per callback.
  source.Cancel();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);

  CancellationRegistration late = token.Register([&] { calls.push_back("late"); });
  EXPECT_EQ(calls.back(), "late");  // already cancelled: runs at once

  // A failing callback is logged and does not stop the others.
  LogCapture capture;
  CancellationTokenSource other;
  bool after = false;
  // Registered ahead of `good`, so an exception that escaped from here would keep `after` false.
  CancellationRegistration bad = other.Token().Register([] { throw std::runtime_error("callback broke"); });
  CancellationRegistration good = other.Token().Register([&] { after = true; });
  other.Cancel();
  EXPECT_TRUE(after);
  EXPECT_TRUE(capture.Contains("callback broke", LogLevel::Error));
}

TEST(CancellationTest, ObjectTokenIsCancelledWhenTheObjectIsDestroyed) {
  World world;
  auto* panel = GameObject::Create("Panel");
  auto* part = panel->AddComponent<tasks_test::Owner>();
  CancellationToken token = GetCancellationTokenOnDestroy(part);
  CancellationToken byHandle = CancelOnDestroy(panel->GetHandle());
  int callbacks = 0;
  CancellationRegistration reg = token.Register([&] { ++callbacks; });

  int unwound = 0;
  bool passed = false;
  bool caught = false;
  Task<void> task = GuardedWait([](CancellationToken t) { return Delay(60000, t); }, token, &unwound, &passed, &caught);

  panel->SetActive(false);  // deactivation is not destruction
  world.Step(kFrame);
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_FALSE(task.IsCompleted());
  panel->SetActive(true);

  // Both tokens, one from the component and one from the object's handle, are cancelled inside
  // Destroy, before any step. The coroutine's own unwinding is checked only after the next step.
  Destroy(panel);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(byHandle.IsCancellationRequested());
  world.Step(kFrame);
  EXPECT_TRUE(caught);
  EXPECT_EQ(unwound, 1);
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_EQ(callbacks, 1);

  // Destroyed in the middle of a frame: the callback runs before the frame ends.
  auto* other = GameObject::Create("Other");
  int otherCallbacks = 0;
  // The token is a temporary here. Holding the registration is enough to keep the callback
  // connected to the object.
  CancellationRegistration otherReg = CancelOnDestroy(other->GetHandle()).Register([&] { ++otherCallbacks; });
  auto killer = [&]() -> Task<void> {
    co_await NextFrame();
    Destroy(other);
  };
  Task<void> k = killer();
  world.Step(kFrame);
  EXPECT_EQ(otherCallbacks, 1);

  // A null component or an empty handle gives a token that is already cancelled, so a wait on it
  // throws at once instead of running with no owner to end it.
  EXPECT_TRUE(GetCancellationTokenOnDestroy(nullptr).IsCancellationRequested());
  EXPECT_TRUE(CancelOnDestroy(Handle<GameObject>()).IsCancellationRequested());
}
