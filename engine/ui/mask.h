#pragma once
// Clipping of children. Both kinds clip the graphics below them, for drawing and for
// hits, to the object's rectangle (its screen-aligned bounds when rotated).

#include "engine/ui/ui_component.h"

namespace engine {

// Clips children to the rectangle; needs no graphic.
class RectMask2D final : public UIComponent {
 public:
  RectMask2D() : UIComponent(UIKind::RectMask2D) {}
  bool WantsUpdate() const override { return false; }
};

// Clips children to the rectangle of the graphic on the same object, which is drawn
// only when showMaskGraphic is on (it still catches the pointer when hidden).
class Mask final : public UIComponent {
 public:
  Mask() : UIComponent(UIKind::Mask) {}
  bool ShowMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }
  bool WantsUpdate() const override { return false; }

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
