#pragma once
// PNG and SVG files into SDL surfaces and textures. A missing or broken file logs an
// error and yields a magenta and black checker, so a bad asset shows on screen
// instead of crashing or vanishing.

#include <string>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

constexpr int kPlaceholderSize = 64;
constexpr int kPlaceholderCell = 8;

// SDL_PIXELFORMAT_RGBA32, straight alpha. SVG is rasterised at its own size. Null
// only when not even the placeholder could be made (out of memory).
SurfacePtr LoadImageSurface(const std::string& path);
// A texture for `renderer` from the file, or from the placeholder. Null when the
// renderer cannot make textures at all (also logged).
TexturePtr LoadImageTexture(SDL_Renderer* renderer, const std::string& path);

// The checker shown for a missing image.
SurfacePtr MakePlaceholderSurface(int width = kPlaceholderSize, int height = kPlaceholderSize);

}  // namespace engine::sdl
