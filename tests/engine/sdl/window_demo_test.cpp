// The demo scene offscreen, and (with a display, run by hand under Xvfb) in a real
// window, compared with each other. Set TOLVANE_DEMO_OUT to a folder to keep the PNGs.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/sdl/internal/frame_renderer.h"
#include "tests/engine/sdl/demo_scene.h"

namespace engine::sdl {
namespace {

using testing::TempDir;

// Runs the scene for a few frames as the game binary would and reads back the screenshot
// it wrote (kept in TOLVANE_DEMO_OUT when set).
SurfacePtr RenderDemo(const TempDir& assets, bool offscreen, const std::string& name) {
  RuntimeOptions options = testing::OffscreenOptions(assets, 270, 480);
  options.offscreen = offscreen;
  options.frames = 3;
  const char* out = std::getenv("TOLVANE_DEMO_OUT");
  options.screenshotPath = out ? std::string(out) + "/" + name : assets.File(name);
  SdlApp app(options);
  EXPECT_TRUE(app.IsOpen());
  if (!app.IsOpen()) return nullptr;
  testing::BuildDemoScene();
  EXPECT_TRUE(app.Run());
  EXPECT_EQ(app.GetRuntime().FramesRun(), 3);
  EXPECT_GT(app.LastFrameStats().texts, 6);
  SurfacePtr shot(IMG_Load(options.screenshotPath.c_str()));
  if (!shot) return nullptr;
  return SurfacePtr(SDL_ConvertSurfaceFormat(shot.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

TEST(DemoScene, RendersOffscreen) {
  TempDir assets;
  testing::WriteDemoImages(assets);
  SurfacePtr frame = RenderDemo(assets, true, "demo_offscreen.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->w, 270);
  EXPECT_EQ(frame->h, 480);
}

// Needs a display: xvfb-run -a -s "-screen 0 1280x1024x24" engine_sdl_tests
//   --gtest_also_run_disabled_tests --gtest_filter='DemoScene.*'
TEST(DemoScene, DISABLED_WindowShowsWhatOffscreenShows) {
  TempDir assets;
  testing::WriteDemoImages(assets);
  SurfacePtr window = RenderDemo(assets, false, "demo_window.png");
  SurfacePtr offscreen = RenderDemo(assets, true, "demo_offscreen.png");
  ASSERT_NE(window, nullptr);
  ASSERT_NE(offscreen, nullptr);
  ASSERT_EQ(window->w, offscreen->w);
  ASSERT_EQ(window->h, offscreen->h);
  // Renderers filter textures differently (the software one samples the nearest texel),
  // which moves single rows of pixels at sharp edges: compare the means of 10 x 10
  // blocks. A missing or miscoloured element changes its blocks by far more.
  constexpr int kBlock = 10;
  int far = 0, blocks = 0;
  for (int by = 0; by + kBlock <= window->h; by += kBlock)
    for (int bx = 0; bx + kBlock <= window->w; bx += kBlock, ++blocks) {
      int diff[3] = {0, 0, 0};
      for (int y = by; y < by + kBlock; ++y)
        for (int x = bx; x < bx + kBlock; ++x) {
          const testing::Pixel a = testing::PixelAt(window.get(), x, y), b = testing::PixelAt(offscreen.get(), x, y);
          diff[0] += a.r - b.r, diff[1] += a.g - b.g, diff[2] += a.b - b.b;
        }
      const int sum = std::abs(diff[0]) + std::abs(diff[1]) + std::abs(diff[2]);
      if (sum <= 25 * kBlock * kBlock) continue;
      ++far;
      SDL_Rect r{bx, by, kBlock, kBlock};
      SDL_FillRect(offscreen.get(), &r, SDL_MapRGB(offscreen->format, 255, 0, 255));
    }
  // Where they differ, painted magenta over the offscreen frame.
  if (const char* out = std::getenv("TOLVANE_DEMO_OUT")) IMG_SavePNG(offscreen.get(), (std::string(out) + "/demo_diff.png").c_str());
  EXPECT_LT(far, blocks / 100) << far << " of " << blocks << " blocks differ";
}

TEST(DemoScene, DISABLED_WindowResizeChangesTheScreen) {
  TempDir assets;
  RuntimeOptions options = testing::OffscreenOptions(assets, 270, 480);
  options.offscreen = false;
  SdlApp app(options);
  ASSERT_TRUE(app.IsOpen());
  SDL_Window* window = nullptr;
  for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Tolvane");
  EXPECT_EQ(Screen::Width(), 270);
  SDL_SetWindowSize(window, 300, 500);
  for (int i = 0; i < 30 && Screen::Width() != 300; ++i) {
    SDL_Delay(10);
    app.Step(1.0f / 60.0f);
  }
  EXPECT_EQ(Screen::Width(), 300);
  EXPECT_EQ(Screen::Height(), 500);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 300, 500));
}

}  // namespace
}  // namespace engine::sdl
