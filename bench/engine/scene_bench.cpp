#include <benchmark/benchmark.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override {
    angle += 90.0f * engine::Time::DeltaTime();
    GetTransform()->SetLocalEulerAngles({0, 0, angle});
  }
};

// One frame of a scene of `range(0)` objects, each with an Update callback, in a shallow
// tree (roots of ten children) like a board of shelves and goods.
void BM_SceneFrame(benchmark::State& state) {
  engine::World world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count / 10; ++i) {
    auto* root = engine::GameObject::Create("Shelf");
    root->AddComponent<Spinner>();
    for (int j = 0; j < 9; ++j) engine::GameObject::Create("Good", root->GetTransform())->AddComponent<Spinner>();
  }
  for (auto _ : state) world.Step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SceneFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Creating and destroying a board's worth of objects, as a level restart does.
void BM_SceneCreateDestroy(benchmark::State& state) {
  engine::World world;
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) engine::GameObject::Create("Good")->AddComponent<Spinner>();
    world.DestroySceneObjects();
    world.Step(0);
  }
}
BENCHMARK(BM_SceneCreateDestroy)->Unit(benchmark::kMicrosecond);

}  // namespace
