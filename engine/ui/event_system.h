#pragma once
// Routes the pointer to the UI, or else to the world, once per frame. The event system
// drains engine::Input in the Input phase: each raw event in the order it came, so a
// press and a release inside one frame still make a click.
//
// A press goes to the topmost raycast target under the pointer (the draw list walked
// backwards, see draw_list.h); when the UI has none there, to what the world
// raycaster reports. From the hit object the event bubbles up to the first object with
// an active component that handles it:
//   press    OnPointerDown (that object takes the press; without a handler the first
//            click handler does), and the first drag handler is remembered;
//   move     once the pointer is pixelDragThreshold away from the press: OnBeginDrag,
//            then OnDrag on every move; when the drag object is not the press object,
//            the press object gets OnPointerUp then and loses its click;
//   release  OnPointerUp to the press object, OnPointerClick to it when the release
//            lands on it (the first click handler above the release hit is the press
//            object), then OnEndDrag to the drag object.
// Every component of the target object that handles the event receives it.

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"
#include "engine/scene/pointer_events.h"
#include "engine/ui/draw_list.h"

namespace engine {

class GameObject;

// Selection (the input field being edited).
struct ISelectHandler {
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};
struct IDeselectHandler {
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};
// Sent to the drag object at the press, before any drag starts (a scroll view stops).
struct IInitializePotentialDragHandler {
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};

// What the world under a screen point is: the object hit and the hit point.
struct WorldHit {
  GameObject* object = nullptr;
  Vector3 point;
};
using WorldRaycaster = std::function<WorldHit(Vector2 screenPoint)>;

class EventSystem final : public Component {
 public:
  // The enabled event system, or null.
  static EventSystem* Current();

  // Plugs the world's hit test in; it answers for the points the UI leaves free. The
  // registration clears it when destroyed (unless replaced since).
  class WorldRaycasterRegistration {
   public:
    WorldRaycasterRegistration() = default;
    explicit WorldRaycasterRegistration(int id) : id_(id) {}
    ~WorldRaycasterRegistration() { Reset(); }
    WorldRaycasterRegistration(WorldRaycasterRegistration&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    WorldRaycasterRegistration& operator=(WorldRaycasterRegistration&& o) noexcept;
    WorldRaycasterRegistration(const WorldRaycasterRegistration&) = delete;
    WorldRaycasterRegistration& operator=(const WorldRaycasterRegistration&) = delete;
    void Reset();

   private:
    int id_ = 0;
  };
  [[nodiscard]] static WorldRaycasterRegistration SetWorldRaycaster(WorldRaycaster raycaster);

  // True when the pointer's current position is over a UI raycast target.
  bool IsPointerOverGameObject() const;
  std::vector<UIRaycastResult> RaycastAll(Vector2 screenPoint) const { return RaycastUI(screenPoint); }

  // The back key (escape) went down in this frame; false without an event system.
  static bool BackKeyPressedThisFrame();

  GameObject* CurrentSelectedGameObject() const;
  // Deselects the previous object (OnDeselect), then selects this one (OnSelect).
  void SetSelectedGameObject(GameObject* object);

  float PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // One frame of input; the Input-phase hook calls it.
  void Process();

  bool WantsUpdate() const override { return false; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct PointerState {
    PointerEventData data;
    bool pressed = false;
  };
  PointerState& StateFor(int pointerId);
  void Press(PointerState& s, Vector2 position);
  void Move(PointerState& s, Vector2 position);
  void Release(PointerState& s, Vector2 position);
  WorldHit HitTest(Vector2 position) const;

  std::vector<std::pair<int, PointerState>> pointers_;
  Handle<GameObject> selected_;
  float dragThreshold_ = 10;
  bool backKey_ = false;
  int inputHook_ = 0;
  int layoutHook_ = 0;
};

}  // namespace engine
