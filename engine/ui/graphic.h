#pragma once
// Base of everything a canvas draws: a colour and whether it catches the pointer.
// Graphics draw only under an active, enabled canvas, in hierarchy order there.

#include "engine/scene/math.h"
#include "engine/ui/ui_component.h"

namespace engine {

class Canvas;
struct DrawItem;

class Graphic : public UIComponent {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  // Transparent graphics still catch the pointer while this is on (an input blocker is
  // an invisible image).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // A colour multiplier owned by widgets (a button's pressed or disabled tint, a
  // toggle's mark), kept apart from the colour the game sets.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  // The nearest canvas on this object or above it.
  Canvas* GetCanvas() const;

  // Size a layout group or size fitter gives this graphic; negative: no preference.
  virtual Vector2 PreferredSize() const { return {-1, -1}; }
  // The smallest size it should get under layout control.
  virtual Vector2 MinSize() const { return {0, 0}; }

  bool WantsUpdate() const override { return false; }

 protected:
  Graphic() : UIComponent(UIKind::Graphic) {}

 private:
  friend class DrawListBuilder;
  // Fills the kind-specific part of a draw item; the builder has set the common part.
  virtual void Describe(DrawItem& item) const = 0;

  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
