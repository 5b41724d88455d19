/*
 * Turns sprites, textured quads and lines into quads for the draw sink, and keeps each renderer's
 * material either shared or its own. The base constructor registers every renderer, which is how
 * the draw list finds it. Sprites and meshes are laid out in the object's plane and pass through
 * SetQuad with the object's matrix, after Cuts has split a sliced sprite along both axes. Lines
 * instead build one quad per segment, turned to the camera, and set their own depth in the sink.
 */
#include "engine/world/renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/world/internal/draw_sink.h"
#include "engine/world/internal/registry.h"

namespace engine {
namespace {

using Quad = internal::DrawSink::Quad;

// Fills a quad spanning [x0, x1] x [y0, y1] of the object's plane with the uv rectangle
// [u0, u1] x [v0, v1], mirrored as asked.
void SetQuad(Quad& q, const Matrix4x4& toWorld, float x0, float y0, float x1, float y1, float u0, float v0,
             float u1, float v1, bool mirrorX = false, bool mirrorY = false) {
  // Mirrors about the pivot, which is the local origin: a span from 0 to 2 becomes 0 to -2, while
  // each corner keeps its uv.
  float sx = mirrorX ? -1.0f : 1.0f, sy = mirrorY ? -1.0f : 1.0f;
  q.world[0] = toWorld.MultiplyPoint3x4({x0 * sx, y0 * sy, 0});
  q.world[1] = toWorld.MultiplyPoint3x4({x0 * sx, y1 * sy, 0});
  q.world[2] = toWorld.MultiplyPoint3x4({x1 * sx, y1 * sy, 0});
  q.world[3] = toWorld.MultiplyPoint3x4({x1 * sx, y0 * sy, 0});
  q.uv[0] = {u0, v0};
  q.uv[1] = {u0, v1};
  q.uv[2] = {u1, v1};
  q.uv[3] = {u1, v0};
}

// Nine-slice cuts along one axis: the border lengths shrink together when the size
// cannot hold them, as a sliced sprite smaller than its borders does.
void Cuts(float start, float size, float borderLo, float borderHi, float pixelSize, float ppu, float pos[4],
          float uv[4]) {
  float lo = borderLo / ppu, hi = borderHi / ppu;
  float room = std::fabs(size);
  // With both borders 1 unit long and a size of 1, k is 0.5: each border shrinks to 0.5 and the
  // middle slice has no width left.
  if (lo + hi > room && lo + hi > 0) {
    float k = room / (lo + hi);
    lo *= k;
    hi *= k;
  }
  pos[0] = start;
  pos[1] = start + lo;
  pos[2] = start + size - hi;
  pos[3] = start + size;
  uv[0] = 0;
  // The uv cuts use the unshrunk borders, so a squeezed border still shows all of its art. Borders
  // of 20 in 100 pixels cut at 0.2 and 0.8.
  uv[1] = pixelSize > 0 ? borderLo / pixelSize : 0;
  uv[2] = pixelSize > 0 ? 1 - borderHi / pixelSize : 1;
  uv[3] = 1;
}

}  // namespace

// Registering on construction gives the creation order that settles ties in the draw list. Nothing
// unregisters here, as the registry drops dead handles itself.
Renderer::Renderer() { internal::RegistryOf<Renderer>().Add(this); }

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  // Marks the material as shared again, so the next GetMaterial makes a fresh copy instead of
  // handing out the shared one.
  ownsMaterial_ = false;
}

Material* Renderer::GetMaterial() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return material_.get();
}

void Renderer::SetMaterial(const Material& material) {
  material_ = std::make_shared<Material>(material);
  ownsMaterial_ = true;
}

Vector2 SpriteRenderer::Size() const {
  // Zero in both axes means unset; a single non-zero component is enough for the stored size to be
  // used.
  if (size_.x != 0 || size_.y != 0) return size_;
  // A missing scale falls back to 100 pixels per unit, which also avoids dividing by zero: 200
  // pixels become 2 units.
  float ppu = sprite_.pixelsPerUnit > 0 ? sprite_.pixelsPerUnit : 100;
  return sprite_.Size() / ppu;
}

