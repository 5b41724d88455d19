#pragma once
// Paints one frame into an SDL renderer: a clear, every camera's world draw list (lowest
// camera depth first), then the UI draw list, as batched triangles. Internal to
// engine/sdl.

#include <memory>

#include "engine/sdl/sdl_handles.h"

namespace engine::sdl {

class TextRenderer;
class TextureCache;

struct FrameStats {
  int worldItems = 0;
  int uiItems = 0;  // drawn, not counting invisible hit-test items
  int texts = 0;
  int drawCalls = 0;
  int triangles = 0;
};

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, TextRenderer& text);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Draws the current world and UI over the whole target, whose height in pixels is
  // the engine's screen height (engine y runs up, SDL's down).
  void Draw(int screenHeight);

  const FrameStats& LastStats() const;
  TextureCache& Textures();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
