#pragma once
// Widgets the player presses. A selectable reacts only while it is interactable: its
// own flag and every canvas group above it (see CanvasGroup). With the colour-tint
// transition its target graphic (by default the graphic on the same object) shows the
// normal, pressed or disabled colour.

#include "engine/scene/object.h"
#include "engine/scene/pointer_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };
  struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color pressed{0.784f, 0.784f, 0.784f, 1};
    Color disabled{0.784f, 0.784f, 0.784f, 0.5f};
  };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // The own flag and the canvas groups above.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  Selectable() = default;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Keeps the tint in step with canvas groups that change under it.
  void LateUpdate() override;
  void RefreshVisual();

 private:
  Handle<Graphic> targetGraphic_;
  ColorBlock colors_;
  Transition transition_ = Transition::ColorTint;
  bool interactable_ = true;
  bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  // Raised on a click (press and release on the button) while interactable.
  UIEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  // Raised with the new value whenever it changes through a click or SetIsOn.
  UIEvent<bool> onValueChanged;

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  // The mark shown while on (hidden through its tint's alpha while off).
  Graphic* MarkGraphic() const { return mark_.Get(); }
  void SetMarkGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& e) override;

 private:
  void RefreshMark();
  Handle<Graphic> mark_;
  bool isOn_ = false;
};

}  // namespace engine
