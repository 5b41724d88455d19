// Frame time of the SDL backend with a busy screen: 200 world quads under a perspective
// camera (half facing it, half tilted), 150 UI elements (sliced panels, sprites, plain
// quads, a masked list) and 40 texts. Offscreen uses the software renderer at
// 1080 x 1920; the window variant needs a display (xvfb-run -s "-screen 0 1200x2000x24")
// and is skipped without one. Reports the median and the worst frame.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/sdl/internal/frame_renderer.h"
#include "engine/sdl/sdl_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "engine/ui/testing/ui_boxes.h"

namespace {

using namespace engine;

// Owns a temporary folder of generated images and removes it on destruction, so it has to outlive
// the app that reads from it.
class Assets {
 public:
  Assets() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-bench-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    Png("good.png", 128, [](int x, int y) { return x < 8 || y < 8 || x >= 120 || y >= 120 ? 0x303030u : 0xf0f0f0u; });
    Png("floor.png", 256, [](int x, int y) { return ((x / 32 + y / 32) % 2) ? 0xa07040u : 0x704020u; });
    // The 24-pixel edge matches the border that BuildScene gives the sliced panels; change the two
    // together.
    Png("panel.png", 96, [](int x, int y) { return x < 24 || y < 24 || x >= 72 || y >= 72 ? 0xf0c040u : 0x402870u; });
    // A disc of radius 30 around the centre (32, 32), since 900 is 30 squared.
    Png("icon.png", 64, [](int x, int y) { return (x - 32) * (x - 32) + (y - 32) * (y - 32) < 900 ? 0xff4040u : 0x4040ffu; });
  }
  ~Assets() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  // Asks `color` for the RGB value of each pixel and sets the alpha byte to opaque. The pitch is
  // the row length in bytes and may include padding, so it is divided by 4 to step in 32-bit
  // pixels.
  template <class F>
  void Png(const std::string& name, int size, F color) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = 0xff000000u | color(x, y);
    IMG_SavePNG(s, (dir_ / name).string().c_str());
    SDL_FreeSurface(s);
  }
  std::filesystem::path dir_;
};

GameObject* Box(const std::string& name, Transform* parent, Rect r) { return CreateUIBox(name, parent, r); }

// `key` is the file name within the assets folder. One size serves for both sides because the
// images are square. The default border is zero.
Sprite SpriteOf(const std::string& key, float size, Vector4 border = {}) {
  Sprite s;
  s.texture = key;
  s.nativeSize = {size, size};
  s.border = border;
  return s;
}

