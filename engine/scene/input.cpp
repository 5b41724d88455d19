/*
 * Buffers input between frames in one shared state that backends fill and the event system drains.
 * Pointer events and text leave in one batch, back keys one at a time, while position and held
 * state can be polled without consuming anything.
 */
#include "engine/scene/input.h"

namespace engine {
namespace {
struct InputState {
  std::vector<RawPointerEvent> pointer;
  int backKeys = 0;
  std::string text;
  Vector2 position;
  bool held = false;
  bool multiTouch = true;
};
InputState& S() {
  static InputState s;
  return s;
}
}  // namespace

void Input::PushPointer(PointerAction action, Vector2 p, int pointerId) {
  // Filtering happens on arrival, so turning multi-touch off does not remove events already
  // queued.
  if (!S().multiTouch && pointerId != 0) return;
  S().pointer.push_back({action, p, pointerId});
  // Polling follows pointer 0 alone. After a press and release between two frames PointerHeld is
  // false, though both events are still queued.
  if (pointerId == 0) {
    S().position = p;
    if (action == PointerAction::Down) S().held = true;
    if (action == PointerAction::Up) S().held = false;
  }
}

void Input::PushBackKey() { ++S().backKeys; }
void Input::PushText(const std::string& utf8) { S().text += utf8; }

std::vector<RawPointerEvent> Input::TakePointerEvents() {
  std::vector<RawPointerEvent> out;
  // Swapping empties the queue in the same step, so each event is handed out once.
  out.swap(S().pointer);
  return out;
}

// Two presses need two calls to drain; a caller that reads one per frame handles the second a
// frame later.
bool Input::TakeBackKey() {
  if (S().backKeys == 0) return false;
  --S().backKeys;
  return true;
}

std::string Input::TakeText() {
  std::string out;
  out.swap(S().text);
  return out;
}

Vector2 Input::PointerPosition() { return S().position; }
bool Input::PointerHeld() { return S().held; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
// Also discards undelivered events and turns multi-touch back on.
void Input::Reset() { S() = InputState{}; }

}  // namespace engine
