#pragma once
// SDL events into the engine's input queues: the left mouse button and the first touching
// finger are the single pointer (engine coordinates: drawable pixels, origin
// bottom-left), Escape and the Android back key are the back key, typed text and the
// editing keys reach the text stream. Window events come back to the app. Internal to
// engine/sdl.

#include <cstdint>
#include <optional>

#include "engine/scene/math.h"

union SDL_Event;

namespace engine::sdl {

struct InputOutcome {
  bool quit = false;
  bool resized = false;              // the drawable size may have changed
  std::optional<bool> focus;         // the window gained (true) or lost (false) focus
};

class InputMapper {
 public:
  // The window in screen coordinates and its drawable in pixels; mouse positions scale
  // by their ratio (high-DPI displays have more pixels than coordinates).
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);

  InputOutcome Handle(const SDL_Event& event);

  // Engine screen position of a mouse position in window coordinates.
  Vector2 FromWindow(float x, float y) const;
  // Engine screen position of a touch position (0..1 across the window).
  Vector2 FromTouch(float x, float y) const;

  bool PointerHeld() const { return mouseHeld_ || finger_.has_value(); }

 private:
  void Release(Vector2 position);

  float scaleX_ = 1, scaleY_ = 1;
  float drawableWidth_ = 0, drawableHeight_ = 0;
  bool mouseHeld_ = false;
  std::optional<std::int64_t> finger_;  // the finger that is the pointer
};

}  // namespace engine::sdl