void SpriteRenderer::CollectDrawItems(internal::DrawSink& sink) const {
  if (!sprite_.IsValid()) return;
  Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
  Quad q;
  q.kind = WorldDrawKind::Sprite;
  q.texture = &sprite_.texture;
  q.sourceRect = sprite_.rect;
  q.color = color_;
  if (const auto& m = SharedMaterial()) q.color = q.color * m->GetColor();

  float ppu = sprite_.pixelsPerUnit > 0 ? sprite_.pixelsPerUnit : 100;
  Vector2 pixels = sprite_.Size();
  Vector2 size = drawMode_ == DrawMode::Sliced ? Size() : pixels / ppu;
  // Puts the pivot at the local origin: a width of 2 with pivot 0.5 spans -1 to 1.
  float x0 = -sprite_.pivot.x * size.x, y0 = -sprite_.pivot.y * size.y;

  if (drawMode_ == DrawMode::Simple) {
    SetQuad(q, toWorld, x0, y0, x0 + size.x, y0 + size.y, 0, 0, 1, 1, flipX_, flipY_);
    sink.Add(q);
    return;
  }
  float xs[4], us[4], ys[4], vs[4];
  Cuts(x0, size.x, sprite_.border.x, sprite_.border.z, pixels.x, ppu, xs, us);
  Cuts(y0, size.y, sprite_.border.y, sprite_.border.w, pixels.y, ppu, ys, vs);
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      // Skips slices without area. A sprite with no borders has empty outer slices and so adds
      // just the middle quad.
      if (xs[col + 1] == xs[col] || ys[row + 1] == ys[row]) continue;
      SetQuad(q, toWorld, xs[col], ys[row], xs[col + 1], ys[row + 1], us[col], vs[row], us[col + 1], vs[row + 1],
              flipX_, flipY_);
      sink.Add(q);
    }
}

void MeshRenderer::CollectDrawItems(internal::DrawSink& sink) const {
  Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
  Quad q;
  q.kind = WorldDrawKind::Mesh;
  const auto& m = SharedMaterial();
  // Without a material the quad is still added, with no texture and the default colour.
  if (m) {
    q.texture = &m->MainTexture();
    q.color = m->GetColor();
  }
  float x0 = -mesh_.pivot.x * mesh_.size.x, y0 = -mesh_.pivot.y * mesh_.size.y;
  SetQuad(q, toWorld, x0, y0, x0 + mesh_.size.x, y0 + mesh_.size.y, mesh_.uv.x, mesh_.uv.y,
          mesh_.uv.x + mesh_.uv.width, mesh_.uv.y + mesh_.uv.height);
  sink.Add(q);
}

void LineRenderer::SetPositionCount(int count) { positions_.resize(size_t(std::max(0, count))); }

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < PositionCount() ? positions_[size_t(index)] : Vector3{};
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index >= 0 && index < PositionCount()) positions_[size_t(index)] = position;
}

void LineRenderer::CollectDrawItems(internal::DrawSink& sink) const {
  if (positions_.size() < 2 || width_ <= 0) return;
  // Works on a copy, because the stored points must stay in local space for the next frame.
  std::vector<Vector3> points = positions_;
  if (!useWorldSpace_) {
    Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
    for (auto& p : points) p = toWorld.MultiplyPoint3x4(p);
  }
  const CameraView& view = sink.View();
  float total = 0, depth = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    depth += view.Depth(points[i]);
    if (i > 0) total += Vector3::Distance(points[i - 1], points[i]);
  }
  // The mean depth of the points serves the whole line, so its segments sort together: points at
  // depths 4 and 6 give 5.
  sink.SetDepth(depth / float(points.size()));

  Quad q;
  q.kind = WorldDrawKind::Line;
  q.color = color_;
  if (const auto& m = SharedMaterial()) {
    q.texture = &m->MainTexture();
    q.color = q.color * m->GetColor();
  }
  float half = width_ * 0.5f, along = 0;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    Vector3 a = points[i], b = points[i + 1];
    Vector3 dir = b - a;
    float length = dir.Magnitude();
    // Repeated points give no direction to build a side from, and they add nothing to the length.
    if (length <= 0) continue;
    // Broadside to the eye: perpendicular to the segment and to the line of sight.
    Vector3 sight = view.orthographic ? view.forward : (a + b) * 0.5f - view.position;
    Vector3 side = Vector3::Cross(sight, dir).Normalized();
    // A segment pointing straight along the line of sight has no visible width. Its length still
    // counts, so the texture on later segments stays in place.
    if (side == Vector3::Zero()) {
      along += length;
      continue;
    }
    side *= half;
    // Maps distance along the line to u: points at 0, 1 and 4 on a straight line give the segments
    // 0 to 0.25 and 0.25 to 1.
    float u0 = total > 0 ? along / total : 0;
    along += length;
    float u1 = total > 0 ? along / total : 1;
    q.world[0] = a - side;
    q.world[1] = a + side;
    q.world[2] = b + side;
    q.world[3] = b - side;
    q.uv[0] = {u0, 0};
    q.uv[1] = {u0, 1};
    q.uv[2] = {u1, 1};
    q.uv[3] = {u1, 0};
    sink.Add(q);
  }
}

}  // namespace engine