// Returns just the 100 quads that face the camera, for the caller to move between frames. The
// pointers are borrowed from the scene, and the app must exist before this is called.
std::vector<Transform*> BuildScene() {
  std::vector<Transform*> moving;
  GameObject* camObject = GameObject::Create("GameCamera");
  camObject->GetTransform()->SetPosition({0, 2, -20});
  camObject->GetTransform()->LookAt({0, -0.3f, 0});
  camObject->AddComponent<Camera>()->SetBackgroundColor(Color(0.15f, 0.2f, 0.3f));

  for (int i = 0; i < 200; ++i) {
    GameObject* go = GameObject::Create("Quad");
    // A 10 x 10 grid centred on the origin. The second % 10 makes quads 100 to 199 repeat the grid
    // of the first hundred: i = 137 gives x = 2.5 and y = -1.5.
    const float x = float(i % 10) - 4.5f, y = float(i / 10 % 10) - 4.5f;
    if (i < 100) {  // goods facing the camera
      go->GetTransform()->SetPosition({x, y, -1});
      auto* r = go->AddComponent<SpriteRenderer>();
      Sprite s = SpriteOf("good.png", 128);
      // 128 pixels at 160 per unit make a quad 0.8 units wide, which leaves a gap of 0.2 between
      // neighbours one unit apart.
      s.pixelsPerUnit = 160;
      r->SetSprite(s);
      r->SetColor(Color(0.5f + 0.05f * float(i % 10), 0.6f, 0.9f));
      moving.push_back(go->GetTransform());
    } else {  // shelves and floor tiles tilted away
      go->GetTransform()->SetPosition({x, y - 1, 0});
      go->GetTransform()->SetEulerAngles({60, 0, 0});
      auto* mesh = go->AddComponent<MeshRenderer>();
      mesh->SetMesh(QuadMesh{{1, 1}});
      mesh->GetMaterial()->SetMainTexture("floor.png");
    }
  }

  Canvas* hud = GameObject::CreateUI("Hud")->AddComponent<Canvas>();
  Transform* h = hud->GetTransform();
  const char* words[] = {"Level 12", "Coins 1,250", "レベルクリア", "레벨 완료", "Уровень", "ผ่านด่าน", "关卡完成", "Next"};
  int texts = 0;
  for (int i = 0; i < 150; ++i) {
    // Six columns and 25 rows. The last box spans x 890 to 1050 and y 1810 to 1874, so the whole
    // grid fits in 1080 x 1920.
    const float x = float(i % 6) * 175 + 15, y = float(i / 6) * 75 + 10;
    Image* image = Box("Ui", h, {x, y, 160, 64})->AddComponent<Image>();
    if (i % 3 == 0) {
      image->SetSprite(SpriteOf("panel.png", 96, {24, 24, 24, 24}));
      image->SetType(Image::Type::Sliced);
    } else if (i % 3 == 1) {
      image->SetSprite(SpriteOf("icon.png", 64));
    } else {
      image->SetColor(Color(0.2f, 0.3f, 0.5f, 0.8f));
    }
    // Every third box is a panel, 50 in all, but labels stop after 40; the last one goes on i =
    // 117.
    if (i % 3 == 0 && texts < 40) {
      Text* t = Box("Label", h, {x + 8, y + 8, 144, 48})->AddComponent<Text>();
      // The words repeat every eight labels, and the running number keeps the strings distinct, so
      // no two labels share the same text.
      t->SetText(std::string(words[texts % 8]) + " " + std::to_string(texts));
      t->SetFontSize(28);
      t->SetAlignment(TextAnchor::MiddleCenter);
      ++texts;
    }
  }
  return moving;
}

void RunFrames(benchmark::State& state, bool offscreen) {
  // Checked before the images and the app are made, so a skipped run leaves nothing behind.
  if (!offscreen && std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display");
    return;
  }
  // Declared before the app, so it is destroyed after it and the image folder lasts as long as the
  // app does.
  Assets assets;
  RuntimeOptions options;
  options.offscreen = offscreen;
  options.width = 1080;
  options.height = 1920;
  options.memoryOnlyPrefs = true;
  options.assetsDir = assets.Dir();
  sdl::SdlApp app(options);
  if (!app.IsOpen()) {
    state.SkipWithError("the app did not open");
    return;
  }
  std::vector<Transform*> moving = BuildScene();
  app.Step(1.0f / 60);  // textures and texts made outside the timing
  std::vector<double> frames;
  int n = 0;
  for (auto _ : state) {
    // The goods bob, so the draw lists change every frame.
    for (std::size_t i = 0; i < moving.size(); ++i) {
      Vector3 p = moving[i]->Position();
      // Down on even frames and up on odd ones, so a quad is back at its height after two frames
      // instead of drifting out of view.
      p.y += (n % 2 ? 0.01f : -0.01f);
      moving[i]->SetPosition(p);
    }
    ++n;
    // This clock covers the step alone. The time the benchmark library reports per iteration also
    // includes moving the quads.
    const auto start = std::chrono::steady_clock::now();
    app.Step(1.0f / 60);
    frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Sorting puts the median in the middle and the worst frame last. With 200 frames the median is
  // index 100, the upper of the two middle values.
  std::sort(frames.begin(), frames.end());
  state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["worst_ms"] = frames.back();
  // These counts describe the last frame drawn, not an average over the run.
  state.counters["world"] = app.LastFrameStats().worldItems;
  state.counters["ui"] = app.LastFrameStats().uiItems;
  state.counters["texts"] = app.LastFrameStats().texts;
}

void BM_OffscreenFrame1080x1920(benchmark::State& state) { RunFrames(state, true); }
// The fixed count gives the median and the worst frame the same number of samples on each run,
// where the library would otherwise choose the count from the speed.
BENCHMARK(BM_OffscreenFrame1080x1920)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_WindowFrame1080x1920(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_WindowFrame1080x1920)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
