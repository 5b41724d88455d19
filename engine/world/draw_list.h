#pragma once
// The world draw list: everything one camera sees, flattened into textured quads in
// the order to paint them. The window backend draws the list and knows nothing of
// renderers; headless runs and tests inspect the same list.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/world/material.h"

namespace engine {

class Camera;
class GameObject;

enum class WorldDrawKind { Sprite, Mesh, Line, Particle };

// One quad to paint: the triangles (0, 1, 2) and (0, 2, 3) of its corners, where
// `uv[i]` is the texture coordinate at corner i. An unflipped quad lists its corners
// bottom-left, top-left, top-right, bottom-right; a flipped sprite mirrors the positions
// and keeps the uvs.
//
// Texture lookup: `uv` runs 0..1 across `sourceRect`, origin bottom-left. An empty
// `sourceRect` (width 0) means the whole texture. A sprite passes its rect through as it
// stands, so the backend reads sprite rects the same way for UI images and world sprites.
// An empty `texture` means a flat quad of `color`.
struct WorldDrawItem {
  WorldDrawKind kind = WorldDrawKind::Sprite;
  Vector3 world[4];   // world space
  Vector2 screen[4];  // pixels of this camera's screen, origin bottom-left
  Vector2 uv[4];
  std::string texture;  // asset key of the image; empty for none
  Rect sourceRect;      // pixels inside the texture; width 0 = the whole texture
  Color color;          // renderer tint x material colour (x the particle's colour)
  // Named values for the shader stand-ins ("_Grey", "_DissolveAmount", ...); null when
  // the renderer has no material.
  std::shared_ptr<const Material> material;
  float depth = 0;       // view depth of the drawing object: distance along the camera's forward axis
  int sortingOrder = 0;  // breaks ties of equal depth: higher draws later (on top)
  int layer = 0;         // the object's layer
  Handle<GameObject> object;
};

// Everything `camera` sees, sorted back to front: by descending depth, then by ascending
// sorting order, then in creation order of the renderers. Skips inactive or disabled
// renderers, layers outside the camera's culling mask, and quads wholly off screen,
// nearer than the near plane or beyond the far plane. Reuses `out`'s storage. Items point
// at live materials and objects: draw the list in the frame that built it.
void BuildWorldDrawList(const Camera& camera, std::vector<WorldDrawItem>& out);
std::vector<WorldDrawItem> BuildWorldDrawList(const Camera& camera);

}  // namespace engine
