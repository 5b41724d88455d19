#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"

namespace {

using WaitFactory = std::function<engine::internal::WaitAwait()>;

// One world frame with `range(0)` tasks waiting on `wait`; time per iteration is per frame.
void RunFrames(benchmark::State& state, const WaitFactory& wait) {
  engine::World world;
  bool running = true;
  long long resumed = 0;
  auto loop = [&]() -> engine::Task<void> {
    while (running) {
      co_await wait();
      ++resumed;
    }
  };
  std::vector<engine::Task<void>> tasks;
  for (int i = 0; i < state.range(0); ++i) tasks.push_back(loop());
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.SetItemsProcessed(resumed);
  running = false;
  world.Step(1.0f / 60.0f);
  world.Step(1.0f);
}

void BM_TasksNextFrame(benchmark::State& state) {
  RunFrames(state, [] { return engine::NextFrame(); });
}
BENCHMARK(BM_TasksNextFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TasksDelayDueEveryFrame(benchmark::State& state) {
  RunFrames(state, [] { return engine::Delay(10); });
}
BENCHMARK(BM_TasksDelayDueEveryFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TasksWaitUntilTrue(benchmark::State& state) {
  RunFrames(state, [] { return engine::WaitUntil([] { return true; }); });
}
BENCHMARK(BM_TasksWaitUntilTrue)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Waits that are looked at every frame but not yet due: the cost of scanning them.
void BM_TasksDelayNotDue(benchmark::State& state) {
  RunFrames(state, [] { return engine::Delay(500); });
}
BENCHMARK(BM_TasksDelayNotDue)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
