#pragma once
// A sprite (or, without one, a plain colour quad) in a rectangle: stretched, nine-slice
// or partly filled.

#include "engine/scene/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class Image final : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom,
  // 1 from the top. Radial360: 0 bottom, 1 right, 2 top, 3 left, clockwise.
  enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

  const Sprite& GetSprite() const { return sprite_; }
  bool HasSprite() const { return sprite_.IsValid(); }
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  void ClearSprite() { sprite_ = Sprite{}; }

  Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  // Clamped to 0..1.
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool FillClockwise() const { return clockwise_; }
  void SetFillClockwise(bool on) { clockwise_ = on; }

  // The sprite's size in canvas units (100 sprite pixels per unit make one unit per
  // pixel); zero without a sprite.
  Vector2 NativeSize() const;
  // Anchors collapse to the minimum anchor and the rectangle takes the native size.
  void SetNativeSize();

  // Simple and filled: the native size; sliced: the border widths.
  Vector2 PreferredSize() const override;

 private:
  void Describe(DrawItem& item) const override;

  Sprite sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  float fillAmount_ = 1;
  bool clockwise_ = true;
};

}  // namespace engine
