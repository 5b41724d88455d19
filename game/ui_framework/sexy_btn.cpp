/*
 * Plays a press and release bounce on the object's scale and tells shared listeners about each
 * accepted press. Pressing stops the running bounce and shrinks the button; releasing starts
 * Recover, which steps through its targets and ends at the scale recorded in Awake.
 */
#include "game/ui_framework/sexy_btn.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tasks/awaits.h"

engine::Subscription SexyBtn::PressHook::Add(std::function<void()> listener) {
  if (!listener) return {};
  // The list hands its handlers a SexyBtn pointer, which this wrapper drops for listeners that
  // take no argument.
  return list_.Add([l = std::move(listener)](SexyBtn* const&) { l(); });
}

SexyBtn::PressHook& SexyBtn::OnPointerDownEvent() {
  static PressHook hook;
  return hook;
}

bool SexyBtn::Interactable() const {
  engine::Selectable* s = s_.Get();
  return !s || s->Interactable();
}

void SexyBtn::Awake() {
  s_ = GetComponent<engine::Selectable>();
  // Recorded before any press can shrink the button, as every later scale is a multiple of it.
  initScale_ = GetTransform()->LocalScale();
}

// Disabling can stop a bounce halfway, so the button returns at its own scale.
void SexyBtn::OnEnable() { GetTransform()->SetLocalScale(initScale_); }

void SexyBtn::OnDisable() { recovery_.Stop(); }

void SexyBtn::OnPointerDown(engine::PointerEventData&) {
  if (!Interactable()) return;
  recovery_.Stop();
  // A listener may destroy this button; the handle then tests false and the members are left
  // alone.
  engine::Handle<SexyBtn> self(this);
  OnPointerDownEvent().Invoke();
  if (!self) return;
  GetTransform()->SetLocalScale(initScale_ * kPressScale);
}

void SexyBtn::OnPointerUp(engine::PointerEventData&) {
  if (!Interactable()) return;
  // Two bounces at once would both write the scale.
  recovery_.Stop();
  if (!IsActiveAndEnabled()) return;
  recovery_ = engine::StartRoutine(this, Recover());
}

engine::Task<void> SexyBtn::Recover() {
  // The routine stops with the object, so `this` holds while it runs.
  const float targets[] = {1.1f, 0.9f, 1.0f};
  engine::Transform* t = GetTransform();
  for (float factor : targets) {
    const engine::Vector3 target = initScale_ * factor;
    for (float elapsed = 0; elapsed < kPhaseSeconds;) {
      elapsed += engine::Time::DeltaTime();
      const engine::Vector3 current = t->LocalScale();
      // Blends from the current scale, not the phase's start, so it closes in faster than
      // linearly. With 0.02 second frames, 0.9 toward 1.1 gives 0.94, then 1.004; the phase's last
      // step has a share of 1 and lands on the target.
      t->SetLocalScale(current + (target - current) * std::min(1.0f, elapsed / kPhaseSeconds));
      co_await engine::NextFrame();
    }
  }
  t->SetLocalScale(initScale_);
}
