#pragma once
// Pointer callbacks. A component that implements one of these interfaces receives the
// event when the event system routes the pointer to its object (UI first, then world
// colliders), bubbling up the hierarchy to the first object that handles it.

#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels, origin bottom-left
  Vector2 delta;          // since the last event
  Vector2 pressPosition;  // where the press began
  Handle<GameObject> pointerEnter;  // what was hit
  Handle<GameObject> pointerPress;  // the object that took the press
  Handle<GameObject> pointerDrag;   // the object that takes the drag
  bool dragging = false;
  bool eligibleForClick = false;
  bool used = false;
  Vector3 worldPosition;  // the hit point, for world colliders
};

struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

}  // namespace engine
