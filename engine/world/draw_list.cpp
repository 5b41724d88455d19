/*
 * Builds one camera's list of quads in painting order. BuildWorldDrawList walks the renderer
 * registry, calls Begin on one sink and lets the renderer push its quads through Add, which
 * projects, culls and stamps them; a final sort settles the order. Begin has to run before a
 * renderer's quads arrive, because Add reads the renderer, depth and layer that it left in the
 * sink.
 */
#include "engine/world/draw_list.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "engine/world/internal/draw_sink.h"
#include "engine/world/internal/registry.h"
#include "engine/world/renderer.h"

namespace engine {
namespace internal {

void DrawSink::Begin(const Renderer& renderer) {
  renderer_ = &renderer;
  // A default that LineRenderer replaces through SetDepth; the next Begin sets it afresh, so one
  // renderer's override never reaches another's quads.
  depth_ = view_.Depth(renderer.GetTransform()->Position());
  layer_ = renderer.GetGameObject()->GetLayer();
}

void DrawSink::Add(const Quad& quad) {
  WorldDrawItem item;
  float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
  for (int i = 0; i < 4; ++i) {
    Vector3 s = view_.WorldToScreen(quad.world[i]);
    item.world[i] = quad.world[i];
    item.screen[i] = {s.x, s.y};
    item.uv[i] = quad.uv[i];
    if (i == 0) {
      minX = maxX = s.x;
      minY = maxY = s.y;
      minZ = maxZ = s.z;
    } else {
      minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
      minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
      minZ = std::min(minZ, s.z), maxZ = std::max(maxZ, s.z);
    }
  }
  // Tests the full depth range of the corners, so a quad that straddles a plane stays: with a near
  // plane of 0.3, corners from 0.1 to 0.5 are kept.
  if (maxZ < view_.nearClip || minZ > view_.farClip) return;
  // Corners behind the camera project unreliably; only cull by screen when all are in front.
  if (minZ > 0 && (maxX < 0 || minX > view_.pixelWidth || maxY < 0 || minY > view_.pixelHeight)) return;

  item.kind = quad.kind;
  if (quad.texture) item.texture = *quad.texture;
  item.sourceRect = quad.sourceRect;
  item.color = quad.color;
  item.material = renderer_->SharedMaterial();
  item.depth = depth_;
  item.sortingOrder = renderer_->SortingOrder();
  item.layer = layer_;
  item.object = Handle<GameObject>(renderer_->GetGameObject());
  out_.push_back(std::move(item));
}

}  // namespace internal

void BuildWorldDrawList(const Camera& camera, std::vector<WorldDrawItem>& out) {
  out.clear();
  CameraView view = camera.View();
  internal::DrawSink sink(view, out);
  internal::RegistryOf<Renderer>().ForEach([&](Renderer* r) {
    if (!r->IsActiveAndEnabled() || !camera.SeesLayer(r->GetGameObject()->GetLayer())) return;
    sink.Begin(*r);
    r->CollectDrawItems(sink);
  });
  // The sort must be stable: quads equal in depth and sorting order keep the order they were added
  // in, which is creation order across renderers and emission order within one effect.
  std::stable_sort(out.begin(), out.end(), [](const WorldDrawItem& a, const WorldDrawItem& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.sortingOrder < b.sortingOrder;
  });
}

std::vector<WorldDrawItem> BuildWorldDrawList(const Camera& camera) {
  std::vector<WorldDrawItem> out;
  BuildWorldDrawList(camera, out);
  return out;
}

}  // namespace engine
