/*
 * Sets up a board of shelves and goods and times two queries on it: building the camera's list of
 * world draw items, and finding the colliders at one point. Each benchmark constructs its own
 * Board, whose constructor runs 30 steps to get the particle effect going. Neither timed loop
 * steps the world, so the iterations work on an unchanged board.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/draw_list.h"
#include "engine/world/particle_effect.h"
#include "engine/world/renderer.h"

namespace {

// A full board: 15 shelves, each with three front and three standby goods, a few
// sprites on top and one effect in flight.
struct Board {
  engine::World world;
  engine::Camera* camera = nullptr;

  Board() {
    world.SetScreen(1080, 1920);
    auto* camObject = engine::GameObject::Create("GameCamera");
    camObject->GetTransform()->SetPosition({0, 0, -20});
    camObject->GetTransform()->LookAt({0, -0.3f, 0});
    camera = camObject->AddComponent<engine::Camera>();
    for (int s = 0; s < 15; ++s) {
      auto* shelf = engine::GameObject::Create("NormalBox");
      // Three columns 2.2 apart and five rows 1.4 apart: s = 4 is the middle column of the second
      // row, at (0, -1.6).
      shelf->GetTransform()->SetPosition({float(s % 3 - 1) * 2.2f, float(s / 3) * 1.4f - 3, 0.1f});
      shelf->AddComponent<engine::MeshRenderer>()->GetMaterial()->SetMainTexture("shelf");
      shelf->AddComponent<engine::BoxCollider2D>()->SetSize({2, 1});
      for (int c = 0; c < 6; ++c) {
        auto* good = engine::GameObject::Create("Cargo", shelf->GetTransform());
        // Goods 0 to 2 form the front row and 3 to 5 the standby row, in the same columns but
        // slightly higher and 0.1 further from the camera, which sits at z = -20.
        good->GetTransform()->SetLocalPosition({float(c % 3 - 1) * 0.625f, c < 3 ? 0 : 0.05f, c < 3 ? 0.02f : 0.12f});
        auto* mesh = good->AddComponent<engine::MeshRenderer>();
        mesh->GetMaterial()->SetMainTexture("cargo_" + std::to_string(c));
        good->AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
      }
      engine::Sprite sprite;
      sprite.texture = "padlock";
      engine::GameObject::Create("ADLocker", shelf->GetTransform())->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    }
    auto* fx = engine::GameObject::Create("Paired_UI")->AddComponent<engine::ParticleEffect>();
    fx->Settings().rateOverTime = 200;
    fx->Play();
    // Half a second of game time, in which a rate of 200 per second comes to about 100 particles.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
  }
};

void BM_WorldDrawListFullBoard(benchmark::State& state) {
  Board board;
  std::vector<engine::WorldDrawItem> items;
  for (auto _ : state) {
    engine::BuildWorldDrawList(*board.camera, items);
    benchmark::DoNotOptimize(items.data());
  }
  state.counters["items"] = double(items.size());
}
BENCHMARK(BM_WorldDrawListFullBoard);

void BM_OverlapPointFullBoard(benchmark::State& state) {
  Board board;
  engine::Collider2D* results[10];
  for (auto _ : state) {
    // The point lies within the 2 x 1 collider of shelf 4, centred on (0, -1.6), and close to its
    // goods 2 and 5 at x = 0.625.
    int n = engine::Physics2D::OverlapPointNonAlloc({0.6f, -1.6f}, results);
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_OverlapPointFullBoard);

}  // namespace
