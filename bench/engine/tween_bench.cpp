// Per-frame cost of the tween update at the game's capacity: 500 tweens and 50
// sequences, all kept running by endless loops. Times are per frame (one World::Step).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

constexpr int kObjects = 50;
constexpr int kTweens = 500;
constexpr int kSequences = 50;

std::vector<Transform*> MakeObjects() {
  std::vector<Transform*> objects;
  for (int i = 0; i < kObjects; ++i) objects.push_back(GameObject::Create("Good")->GetTransform());
  return objects;
}

// Starts ten endless tweens per object. As 50 % 4 is 2, an object gets two of the four kinds in
// turn: even-numbered objects get moves and rotations, odd-numbered ones scales and tweens of
// plain floats.
void StartTweens(const std::vector<Transform*>& objects, std::vector<float>& values) {
  // Sized once, before the loop, because the float tweens keep raw pointers to its elements.
  // Resizing it while they run would leave those pointers dangling.
  values.assign(kTweens, 0);
  for (int i = 0; i < kTweens; ++i) {
    Transform* t = objects[size_t(i % kObjects)];
    // Durations run from 0.5 s to 0.99 s in 0.01 s steps, so the loops of different objects don't
    // all turn in the same frame.
    float d = 0.5f + 0.01f * float(i % 50);
    switch (i % 4) {
      case 0: Tweens::LocalMove(t, {1, 2, 0}, d).SetLoops(-1, LoopType::Yoyo); break;
      case 1: Tweens::Scale(t, 1.2f, d).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBack); break;
      case 2: Tweens::LocalRotate(t, {0, 0, 360}, d, RotateMode::FastBeyond360).SetLoops(-1); break;
      default: {
        float* v = &values[size_t(i)];
        Tween::To<float>([v] { return *v; }, [v](float x) { *v = x; }, 1, d).SetLoops(-1, LoopType::Yoyo);
      }
    }
  }
}

void StartSequences(const std::vector<Transform*>& objects, int* calls) {
  for (int i = 0; i < kSequences; ++i) {
    Transform* t = objects[size_t(i % kObjects)];
    Sequence s = Sequence::Create();
    // The appended parts add up to 0.3 + 0.1 + 0.3 = 0.7 s per loop. The inserted scale back to 1
    // starts at 0.2 s, the length of the joined scale to 0.8 that it reverses.
    s.Append(Tweens::LocalMoveY(t, 3, 0.3f))
        .Join(Tweens::ScaleX(t, 0.8f, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([calls] { ++*calls; })
        .Append(Tweens::LocalMoveY(t, 0, 0.3f).SetEase(Ease::InOutSine))
        .Insert(0.2f, Tweens::ScaleX(t, 1, 0.3f))
        .SetLoops(-1);
  }
}

// The baseline: the same 50 objects and step without tweens, to subtract from the result of the
// tween benchmark.
void BM_FrameWithoutTweens(benchmark::State& state) {
  World world;
  auto objects = MakeObjects();
  for (auto _ : state) world.Step(1 / 60.0f);
}
BENCHMARK(BM_FrameWithoutTweens)->Unit(benchmark::kMicrosecond);

void BM_Frame500Tweens50Sequences(benchmark::State& state) {
  World world;
  // Each sequence is made of four tweens (two moves and two scales), so room is asked for 500 + 50
  // * 4 = 700 tweens.
  Tweens::SetCapacity(kTweens + kSequences * 4, kSequences);
  auto objects = MakeObjects();
  std::vector<float> values;
  int calls = 0;
  StartTweens(objects, values);
  StartSequences(objects, &calls);
  world.Step(1 / 60.0f);
  for (auto _ : state) world.Step(1 / 60.0f);
  benchmark::DoNotOptimize(calls);
  state.counters["tweens"] = double(Tweens::ActiveCount());
}
BENCHMARK(BM_Frame500Tweens50Sequences)->Unit(benchmark::kMicrosecond);

// Making and finishing tweens: the goods' short moves, killed and restarted by id.
void BM_RestartByIdPerFrame(benchmark::State& state) {
  World world;
  Tweens::SetCapacity(kTweens, kSequences);
  auto objects = MakeObjects();
  std::vector<std::string> ids;
  // The ids are built ahead, which keeps the string building out of the timed loop.
  for (int i = 0; i < kObjects; ++i) ids.push_back(std::to_string(i) + "_move");
  for (auto _ : state) {
    for (int i = 0; i < kObjects; ++i) {
      // A 0.2 s move would last 12 frames, but it is killed after one, so a pass costs 50 kills
      // and 50 new tweens. On the first pass no tween has the id yet.
      Tweens::Kill(ids[size_t(i)]);
      Tweens::LocalMove(objects[size_t(i)], {1, 1, 0.12f}, 0.2f).SetId(ids[size_t(i)]);
    }
    world.Step(1 / 60.0f);
  }
}
BENCHMARK(BM_RestartByIdPerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
