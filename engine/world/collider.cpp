#include "engine/world/collider.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/world/internal/registry.h"

namespace engine {
namespace {
bool gQueriesHitTriggers = true;
}

Collider2D::Collider2D() { internal::RegistryOf<Collider2D>().Add(this); }

bool Collider2D::WorldToLocal2D(Vector2 worldPoint, Vector2& local) const {
  // The object's local plane as it lands on the world xy plane: an affine map whose
  // inverse takes the point back. Tilts out of the plane are projected away.
  Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
  float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  float px = worldPoint.x - m.At(0, 3), py = worldPoint.y - m.At(1, 3);
  local = {(d * px - b * py) / det, (a * py - c * px) / det};
  return true;
}

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  Vector2 local;
  if (!WorldToLocal2D(worldPoint, local)) return false;
  Vector2 p = local - Offset();
  // A small tolerance so a point on an edge stays inside after the round trip.
  const float eps = 1e-5f;
  return std::fabs(p.x) <= std::fabs(size_.x) * 0.5f + eps && std::fabs(p.y) <= std::fabs(size_.y) * 0.5f + eps;
}

bool Physics2D::QueriesHitTriggers() { return gQueriesHitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { gQueriesHitTriggers = hit; }

bool Physics2D::IsQueryable(const Collider2D& collider, int layerMask) {
  if (!collider.IsActiveAndEnabled()) return false;
  if (collider.IsTrigger() && !gQueriesHitTriggers) return false;
  int layer = collider.GetGameObject()->GetLayer();
  return layer >= 0 && layer < 32 && (layerMask & (1 << layer)) != 0;
}

void Physics2D::CollectQueryable(int layerMask, std::vector<Collider2D*>& out) {
  out.clear();
  internal::RegistryOf<Collider2D>().ForEach([&](Collider2D* c) {
    if (IsQueryable(*c, layerMask)) out.push_back(c);
  });
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
  Collider2D* found = nullptr;
  internal::RegistryOf<Collider2D>().ForEach([&](Collider2D* c) {
    if (!found && IsQueryable(*c, layerMask) && c->OverlapPoint(point)) found = c;
  });
  return found;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) {
  int count = 0;
  internal::RegistryOf<Collider2D>().ForEach([&](Collider2D* c) {
    if (size_t(count) < results.size() && IsQueryable(*c, layerMask) && c->OverlapPoint(point))
      results[size_t(count++)] = c;
  });
  return count;
}

}  // namespace engine
