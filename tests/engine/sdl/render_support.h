#pragma once
// An offscreen app over a scratch assets folder, and images written into it, for the
// drawing tests.

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/runtime/options.h"
#include "engine/sdl/sdl_app.h"
#include "tests/engine/sdl/sdl_test_support.h"

namespace engine::sdl::testing {

struct Rgb {
  int r, g, b;
};

// Writes a PNG of `width` x `height` into the folder; `color(x, y)` is asked per pixel,
// y counted from the top row as image files store it.
inline void WritePng(const TempDir& dir, const std::string& name, int width, int height,
                     const std::function<Rgb(int x, int y)>& color) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Rgb c = color(x, y);
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = static_cast<std::uint8_t>(c.r);
      p[1] = static_cast<std::uint8_t>(c.g);
      p[2] = static_cast<std::uint8_t>(c.b);
      p[3] = 255;
    }
  IMG_SavePNG(s, dir.File(name).c_str());
  SDL_FreeSurface(s);
}

inline RuntimeOptions OffscreenOptions(const TempDir& assets, int width, int height) {
  RuntimeOptions o;
  o.offscreen = true;
  o.width = width;
  o.height = height;
  o.memoryOnlyPrefs = true;
  o.assetsDir = assets.Path();
  return o;
}

// The pixel at engine screen coordinates (origin bottom-left).
inline Pixel ScreenPixel(SDL_Surface* frame, int x, int y) { return PixelAt(frame, x, frame->h - 1 - y); }

inline bool Near(Pixel p, Rgb c, int tolerance = 12) {
  return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

}  // namespace engine::sdl::testing
