/*
 * Gives the SDL tests a scratch folder that lasts as long as its object, and ways to read a
 * surface: the colour of one pixel, or the box around the visible ones.
 */
#pragma once
// Small helpers shared by the SDL backend tests: a scratch folder and pixel reads.

#include <SDL.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::sdl::testing {

class TempDir {
 public:
  TempDir() {
    // mkdtemp writes the final name over the X's, so it needs a buffer it may change.
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane-sdl-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code form reports failure without throwing from the destructor. Symlinks are
    // removed, not followed.
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Write(const std::string& name, const std::string& content) const {
    // The temporary stream closes at the end of this statement, so the content is on file before
    // the path is returned.
    std::ofstream(File(name), std::ios::binary) << content;
    return File(name);
  }

 private:
  std::filesystem::path path_;
};

struct Pixel {
  int r, g, b, a;
};

// Any 32-bit surface; SDL does the format mapping.
inline Pixel PixelAt(SDL_Surface* surface, int x, int y) {
  // Rows are pitch bytes apart, which can be more than w * 4. The caller must keep x and y inside
  // the surface.
  const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
  std::uint32_t value = 0;
  std::memcpy(&value, row + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(value, surface->format, &r, &g, &b, &a);
  return {r, g, b, a};
}

struct Bounds {
  int left = -1, top = -1, right = -1, bottom = -1;  // inclusive; -1 when empty
  bool Empty() const { return left < 0; }
};

// Where pixels with alpha above zero are, within rows [rowBegin, rowEnd).
inline Bounds OpaqueBounds(SDL_Surface* surface, int rowBegin = 0, int rowEnd = -1) {
  if (rowEnd < 0) rowEnd = surface->h;
  Bounds b;
  for (int y = rowBegin; y < rowEnd; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (PixelAt(surface, x, y).a == 0) continue;
      if (b.Empty()) {
        // The first hit sets all four sides; the starting -1 would otherwise win every min for
        // left and top.
        b = {x, y, x, y};
      } else {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
    }
  }
  return b;
}

}  // namespace engine::sdl::testing
