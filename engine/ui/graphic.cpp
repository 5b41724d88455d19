/*
 * Looks up a graphic's canvas, works out image sizes and fills in the image part of a draw item.
 * Native size, preferred size and sliced borders share one conversion from sprite pixels to local
 * units. Describe needs the item's corners to be set already, because linear fills cut them in
 * place.
 */
#include "engine/ui/graphic.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/image.h"

namespace engine {

Canvas* Graphic::GetCanvas() const { return GetGameObject()->GetComponentInParent<Canvas>(); }

// --- Image ----------------------------------------------------------------------------

namespace {
// A sprite at 100 pixels per unit maps one to one, and one at 50 gives 2 units per pixel. Zero or
// negative values fall back to 1, which avoids the division.
float UnitsPerSpritePixel(const Sprite& s) { return s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f; }
}  // namespace

void Image::SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }

Vector2 Image::NativeSize() const {
  if (!HasSprite()) return {0, 0};
  return sprite_.Size() * UnitsPerSpritePixel(sprite_);
}

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!rt || !HasSprite()) return;
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(NativeSize());
}

Vector2 Image::PreferredSize() const {
  if (!HasSprite()) return {0, 0};
  // A sliced image can shrink down to its borders: 10 left and 20 right at 100 pixels per unit ask
  // for a width of 30.
  if (type_ == Type::Sliced) {
    const Vector4& b = sprite_.border;
    return Vector2{b.x + b.z, b.y + b.w} * UnitsPerSpritePixel(sprite_);
  }
  return NativeSize();
}

void Image::Describe(DrawItem& item) const {
  item.kind = DrawKind::Image;
  item.sprite = HasSprite() ? &sprite_ : nullptr;
  item.imageType = type_;
  item.fillMethod = fillMethod_;
  item.fillAmount = fillAmount_;
  item.fillOrigin = fillOrigin_;
  item.fillClockwise = clockwise_;
  if (type_ == Type::Sliced && HasSprite()) {
    float k = UnitsPerSpritePixel(sprite_);
    item.borderLocal = {sprite_.border.x * k, sprite_.border.y * k, sprite_.border.z * k, sprite_.border.w * k};
  }
  // Radial fills keep the full quad and leave the cutting to the renderer.
  if (type_ != Type::Filled || fillMethod_ == FillMethod::Radial360) return;

  // Linear fills: cut the quad and the source to the filled part here, so the renderer
  // draws them like a simple image. The quad is affine, so its edges interpolate.
  const Vector3 bl = item.corners[0], tl = item.corners[1], tr = item.corners[2], br = item.corners[3];
  auto lerp = [](Vector3 a, Vector3 b, float t) { return a + (b - a) * t; };
  float a = fillAmount_;
  Rect uv{0, 0, 1, 1};
  if (fillMethod_ == FillMethod::Horizontal) {
    uv.width = a;
    if (fillOrigin_ == Right) {
      // Filling from the right keeps the right edge and moves the left one: at 0.25 the left
      // corners go 75% of the way across and uv covers 0.75..1.
      uv.x = 1 - a;
      item.corners[0] = lerp(bl, br, 1 - a);
      item.corners[1] = lerp(tl, tr, 1 - a);
    } else {
      item.corners[2] = lerp(tl, tr, a);
      item.corners[3] = lerp(bl, br, a);
    }
  } else {
    uv.height = a;
    if (fillOrigin_ == Top) {
      uv.y = 1 - a;
      // Filling from the top pulls the bottom corners up: at 0.25 they sit a quarter of the way
      // down from the top edge.
      item.corners[0] = lerp(tl, bl, a);
      item.corners[3] = lerp(tr, br, a);
    } else {
      item.corners[1] = lerp(bl, tl, a);
      item.corners[2] = lerp(br, tr, a);
    }
  }
  item.uv = uv;
}

}  // namespace engine
