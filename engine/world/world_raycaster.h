#pragma once
// Pointer hits on world objects: a ray from the main camera through the screen point,
// met with each 2D collider's plane at the collider's own z. The event system asks this
// when no UI element takes the pointer.

#include <optional>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "engine/world/collider.h"

namespace engine {

class Camera;
class GameObject;

struct WorldRaycastHit {
  Handle<GameObject> gameObject;  // the collider's object
  Handle<Collider2D> collider;
  Vector3 worldPosition;  // where the ray meets the collider's plane
  float distance = 0;     // along the ray from its start on the near plane
};

// The nearest collider under the screen point (pixels, origin bottom-left) seen through
// `camera`: on a layer in both the camera's culling mask and `layerMask`, between the
// near and far planes. Equal distances go to the higher sorting order of a renderer on
// the collider's object, then to the older collider. Triggers count unless
// Physics2D::QueriesHitTriggers() is off.
std::optional<WorldRaycastHit> RaycastWorld(const Camera& camera, Vector2 screenPosition,
                                            int layerMask = Physics2D::AllLayers);
// The same through Camera::Main(); nothing when there is no main camera.
std::optional<WorldRaycastHit> RaycastWorld(Vector2 screenPosition, int layerMask = Physics2D::AllLayers);

// Plugs RaycastWorld (through the main camera) into the event system, so pointers the UI
// leaves free reach world colliders. The world takes pointers while the registration lives.
[[nodiscard]] EventSystem::WorldRaycasterRegistration InstallWorldRaycaster(int layerMask = Physics2D::AllLayers);

}  // namespace engine
