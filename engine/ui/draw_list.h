#pragma once
// The one order in which the UI is drawn and hit: the contract with the renderer.
//
// Order: canvases sort by (sorting layer, sorting order), ties in hierarchy order; a
// nested canvas that does not override the sorting belongs to its parent's canvas.
// Inside a canvas, graphics follow the hierarchy depth-first: a parent before its
// children, earlier siblings before later ones. The list runs back to front: draw it
// from the first item to the last; hit testing walks it from the last to the first.
//
// Coordinates are screen pixels with the origin at the bottom-left (the UI's world
// space). An SDL renderer flips y: sdlY = screenHeight - y.
//
// What the renderer should do with an item:
// - Skip it when color.a (and, for a gradient, colorBottom.a) is 0: such items are
//   there for hit testing only (invisible blockers, hidden mask graphics).
// - Map the item's local rectangle (0..localSize) onto the quad `corners`; the quad
//   carries rotation and scale, so it need not be axis-aligned.
// - Clip to `clip` when hasClip (an axis-aligned scissor in screen pixels).
// - Images: draw `sprite` (texture key, source rect inside the texture; null sprite
//   means a plain quad of `color`) through `uv`, the part of the source rect to show
//   (0..1 each way, bottom-left origin). Sliced: nine-slice with the sprite's border
//   (pixels of the source) shown `borderLocal` wide in local units (left, bottom,
//   right, top), scaled down evenly when the rectangle is smaller than the borders.
//   Filled horizontal or vertical: corners and uv are already cut to the filled part.
//   Filled radial: draw the pie of fillAmount from fillOrigin (see Image::FillOrigin)
//   in the direction fillClockwise, inside the full quad.
// - Texts: lay `text` out in the local rectangle with `alignment`, wrapping at
//   localSize.x when `wrap`; font size `fontSize` local units, so rasterise at
//   fontSize * pixelsPerUnit pixels. Colour `color` at the top and `colorBottom` at
//   the bottom of the text (equal without a gradient).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Graphic;
class GameObject;

enum class DrawKind : std::uint8_t { Image, Text };

struct DrawItem {
  DrawKind kind = DrawKind::Image;
  // The source; pointers and views below stay valid until the UI changes, so use the
  // list within the frame phase that built it.
  const Graphic* graphic = nullptr;

  // Screen pixels: bottom-left, top-left, top-right, bottom-right.
  Vector3 corners[4];
  Vector2 localSize;        // the graphic's rectangle in its own units
  float pixelsPerUnit = 1;  // screen pixels per local unit (the vertical scale)
  Color color;              // colour x tint, alpha x canvas groups, clamped to 0..1
  bool hasClip = false;
  Rect clip;                // screen pixels, when hasClip
  bool raycastTarget = false;  // catches the pointer (graphic flag and canvas groups)
  int sortingLayer = 0;     // of the canvas the item sorts with
  int sortingOrder = 0;

  // Images.
  const Sprite* sprite = nullptr;  // null: a plain colour quad
  Image::Type imageType = Image::Type::Simple;
  Rect uv{0, 0, 1, 1};
  Vector4 borderLocal;             // left, bottom, right, top in local units
  Image::FillMethod fillMethod = Image::FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;

  // Texts.
  std::string_view text;
  std::string_view font;
  int fontSize = 0;
  bool bold = false;
  bool wrap = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color colorBottom;
};

// Sizes the root canvases and runs layout (Canvas::ForceUpdateCanvases), then builds
// the list for the current world. The out form reuses the vector's storage.
void BuildUIDrawList(std::vector<DrawItem>& out);
std::vector<DrawItem> BuildUIDrawList();

struct UIRaycastResult {
  GameObject* gameObject = nullptr;
  const Graphic* graphic = nullptr;
};

// Every raycast target under the screen point, topmost first: the list walked
// backwards, keeping items whose rectangle holds the point inside their clip. Uses
// the layout as it stands (no layout pass).
std::vector<UIRaycastResult> RaycastUI(Vector2 screenPoint);
// The topmost one, or null.
GameObject* RaycastUITop(Vector2 screenPoint);

}  // namespace engine
