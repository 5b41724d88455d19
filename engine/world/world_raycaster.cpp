/*
 * Finds the nearest Collider2D under a screen point by meeting one camera ray with each collider's
 * plane of constant z, then running the 2D overlap test at the meeting point. The overload without
 * a camera forwards to the one that takes it, and the installed callback uses that route, so the
 * main camera is looked up anew for each query. The only state kept between queries is the layer
 * mask the callback captured.
 */
#include "engine/world/world_raycaster.h"

#include <cmath>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"

namespace engine {
namespace {

int SortingOrderOf(const Collider2D& c) {
  const Renderer* r = c.GetGameObject()->GetComponent<Renderer>();
  return r ? r->SortingOrder() : 0;
}

}  // namespace

std::optional<WorldRaycastHit> RaycastWorld(const Camera& camera, Vector2 screenPosition, int layerMask) {
  CameraView view = camera.View();
  Ray ray = camera.ScreenPointToRay(screenPosition);
  if (std::fabs(ray.direction.z) < 1e-8f) return std::nullopt;  // looking along the planes: nothing to meet

  std::vector<Collider2D*> colliders;
  Physics2D::CollectQueryable(layerMask & camera.CullingMask(), colliders);

  std::optional<WorldRaycastHit> best;
  int bestOrder = 0;
  for (Collider2D* c : colliders) {
    float planeZ = c->GetTransform()->Position().z;
    // Solves origin.z + t * direction.z = planeZ: from z = -10 with direction.z = 0.5, a collider
    // at z = 0 gives t = 20. The early return above keeps the divisor away from zero, and a
    // negative t means the plane lies behind the ray's start.
    float t = (planeZ - ray.origin.z) / ray.direction.z;
    if (t < 0) continue;
    Vector3 point = ray.GetPoint(t);
    float depth = view.Depth(point);
    if (depth < view.nearClip || depth > view.farClip) continue;
    if (!c->OverlapPoint(point.XY())) continue;
    int order = SortingOrderOf(*c);
    // At equal t only a strictly higher order replaces the best, so orders 2, 2, 3 keep the first
    // over the second and then give way to the third.
    if (best && (t > best->distance || (t == best->distance && order <= bestOrder))) continue;
    best = WorldRaycastHit{Handle<GameObject>(c->GetGameObject()), Handle<Collider2D>(c), point, t};
    bestOrder = order;
  }
  return best;
}

std::optional<WorldRaycastHit> RaycastWorld(Vector2 screenPosition, int layerMask) {
  Camera* main = Camera::Main();
  if (!main) return std::nullopt;
  return RaycastWorld(*main, screenPosition, layerMask);
}

EventSystem::WorldRaycasterRegistration InstallWorldRaycaster(int layerMask) {
  return EventSystem::SetWorldRaycaster([layerMask](Vector2 screenPoint) {
    WorldHit hit;
    if (auto h = RaycastWorld(screenPoint, layerMask)) {
      hit.object = h->gameObject.Get();
      hit.point = h->worldPosition;
    }
    return hit;
  });
}

}  // namespace engine
