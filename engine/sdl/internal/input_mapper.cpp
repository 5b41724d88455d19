/*
 * Translates SDL events into the engine's input queue and reports window-level events back through
 * the returned outcome. Mouse and touch share a single pointer: whichever presses first owns it,
 * and presses from the other are dropped until its release. Positions become drawable pixels with
 * y running up, using the sizes last given to SetSizes, so those must follow every resize.
 */
#include "engine/sdl/internal/input_mapper.h"

#include <SDL.h>

#include "engine/scene/input.h"

namespace engine::sdl {

void InputMapper::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  drawableWidth_ = static_cast<float>(drawableWidth);
  drawableHeight_ = static_cast<float>(drawableHeight);
  // Window units can differ from pixels: an 800-wide window with a 1600-wide drawable gives 2, so
  // x = 100 maps to 200. A zero window size falls back to 1 instead of dividing by zero.
  scaleX_ = windowWidth > 0 ? drawableWidth_ / static_cast<float>(windowWidth) : 1.0f;
  scaleY_ = windowHeight > 0 ? drawableHeight_ / static_cast<float>(windowHeight) : 1.0f;
}

Vector2 InputMapper::FromWindow(float x, float y) const { return {x * scaleX_, drawableHeight_ - y * scaleY_}; }

// SDL gives touches as 0..1 of the window, so the drawable size alone scales them: y = 0.25 at
// height 1000 becomes 750.
Vector2 InputMapper::FromTouch(float x, float y) const {
  return {x * drawableWidth_, drawableHeight_ - y * drawableHeight_};
}

// Clears both owners, so callers must first check that the event belongs to the current press.
void InputMapper::Release(Vector2 position) {
  mouseHeld_ = false;
  finger_.reset();
  Input::PushPointer(PointerAction::Up, position);
}

InputOutcome InputMapper::Handle(const SDL_Event& e) {
  InputOutcome out;
  switch (e.type) {
    case SDL_QUIT:
      out.quit = true;
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESIZED:
          out.resized = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.focus = true;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // A press stays held: SDL still reports its release (it captures the mouse
          // while a button is down), and inventing one could click a button.
          out.focus = false;
          break;
        default:
          break;
      }
      break;
    // Mouse events SDL makes up from touches are left out: the finger events carry them.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || finger_) break;
      if (mouseHeld_) break;
      mouseHeld_ = true;
      Input::PushPointer(PointerAction::Down, FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      // Moves pass with no button held too, but not while a finger owns the pointer.
      if (e.motion.which == SDL_TOUCH_MOUSEID || finger_) break;
      Input::PushPointer(PointerAction::Move, FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      // Without a held press there is nothing to end, so a release whose press was ignored sends
      // no Up.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseHeld_) break;
      Release(FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN:
      if (finger_ || mouseHeld_) break;  // one pointer: later fingers are ignored
      finger_ = e.tfinger.fingerId;
      Input::PushPointer(PointerAction::Down, FromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERMOTION:
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      Input::PushPointer(PointerAction::Move, FromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId) break;
      Release(FromTouch(e.tfinger.x, e.tfinger.y));
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          // Holding the key counts as one press; backspace below does let repeats through.
          if (!e.key.repeat) Input::PushBackKey();
          break;
        // The text stream's editing characters (see InputField).
        case SDLK_BACKSPACE:
          Input::PushText("\b");
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          if (!e.key.repeat) Input::PushText("\n");
          break;
        default:
          break;
      }
      break;
    case SDL_TEXTINPUT:
      Input::PushText(e.text.text);
      break;
    default:
      break;
  }
  return out;
}

}  // namespace engine::sdl
