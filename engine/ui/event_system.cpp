/*
 * Turns each frame's raw pointer events, typed text and back key into handler calls on UI objects,
 * or on world objects where no UI is hit. OnEnable registers two hooks: one runs Process in the
 * Input phase, the other runs canvas layout late in the frame. Process drains the input and drives
 * one state per pointer through Press, Move and Release, which find their targets with HitTest.
 * Handlers can destroy objects or disable the system in the middle of this, so objects are held as
 * handles and looked up again after calls.
 */
#include "engine/ui/event_system.h"

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/internal/execute_events.h"

namespace engine {

using ui_internal::Execute;
using ui_internal::ExecuteHierarchy;
using ui_internal::FindHandler;

namespace {
Handle<EventSystem>& CurrentSlot() {
  static Handle<EventSystem> current;
  return current;
}

// The one raycaster shared by the whole program. The id names the registration that owns it, with
// 0 for none; nextId keeps counting up so that an old registration does not match a newer
// raycaster.
struct RaycasterSlot {
  int id = 0;
  int nextId = 0;
  WorldRaycaster fn;
};
RaycasterSlot& Raycaster() {
  static RaycasterSlot slot;
  return slot;
}
}  // namespace

// --- World raycaster ------------------------------------------------------------------

EventSystem::WorldRaycasterRegistration& EventSystem::WorldRaycasterRegistration::operator=(
    WorldRaycasterRegistration&& o) noexcept {
  // Without this check a self-move would unregister the raycaster. Zeroing the source's id keeps
  // its destructor from clearing what now belongs here.
  if (this != &o) {
    Reset();
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void EventSystem::WorldRaycasterRegistration::Reset() {
  // Clears the slot only while this registration still owns it: if 1 was replaced by 2, destroying
  // 1 leaves 2 in place.
  if (id_ != 0 && Raycaster().id == id_) {
    Raycaster().id = 0;
    Raycaster().fn = nullptr;
  }
  id_ = 0;
}

EventSystem::WorldRaycasterRegistration EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) {
  RaycasterSlot& slot = Raycaster();
  slot.fn = std::move(raycaster);
  // An empty function removes the current raycaster, and the returned registration owns nothing.
  if (!slot.fn) {
    slot.id = 0;
    return WorldRaycasterRegistration();
  }
  slot.id = ++slot.nextId;
  return WorldRaycasterRegistration(slot.id);
}

// --- Lifetime -------------------------------------------------------------------------

EventSystem* EventSystem::Current() { return CurrentSlot().Get(); }

bool EventSystem::BackKeyPressedThisFrame() {
  EventSystem* es = Current();
  return es && es->backKey_;
}

void EventSystem::OnEnable() {
  // The first enabled system keeps the slot. Others still add their hooks, but the Current() check
  // inside makes those do nothing.
  if (!CurrentSlot()) CurrentSlot() = Handle<EventSystem>(this);
  World& world = World::Current();
  inputHook_ = world.AddHook(FramePhase::Input, 0, [this] {
    if (Current() == this) Process();
  });
  // Late, after the components' LateUpdate and the tweens: what the frame draws.
  layoutHook_ = world.AddHook(FramePhase::LateUpdate, 1000, [this] {
    if (Current() == this) Canvas::ForceUpdateCanvases();
  });
}

void EventSystem::OnDisable() {
  World& world = World::Current();
  world.RemoveHook(inputHook_);
  world.RemoveHook(layoutHook_);
  inputHook_ = layoutHook_ = 0;
  if (CurrentSlot().Get() == this) CurrentSlot().Reset();
  // Reset in place: a handler running inside Process may be what disabled us, and its
  // caller still holds the pointer state.
  for (auto& [id, state] : pointers_) {
    state = PointerState{};
    state.data.pointerId = id;
  }
  selected_.Reset();
  backKey_ = false;
}

// --- Selection ------------------------------------------------------------------------

GameObject* EventSystem::CurrentSelectedGameObject() const { return selected_.Get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
  GameObject* old = selected_.Get();
  if (old == object) return;
  // Changed before the handlers run, so OnDeselect already sees the new selection and may replace
  // it.
  selected_ = Handle<GameObject>(object);
  if (old) Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
  // A deselect handler may have selected something else meanwhile; that choice stands.
  if (object && selected_.Get() == object) Execute<ISelectHandler>(object, [](ISelectHandler& h) { h.OnSelect(); });
}

// --- Frames ---------------------------------------------------------------------------

bool EventSystem::IsPointerOverGameObject() const { return RaycastUITop(Input::PointerPosition()) != nullptr; }

// The UI wins over the world. A UI hit reports the screen position with z = 0 as its point; a miss
// on both gives a null object.
WorldHit EventSystem::HitTest(Vector2 position) const {
  if (GameObject* ui = RaycastUITop(position)) return {ui, Vector3{position.x, position.y, 0}};
  if (Raycaster().fn) return Raycaster().fn(position);
  return {};
}

// Adding an unknown pointer can reallocate the vector, so a reference returned earlier may no
// longer be valid. Callers therefore look the state up again for each use.
EventSystem::PointerState& EventSystem::StateFor(int pointerId) {
  for (auto& [id, state] : pointers_)
    if (id == pointerId) return state;
  pointers_.emplace_back(pointerId, PointerState{});
  pointers_.back().second.data.pointerId = pointerId;
  return pointers_.back().second;
}

void EventSystem::Process() {
  Handle<EventSystem> self(this);
  Canvas::UpdateRootCanvases();
  // Cleared before draining, so several queued presses still read as one flag that lasts until the
  // next call.
  backKey_ = false;
  while (Input::TakeBackKey()) backKey_ = true;
  // Text and events are taken out of the input before any handler runs, so the loop works on its
  // own copies.
  const std::string text = Input::TakeText();
  const std::vector<RawPointerEvent> events = Input::TakePointerEvents();
  for (const RawPointerEvent& e : events) {
    if (!Input::MultiTouchEnabled() && e.pointerId != 0) continue;
    // Copy out: handlers may add pointers, which moves the states.
    int id = e.pointerId;
    switch (e.action) {
      case PointerAction::Down:
        // A second down without an up first finishes the old press, so its handlers still get
        // their release. That release may destroy the system, hence the check before Press.
        if (StateFor(id).pressed) Release(StateFor(id), e.position);
        if (self) Press(StateFor(id), e.position);
        break;
      case PointerAction::Move:
        if (StateFor(id).pressed) Move(StateFor(id), e.position);
        else StateFor(id).data.position = e.position;
        break;
      case PointerAction::Up:
        if (StateFor(id).pressed) Release(StateFor(id), e.position);
        break;
    }
    if (!self) return;  // a handler destroyed the event system
  }
  // Text goes in after the pointer events, so a press in this frame that changes the selection
  // also decides which field receives it.
  if (!text.empty())
    if (GameObject* selected = selected_.Get())
      if (auto* field = selected->GetComponent<InputField>(); field && field->IsActiveAndEnabled())
        field->ProcessTextInput(text);
}

void EventSystem::Press(PointerState& s, Vector2 position) {
  PointerEventData& d = s.data;
  const int id = d.pointerId;
  // Everything but the pointer id starts afresh, so nothing from the previous press carries over.
  d = PointerEventData{};
  d.pointerId = id;
  d.position = d.pressPosition = position;
  s.pressed = true;

  WorldHit hit = HitTest(position);
  d.pointerEnter = Handle<GameObject>(hit.object);
  d.worldPosition = hit.point;
  // Held as a handle because the deselect handler below may destroy the object; it is checked
  // again afterwards.
  Handle<GameObject> target(hit.object);

  // Pressing anything but the selected object ends the selection (an edit ends).
  if (GameObject* selected = selected_.Get())
    if (FindHandler<ISelectHandler>(target.Get()) != selected) SetSelectedGameObject(nullptr);
  if (!target) return;

  GameObject* press = ExecuteHierarchy<IPointerDownHandler>(target.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  if (!press) press = FindHandler<IPointerClickHandler>(target.Get());
  d.pointerPress = Handle<GameObject>(press);
  d.eligibleForClick = true;
  // Searched from the hit object and not from the press object, so a child can take the press
  // while an ancestor takes the drag.
  d.pointerDrag = Handle<GameObject>(FindHandler<IDragHandler>(target.Get()));
  if (GameObject* drag = d.pointerDrag.Get())
    Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::Move(PointerState& s, Vector2 position) {
  PointerEventData& d = s.data;
  // Taken before the position is overwritten, so it is the step since the last recorded position.
  d.delta = position - d.position;
  d.position = position;
  if (!d.pointerDrag.Get()) return;
  // Distance is measured from the press point, not from the last move. With the default threshold
  // of 10, a press at (0, 0) moved to (6, 0) does not drag yet; moving on to (6, 8) gives exactly
  // 10 and starts it. The same move then also sends OnDrag.
  if (!d.dragging && Vector2::Distance(position, d.pressPosition) >= dragThreshold_) {
    Execute<IBeginDragHandler>(d.pointerDrag.Get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  if (!d.dragging) return;
  // A drag taken by something other than the pressed object cancels its press.
  if (d.pointerPress.Get() != d.pointerDrag.Get()) {
    Execute<IPointerUpHandler>(d.pointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.eligibleForClick = false;
    d.pointerPress.Reset();
  }
  Execute<IDragHandler>(d.pointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::Release(PointerState& s, Vector2 position) {
  PointerEventData& d = s.data;
  d.delta = position - d.position;
  d.position = position;
  s.pressed = false;

  WorldHit hit = HitTest(position);
  d.pointerEnter = Handle<GameObject>(hit.object);
  // A release over nothing keeps the earlier world position.
  if (hit.object) d.worldPosition = hit.point;
  Handle<GameObject> over(hit.object);
  // Copies of the press and drag state: a handler that disables the system resets the pointer
  // state in place, and OnEndDrag must still reach the drag object.
  Handle<GameObject> press = d.pointerPress;
  Handle<GameObject> drag = d.pointerDrag;
  bool dragging = d.dragging;

  Execute<IPointerUpHandler>(press.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  GameObject* clickHandler = FindHandler<IPointerClickHandler>(over.Get());
  // The null check matters when nothing was pressed and nothing clickable is under the release,
  // where the two would compare equal.
  if (press.Get() && press.Get() == clickHandler && d.eligibleForClick)
    Execute<IPointerClickHandler>(press.Get(), [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (dragging) Execute<IEndDragHandler>(drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });

  d.pointerPress.Reset();
  d.pointerDrag.Reset();
  d.dragging = false;
  d.eligibleForClick = false;
}

}  // namespace engine
