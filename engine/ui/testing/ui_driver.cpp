/*
 * Drives the UI by pushing pointer, key and text input and then stepping a frame so the app can
 * handle it. Path-based calls resolve the object with Find, take its centre from ScreenCenter
 * after forcing a canvas update, and pass that point to the raw pointer calls. Failures go through
 * Fail, which stores the message for LastError. Frames advance only through Step, so queries such
 * as IsHittable leave time alone.
 */
#include "engine/ui/testing/ui_driver.h"

#include <deque>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

namespace engine {

UIDriver::UIDriver(StepFn step) : step_(std::move(step)) {}

// Returns false so that callers can report and fail in one statement. Successful calls do not
// clear the message, so read it only after a failure.
bool UIDriver::Fail(std::string message) const {
  error_ = std::move(message);
  return false;
}

GameObject* UIDriver::Find(std::string_view path) const {
  World* world = World::CurrentOrNull();
  if (!world || path.empty()) return nullptr;
  size_t slash = path.find('/');
  // Without a slash, find gives npos and substr takes the whole path, leaving rest empty.
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  std::deque<GameObject*> queue;
  for (auto& r : world->Roots()) queue.push_back(r.get());
  while (!queue.empty()) {
    GameObject* o = queue.front();
    queue.pop_front();
    // Skipping an inactive object also leaves out its subtree, which cannot be active in the
    // hierarchy either.
    if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
    if (o->GetName() == first) {
      if (rest.empty()) return o;
      // A match on the first name whose remaining path is absent or inactive does not end the
      // search. For "A/B", an A without B is passed over, its children are queued, and a later A
      // can still match.
      if (Transform* t = o->GetTransform()->Find(rest))
        if (t->GetGameObject()->ActiveInHierarchy()) return t->GetGameObject();
    }
    Transform* t = o->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) queue.push_back(t->GetChild(i)->GetGameObject());
  }
  return nullptr;
}

std::optional<Vector2> UIDriver::ScreenCenter(std::string_view path) const {
  // Applies pending layout first; otherwise the corners could be those from before the latest
  // change.
  Canvas::ForceUpdateCanvases();
  GameObject* o = Find(path);
  if (!o) {
    Fail("no active object at \"" + std::string(path) + "\"");
    return std::nullopt;
  }
  RectTransform* rt = o->GetRectTransform();
  if (!rt) {
    Fail("\"" + std::string(path) + "\" is not a UI object");
    return std::nullopt;
  }
  Vector3 c[4];
  rt->GetWorldCorners(c);
  // Corners 0 and 2 are diagonal, so their average is the centre, even when rotated.
  return Vector2{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

bool UIDriver::IsHittable(std::string_view path) const {
  std::optional<Vector2> centre = ScreenCenter(path);
  if (!centre) return false;
  // Not null: ScreenCenter has just found the same path and no frame has run since.
  GameObject* target = Find(path);
  GameObject* top = RaycastUITop(*centre);
  if (!top) return Fail("nothing catches the pointer at \"" + std::string(path) + "\"");
  if (!top->GetTransform()->IsChildOf(target->GetTransform()))
    return Fail("\"" + std::string(path) + "\" is covered by \"" + top->GetTransform()->Path() + "\"");
  return true;
}

bool UIDriver::Click(std::string_view path) {
  if (!IsHittable(path)) return false;
  // The centre is present because IsHittable succeeded without stepping a frame.
  ClickAt(*ScreenCenter(path));
  return true;
}

bool UIDriver::WaitUntilHittable(std::string_view path, int maxFrames) {
  // Checks once more than it steps: a maxFrames of 2 gives three checks and two frames, and 0
  // checks the current state without stepping.
  for (int i = 0; i <= maxFrames; ++i) {
    if (IsHittable(path)) return true;
    if (i < maxFrames) Step();
  }
  // Extends the message left by the last failed IsHittable, so the reason for the wait is kept.
  error_ += " (after " + std::to_string(maxFrames) + " frames)";
  return false;
}

bool UIDriver::ClickWhenReady(std::string_view path, int maxFrames) {
  return WaitUntilHittable(path, maxFrames) && Click(path);
}

void UIDriver::ClickAt(Vector2 screen) {
  Press(screen);
  Release(screen);
}

void UIDriver::Press(Vector2 screen) {
  // Pushed before stepping, so the frame that runs next can pick it up.
  Input::PushPointer(PointerAction::Down, screen);
  Step();
}

void UIDriver::MoveTo(Vector2 screen) {
  Input::PushPointer(PointerAction::Move, screen);
  Step();
}

void UIDriver::Release(Vector2 screen) {
  Input::PushPointer(PointerAction::Up, screen);
  Step();
}

void UIDriver::Drag(Vector2 from, Vector2 to, int steps) {
  if (steps < 1) steps = 1;
  Press(from);
  // From x 0 to 100 in 5 steps, the moves land on 20, 40, 60, 80 and 100; with press and release
  // that takes 7 frames. The last move is already at the release point.
  for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (float(i) / float(steps)));
  Release(to);
}

// Unlike Click, this does not check what lies on top, so true means that the drag was played, not
// that the object received it.
bool UIDriver::DragBy(std::string_view path, Vector2 delta, int steps) {
  std::optional<Vector2> centre = ScreenCenter(path);
  if (!centre) return false;
  Drag(*centre, *centre + delta, steps);
  return true;
}

void UIDriver::PressBackKey() {
  Input::PushBackKey();
  Step();
}

void UIDriver::Type(std::string_view utf8) {
  Input::PushText(std::string(utf8));
  Step();
}

std::string UIDriver::TextOf(std::string_view path) const {
  GameObject* o = Find(path);
  if (!o) {
    Fail("no active object at \"" + std::string(path) + "\"");
    return {};
  }
  // The input field comes first, so its value is returned rather than that of a Text found on or
  // below the object.
  if (auto* field = o->GetComponent<InputField>()) return field->GetText();
  if (auto* text = o->GetComponentInChildren<Text>()) return text->GetText();
  Fail("\"" + std::string(path) + "\" has no text");
  return {};
}

void UIDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i)
    if (step_) step_();
}

}  // namespace engine
