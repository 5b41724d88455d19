// Level play: the CPU time of one frame of the largest shipped level (level 69: 114 goods
// on 11 shelves, three of them sliding, and a single box) while a good is being dragged,
// headless and drawn offscreen by the software renderer (1080 x 1920 and the window's
// 540 x 960); and the time from the start of a level to the first frame of its built board.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/headless/headless_app.h"
#include "engine/sdl/sdl_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/world/camera.h"
#include "game/foundation/main.h"
#include "game/level/cam_system.h"
#include "game/level/drag_system.h"
#include "game/level/game_model_helper.h"
#include "game/level/game_scene.h"
#include "game/level/game_system.h"
#include "game/level/level_templates.h"
#include "game/level/normal_box_ctrl.h"
#include "game/models/level_model.h"

namespace {

using Tolvane::Architectures::Main;

constexpr int LargestLevel = 69;

engine::RuntimeOptions Offscreen(int width, int height) {
  engine::RuntimeOptions options;
  options.offscreen = true;
  options.width = width;
  options.height = height;
  options.memoryOnlyPrefs = true;
  return options;
}

// 1080 x 1920.
struct Headless {
  engine::HeadlessApp app;
  Headless() { app.GetWorld().SetScreen(1080, 1920); }
  engine::World& GetWorld() { return app.GetWorld(); }
  void Step() { app.Step(); }
};

// The software renderer draws each frame into memory.
template <int Width, int Height>
struct Rendered {
  engine::sdl::SdlApp app{Offscreen(Width, Height)};
  engine::World& GetWorld() { return app.GetWorld(); }
  void Step() { app.Step(1.0f / 60.0f); }
};

// The game's container and the play scene on a phone-sized screen.
template <class Backend>
struct PlayWorld {
  engine::LogCapture quiet{true};
  Backend app;

  PlayWorld() {
    Tolvane::Game::RegisterLevelTemplates();
    Main::Interface();
    Tolvane::Game::RegisterGameScene();
    engine::SceneManager::LoadScene(Tolvane::Game::GameSceneName);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    app.Step();
  }
  ~PlayWorld() {
    engine::Input::Reset();
    app.GetWorld().DestroySceneObjects();
    app.Step();
    engine::Tweens::KillAll();
    Main::ResetForTests();
  }

  Tolvane::Systems::GameSystem& Flow() { return *Main::Interface().GetSystem<Tolvane::Systems::GameSystem>(); }

  void Start(int level) {
    engine::Random::InitState(69);
    Main::Interface().GetModel<Tolvane::Models::LevelModel>()->CurrentLevel.SetValue(level);
    Flow().StartCurrentLevel();
    app.Step();
  }

  engine::Vector2 ScreenOf(engine::Vector3 world) {
    engine::Camera* cam = Main::Interface().GetSystem<Tolvane::Systems::CamSystem>()->GameCam();
    engine::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
};

template <class Backend>
void BM_FrameWhileDragging(benchmark::State& state) {
  PlayWorld<Backend> world;
  world.Start(LargestLevel);
  // Pick up the first good of the first shelf that has one in its front row.
  engine::Vector2 from{0, 0};
  for (const auto& handle : world.Flow().NormalBoxes()) {
    Tolvane::Game::NormalBoxCtrl* shelf = handle.Get();
    if (shelf && shelf->GetCargo(0)) {
      from = world.ScreenOf(shelf->GetCargoPosByIndex(0));
      break;
    }
  }
  engine::Input::PushPointer(engine::PointerAction::Down, from);
  world.app.Step();
  if (!Main::Interface().GetSystem<Tolvane::Systems::DragSystem>()->SelectedCargo()) {
    state.SkipWithError("no good was picked up");
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    // The finger circles over the board.
    const float t = static_cast<float>(frame++ % 120) / 120.0f * 6.2831853f;
    engine::Input::PushPointer(engine::PointerAction::Move, {540 + 300 * std::cos(t), 960 + 500 * std::sin(t)});
    world.app.Step();
  }
  engine::Input::PushPointer(engine::PointerAction::Up, from);
  world.app.Step();
}
BENCHMARK(BM_FrameWhileDragging<Headless>)->Name("BM_FrameWhileDragging/headless")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWhileDragging<Rendered<1080, 1920>>)
    ->Name("BM_FrameWhileDragging/offscreen_1080x1920")
    ->Unit(benchmark::kMillisecond);
// The window's default size.
BENCHMARK(BM_FrameWhileDragging<Rendered<540, 960>>)
    ->Name("BM_FrameWhileDragging/offscreen_540x960")
    ->Unit(benchmark::kMillisecond);

// Views come from warm pools after the first start, as on every restart and next level.
void BM_StartToFirstFrame(benchmark::State& state) {
  PlayWorld<Headless> world;
  for (auto _ : state) world.Start(LargestLevel);
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
