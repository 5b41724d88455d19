/*
 * Keeps a widget's tint in line with its state and turns clicks into events. Setters and pointer
 * handlers change a field and then call RefreshVisual, which picks the colour from the current
 * state; LateUpdate repeats this each frame. Button and Toggle check at the click itself that they
 * are active and interactable, because the tint does not block input.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/internal/canvas_groups.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  RefreshVisual();
}

bool Selectable::IsInteractable() const {
  return interactable_ && ui_internal::ResolveGroups(GetGameObject()).interactable;
}

void Selectable::SetTransition(Transition t) {
  // Must reset the tint here, since RefreshVisual leaves the graphic alone once the transition is
  // None.
  if (t == Transition::None)
    if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
  transition_ = t;
  RefreshVisual();
}

void Selectable::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  RefreshVisual();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic gets no more updates, so it would keep its last pressed or disabled colour.
  if (Graphic* old = TargetGraphic(); old && old != graphic && transition_ == Transition::ColorTint)
    old->SetTint(Color::White());
  targetGraphic_ = graphic;
  RefreshVisual();
}

void Selectable::Awake() {
  // As a new widget in an editor would: tint the graphic it sits on.
  if (!targetGraphic_)
    if (auto* g = GetComponent<Graphic>()) targetGraphic_ = g;
  RefreshVisual();
}

void Selectable::OnEnable() { RefreshVisual(); }

void Selectable::OnDisable() {
  // A release may not arrive while disabled, and the widget would otherwise come back looking
  // pressed.
  pressed_ = false;
  if (transition_ == Transition::ColorTint)
    if (Graphic* g = TargetGraphic()) g->SetTint(Color::White());
}

void Selectable::LateUpdate() { RefreshVisual(); }

void Selectable::RefreshVisual() {
  if (transition_ != Transition::ColorTint) return;
  Graphic* g = TargetGraphic();
  if (!g) return;
  // Disabled wins over pressed, so losing interactability in mid-press shows at once.
  g->SetTint(!IsInteractable() ? colors_.disabled : pressed_ ? colors_.pressed : colors_.normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  RefreshVisual();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshVisual();
}

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  // State and mark are updated before the event, so listeners already see the new value. A
  // listener that sets the same value again stops at the check above.
  isOn_ = on;
  RefreshMark();
  onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  // No early return here: the mark is refreshed even when the value is the same.
  isOn_ = on;
  RefreshMark();
}

void Toggle::SetMarkGraphic(Graphic* graphic) {
  mark_ = graphic;
  RefreshMark();
}

void Toggle::RefreshMark() {
  // Changes just the alpha, so the mark keeps its tint colour while hidden.
  if (Graphic* g = mark_.Get()) g->SetTint(g->Tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace engine
