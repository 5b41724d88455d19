#pragma once
// Owning handles for SDL objects, so callers never free by hand. SDL types are only
// declared here; the deleters live in the .cpp.

#include <memory>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine::sdl {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const noexcept;
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const noexcept;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

}  // namespace engine::sdl
