/*
 * Turns image files into RGBA32 surfaces and alpha-blended textures, falling back to a generated
 * checker when a file cannot be decoded, converted or uploaded.
 */
#include "engine/sdl/image_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/base/log.h"

namespace engine::sdl {

SurfacePtr MakePlaceholderSurface(int width, int height) {
  // Sizes below 1 are raised to 1, so a zero or negative request still gives a surface with a
  // pixel in it.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
  const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
  for (int y = 0; y < surface->h; ++y) {
    // The pitch counts bytes and may exceed the row's pixels, so the offset is added to a byte
    // pointer before the cast.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      // Integer division numbers the cells: with 8-pixel cells, (9, 3) gives 1 + 0, odd, so black,
      // while (0, 0) is magenta.
      row[x] = ((x / kPlaceholderCell + y / kPlaceholderCell) % 2 == 0) ? magenta : black;
    }
  }
  return surface;
}

SurfacePtr LoadImageSurface(const std::string& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    Log::Error("Cannot load image " + path + ": " + IMG_GetError());
    return MakePlaceholderSurface();
  }
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!converted) {
    Log::Error("Cannot convert image " + path + ": " + SDL_GetError());
    return MakePlaceholderSurface();
  }
  return converted;
}

TexturePtr LoadImageTexture(SDL_Renderer* renderer, const std::string& path) {
  if (renderer == nullptr) {
    Log::Error("No renderer to load image " + path + " into");
    return nullptr;
  }
  SurfacePtr surface = LoadImageSurface(path);
  if (!surface) return nullptr;
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface.get()));
  if (!texture) {
    // Too large for the renderer, say: show the checker instead.
    Log::Error("Cannot make a texture of image " + path + ": " + SDL_GetError());
    SurfacePtr placeholder = MakePlaceholderSurface();
    if (placeholder) texture.reset(SDL_CreateTextureFromSurface(renderer, placeholder.get()));
    if (!texture) return nullptr;
  }
  // Set here once, for the image or the checker, whichever the texture now holds.
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace engine::sdl
