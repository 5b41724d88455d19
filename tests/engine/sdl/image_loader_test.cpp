/*
 * Tests loading images into surfaces and textures with files written to a temporary folder. A file
 * that cannot be read or decoded must still give a usable picture, the magenta and black
 * placeholder, along with an error naming the path. Good files must come back as RGBA with their
 * size and colours intact. ExpectPlaceholder holds the pixel checks for surfaces, while the
 * texture test draws into memory and reads the result.
 */
#include "engine/sdl/image_loader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "tests/engine/sdl/sdl_test_support.h"

namespace engine::sdl {
namespace {

using testing::PixelAt;
using testing::TempDir;

void ExpectPlaceholder(SDL_Surface* surface) {
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, kPlaceholderSize);
  EXPECT_EQ(surface->h, kPlaceholderSize);
  struct Probe {
    int x, y;
    bool magenta;
  };
  // A cell is magenta when its column and row add up to an even number: (0, 0) and (1, 1) are, (1,
  // 0) and (0, 1) are not.
  for (const Probe& p : {Probe{0, 0, true}, Probe{kPlaceholderCell, 0, false}, Probe{0, kPlaceholderCell, false},
                         Probe{kPlaceholderCell, kPlaceholderCell, true}, Probe{63, 63, true}}) {
    const testing::Pixel px = PixelAt(surface, p.x, p.y);
    EXPECT_EQ(px.r, p.magenta ? 255 : 0) << p.x << "," << p.y;
    EXPECT_EQ(px.g, 0);
    EXPECT_EQ(px.b, p.magenta ? 255 : 0);
    EXPECT_EQ(px.a, 255);
  }
}

TEST(ImageLoader, BadFilesLogAndGiveThePlaceholder) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string path;
  };
  // The cut PNG is given a length of 16 because its zero bytes would otherwise end the string
  // early. It holds the signature, a chunk length and the IHDR tag, but no image size.
  const Case cases[] = {
      {"missing", dir.File("nowhere.png")},
      {"not an image", dir.Write("broken.png", "definitely not a PNG")},
      {"truncated png", dir.Write("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))},
      {"broken svg", dir.Write("broken.svg", "<svg")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
#if defined(__SANITIZE_ADDRESS__)
    // SDL_image 2.6 leaks 16 bytes for every SVG it cannot parse; not ours to fix.
    if (std::string(c.name) == "broken svg") continue;
#endif
    // A new capture for each case, so an error from an earlier file cannot satisfy the check.
    LogCapture capture;
    SurfacePtr surface = LoadImageSurface(c.path);
    ExpectPlaceholder(surface.get());
    EXPECT_TRUE(capture.Contains(c.path, LogLevel::Error));
  }
}

TEST(ImageLoader, LoadsPngAndSvgAsRgba) {
  TempDir dir;
  // Width and height differ, so a mix-up of the two would show.
  SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(source.get(), nullptr, SDL_MapRGBA(source->format, 20, 40, 60, 128));
  const std::string png = dir.File("tile.png");
  ASSERT_EQ(IMG_SavePNG(source.get(), png.c_str()), 0);
  const std::string svg = dir.Write(
      "star.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="6"><rect width="10" height="6" fill="#00ff00"/></svg>)");

  struct Case {
    std::string path;
    int w, h;
    testing::Pixel centre;
  };
  const Case cases[] = {{png, 5, 3, {20, 40, 60, 128}}, {svg, 10, 6, {0, 255, 0, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    LogCapture capture;
    SurfacePtr surface = LoadImageSurface(c.path);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
    EXPECT_EQ(surface->w, c.w);
    EXPECT_EQ(surface->h, c.h);
    const testing::Pixel p = PixelAt(surface.get(), c.w / 2, c.h / 2);
    EXPECT_EQ(p.r, c.centre.r);
    EXPECT_EQ(p.g, c.centre.g);
    EXPECT_EQ(p.b, c.centre.b);
    EXPECT_EQ(p.a, c.centre.a);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
  }
}

TEST(ImageLoader, TexturesForASoftwareRenderer) {
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
  // Draws into `target` in memory, so the test needs no window and can read the pixels directly.
  // The surface has to outlive the renderer.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  TempDir dir;
  const std::string svg = dir.Write(
      "blue.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="8"><rect width="16" height="8" fill="#0000ff"/></svg>)");

  TexturePtr loaded = LoadImageTexture(renderer, svg);
  ASSERT_NE(loaded, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(loaded.get(), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 16);
  EXPECT_EQ(h, 8);

  LogCapture capture;
  TexturePtr missing = LoadImageTexture(renderer, dir.File("gone.png"));
  ASSERT_NE(missing, nullptr);
  SDL_QueryTexture(missing.get(), nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, kPlaceholderSize);
  // Null rectangles stretch the whole texture over the whole target.
  SDL_RenderCopy(renderer, missing.get(), nullptr, nullptr);
  // Drawing may be queued, so it is flushed before the surface is read.
  SDL_RenderPresent(renderer);
  const testing::Pixel corner = PixelAt(target.get(), 0, 0);
  EXPECT_EQ(corner.r, 255);
  EXPECT_EQ(corner.b, 255);
  EXPECT_EQ(corner.g, 0);
  EXPECT_TRUE(capture.Contains("gone.png", LogLevel::Error));

  // The file is good, but a texture cannot exist without a renderer, so the result is null and not
  // the placeholder.
  EXPECT_EQ(LoadImageTexture(nullptr, svg), nullptr);
  EXPECT_TRUE(capture.Contains("No renderer", LogLevel::Error));
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine::sdl
