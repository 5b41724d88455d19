#pragma once
// A sprite names an image asset and the part of it to draw. Renderers load the texture
// by key; the scene only carries the reference, so headless runs need no images.

#include <string>

#include "engine/scene/math.h"

namespace engine {

struct Sprite {
  std::string texture;  // asset key of the image file
  std::string name;
  Rect rect;            // pixels inside the texture; width 0 means the whole image
  Vector2 pivot{0.5f, 0.5f};
  Vector4 border;       // nine-slice insets in pixels: left, bottom, right, top
  float pixelsPerUnit = 100;
  Vector2 nativeSize{100, 100};  // the image's size in pixels when rect is empty

  bool IsValid() const { return !texture.empty(); }
  Vector2 Size() const { return rect.width > 0 ? rect.Size() : nativeSize; }
  bool operator==(const Sprite& o) const { return texture == o.texture && rect == o.rect; }
};

}  // namespace engine
