#pragma once
// The pixel size of an image asset, read from its header (PNG) or its root element
// (SVG), so sprites know their native size without a renderer.

#include <optional>
#include <string>

#include "engine/scene/math.h"
#include "engine/scene/sprite.h"

namespace engine {

std::optional<Vector2> ImageSize(const std::string& key);
// A sprite over the whole image under `key`; nothing when the key is not an image.
std::optional<Sprite> SpriteFromImage(const std::string& key);

}  // namespace engine
