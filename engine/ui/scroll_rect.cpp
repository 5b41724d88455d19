/*
 * Moves a content rectangle under a viewport by writing the content's anchored position. A drag
 * records where pointer and content started, and each drag event then places the content relative
 * to that start; LateUpdate turns the content's motion during the drag into velocity_, and after
 * release uses it to glide. CalculateOffset supplies the correction that keeps clamped content
 * over the viewport, for both drag and glide. Bounds are taken in viewport space and their
 * differences are added straight to anchored positions. ContentBounds and
 * SetContentAnchoredPosition dereference the content, so callers must check it first.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
// Axis 0 is x, any other value y. This overload returns a reference, so the per-axis loops can
// write through it.
float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

RectTransform* ScrollRect::Viewport() const {
  RectTransform* v = viewport_.Get();
  return v ? v : GetRectTransform();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = Viewport()->GetRect();
  return {r.Min(), r.Max()};
}

// The content in viewport space, grown to at least the viewport's size around its
// pivot, so a short content rests at its pivot side instead of drifting.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* content = content_.Get();
  RectTransform* view = Viewport();
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // Inverted start values, so the first corner replaces both. Taking the extremes of four corners
  // also covers a rotated content.
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (auto& c : corners) {
    Vector2 p = view->InverseTransformPoint(c).XY();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  Bounds viewBounds = ViewBounds();
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) / 2;
  Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = At(viewBounds.Size(), axis) - At(size, axis);
    if (excess > 0) {
      // Shifts the centre so the pivot side stays where it was. With a view of 0..100, a content
      // of 0..40 and pivot 0, the excess is 60 and the centre goes from 20 to 50, giving bounds
      // 0..100; pivot 1 would grow it the other way.
      At(center, axis) -= excess * (At(pivot, axis) - 0.5f);
      At(size, axis) = At(viewBounds.Size(), axis);
    }
  }
  return {center - size / 2, center + size / 2};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == MovementType::Unrestricted || !content_) return offset;
  Bounds content = ContentBounds();
  Bounds view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    float lo = At(content.min, axis) + At(delta, axis);
    float hi = At(content.max, axis) + At(delta, axis);
    float maxOffset = At(view.max, axis) - hi;
    float minOffset = At(view.min, axis) - lo;
    // A gap at the low edge gives a negative correction, one at the high edge a positive one. For
    // a view of 0..100, content at 20..220 yields -20 and content at -150..50 yields 50.
    // ContentBounds is at least as large as the view, so both gaps cannot be open at once.
    if (minOffset < -0.001f) At(offset, axis) = minOffset;
    else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  Vector2 current = content->AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  // An unchanged position is not written again.
  if (!(position == current)) content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::ScreenToViewportLocal(Vector2 screen) const {
  RectTransform* view = Viewport();
  // Screen pixels are used directly as world x and y, at the viewport's depth.
  return view->InverseTransformPoint({screen.x, screen.y, view->Position().z}).XY();
}

Vector2 ScrollRect::NormalizedPosition() const {
  Vector2 out;
  if (!content_) return out;
  Bounds content = ContentBounds();
  Bounds view = ViewBounds();
  for (int axis = 0; axis < 2; ++axis) {
    float hidden = At(content.Size(), axis) - At(view.Size(), axis);
    // With nothing to scroll the division below would be by about zero, so the result is just one
    // end or the other.
    if (hidden <= 0.001f) At(out, axis) = At(view.min, axis) > At(content.min, axis) ? 1.0f : 0.0f;
    else At(out, axis) = (At(view.min, axis) - At(content.min, axis)) / hidden;
  }
  return out;
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  Bounds content = ContentBounds();
  Bounds view = ViewBounds();
  float hidden = At(content.Size(), axis) - At(view.Size(), axis);
  // With a view starting at 0 and 100 units hidden, value 0.25 wants the content's low edge at
  // -25; if it is at -50, the position moves by +25. The value is not clamped here, and a disabled
  // scroll axis is still moved.
  float wantedMin = At(view.min, axis) - value * hidden;
  Vector2 position = c->AnchoredPosition();
  float moved = At(position, axis) + wantedMin - At(content.min, axis);
  if (std::fabs(At(position, axis) - moved) > 0.01f) {
    At(position, axis) = moved;
    c->SetAnchoredPosition(position);
    // Otherwise a glide in progress would carry the content away from the position just set.
    At(velocity_, axis) = 0;
  }
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedAxis(position.x, 0);
  SetNormalizedAxis(position.y, 1);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!IsActiveAndEnabled() || !content_) return;
  pointerStartLocal_ = ScreenToViewportLocal(e.position);
  contentStartPosition_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  // dragging_ stays false when OnBeginDrag refused the drag, so the stale start points are not
  // used.
  if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
  Vector2 delta = ScreenToViewportLocal(e.position) - pointerStartLocal_;
  // Measured from the start of the drag, not from the last event, so after overshooting an edge
  // the content waits until the pointer has come back.
  Vector2 position = contentStartPosition_ + delta;
  // The bounds are those of the content where it is now, so the offset needs the step from there,
  // not from the drag's start.
  position += CalculateOffset(position - content_->AnchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Without this, a view disabled in mid-drag would come back still dragging, and LateUpdate would
// neither glide nor clamp it.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  // Unscaled time, so gliding does not depend on the game's time scale.
  float dt = Time::UnscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  // Runs at zero velocity too when the content is out of bounds, for example after it was resized.
  if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
    Vector2 position = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& v = At(velocity_, axis);
      if (inertia_) {
        // The power makes the slowdown independent of frame rate: at 0.135, a speed of 1000 is 135
        // after one second however many frames that took. Speeds below 1 are cut to 0, as the
        // decay alone would not end.
        v *= std::pow(deceleration_, dt);
        if (std::fabs(v) < 1) v = 0;
        At(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_ == MovementType::Clamped) {
      Vector2 clamp = CalculateOffset(position - c->AnchoredPosition());
      position += clamp;
      // Gliding into an edge stops there.
      for (int axis = 0; axis < 2; ++axis)
        if (At(clamp, axis) != 0) At(velocity_, axis) = 0;
    }
    SetContentAnchoredPosition(position);
  }
  // Blends towards the speed of this frame instead of taking it whole, so one uneven frame does
  // not decide the glide. A dt of 0.02 takes a fifth of the difference, 0.1 or more takes all; the
  // dt check prevents a division by zero.
  if (dragging_ && inertia_ && dt > 0) {
    Vector2 fresh = (c->AnchoredPosition() - previousPosition_) / dt;
    velocity_ = velocity_ + (fresh - velocity_) * Mathf::Clamp01(dt * 10);
  }
  // Recorded outside drags as well, so the first frame of a drag does not measure a jump from an
  // old position.
  previousPosition_ = c->AnchoredPosition();
}

}  // namespace engine
