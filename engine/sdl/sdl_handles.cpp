/*
 * Frees SDL surfaces and destroys textures when their owning handles let go of them.
 */
#include "engine/sdl/sdl_handles.h"

#include <SDL.h>

namespace engine::sdl {

void SurfaceDeleter::operator()(SDL_Surface* surface) const noexcept { SDL_FreeSurface(surface); }
void TextureDeleter::operator()(SDL_Texture* texture) const noexcept { SDL_DestroyTexture(texture); }

}  // namespace engine::sdl
