#pragma once
// Raw input as the backend reports it. Backends push events between frames; the event
// system drains them at the start of the next frame, in order, so a press and release
// inside one frame still make a click.

#include <string>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

struct RawPointerEvent {
  PointerAction action;
  Vector2 position;  // screen pixels, origin bottom-left
  int pointerId = 0;
};

class Input {
 public:
  // Backend side.
  static void PushPointer(PointerAction action, Vector2 screenPosition, int pointerId = 0);
  static void PushBackKey();
  static void PushText(const std::string& utf8);

  // Consumer side (the event system, once per frame).
  static std::vector<RawPointerEvent> TakePointerEvents();
  static bool TakeBackKey();
  static std::string TakeText();

  // Polling, kept current by PushPointer.
  static Vector2 PointerPosition();
  static bool PointerHeld();

  // Single-touch mode: only pointer 0 is delivered.
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);

  static void Reset();
};

}  // namespace engine
