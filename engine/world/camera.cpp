/*
 * Converts between world, camera, viewport and screen space and picks which cameras are in use.
 * View copies the transform, projection and screen size into a CameraView, and the point
 * conversions then work on that copy, which does not follow later changes to the camera.
 * WorldToScreen and ScreenToWorld both scale by HalfExtents, which is what makes them inverses of
 * each other. Main and AllCameras search the registry that the constructor adds every camera to.
 */
#include "engine/world/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/internal/registry.h"

namespace engine {
namespace {

Handle<Camera>& ExplicitMain() {
  static Handle<Camera> main;
  return main;
}

// Keeps projections finite for points on or behind the camera plane.
constexpr float kMinDepth = 1e-6f;

}  // namespace

Vector3 CameraView::WorldToCamera(Vector3 world) const { return rotation.Inverse() * (world - position); }

Vector2 CameraView::HalfExtents(float depth) const {
  float halfHeight = orthographic ? orthographicSize : depth * tanHalfFov;
  return {halfHeight * aspect, halfHeight};
}

Vector3 CameraView::WorldToScreen(Vector3 world) const {
  Vector3 c = WorldToCamera(world);
  float d = c.z;
  // Pushes the divisor away from zero but keeps its sign, so a point just behind the camera is
  // still treated as behind. The z returned below is the unclamped depth.
  if (!orthographic && std::fabs(d) < kMinDepth) d = d < 0 ? -kMinDepth : kMinDepth;
  // Orthographic extents ignore depth, so any value would do there.
  Vector2 half = HalfExtents(orthographic ? 1.0f : d);
  float ndcX = half.x != 0 ? c.x / half.x : 0;
  float ndcY = half.y != 0 ? c.y / half.y : 0;
  // Maps -1..1 to pixels. With an orthographic size of 5 on a 1080 x 1920 screen, a point 2.5
  // above the axis has ndcY 0.5 and lands at y 1440, x 540.
  return {(ndcX + 1) * 0.5f * pixelWidth, (ndcY + 1) * 0.5f * pixelHeight, c.z};
}

Vector3 CameraView::ScreenToWorld(Vector3 screen) const {
  float ndcX = pixelWidth > 0 ? screen.x / pixelWidth * 2 - 1 : 0;
  float ndcY = pixelHeight > 0 ? screen.y / pixelHeight * 2 - 1 : 0;
  // In perspective the extents shrink with depth, so at depth 0 every screen point gives the
  // camera's own position.
  Vector2 half = HalfExtents(screen.z);
  return CameraToWorld({ndcX * half.x, ndcY * half.y, screen.z});
}

Camera::Camera() { internal::RegistryOf<Camera>().Add(this); }

Camera* Camera::Main() {
  // An inactive explicit camera is passed over but not forgotten: it wins again once it is active
  // and enabled.
  if (Camera* c = ExplicitMain().Get())
    if (c->IsActiveAndEnabled()) return c;
  Camera* found = nullptr;
  internal::RegistryOf<Camera>().ForEach([&](Camera* c) {
    if (!found && c->taggedMain_ && c->IsActiveAndEnabled()) found = c;
  });
  return found;
}

void Camera::SetMain(Camera* camera) { ExplicitMain() = Handle<Camera>(camera); }

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  internal::RegistryOf<Camera>().ForEach([&](Camera* c) {
    if (c->IsActiveAndEnabled()) out.push_back(c);
  });
  // Stable, so cameras of equal depth keep their registry order.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
  return out;
}

// Keeps half the angle above 0 and below 90 degrees, where the tangent in View would reach zero or
// blow up.
void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 1e-5f, 179.0f); }

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

float Camera::Aspect() const {
  int h = PixelHeight();
  return h > 0 ? float(PixelWidth()) / float(h) : 1.0f;
}

CameraView Camera::View() const {
  CameraView v;
  const Transform* t = GetTransform();
  v.position = t->Position();
  v.rotation = t->Rotation();
  v.right = v.rotation * Vector3{1, 0, 0};
  v.up = v.rotation * Vector3::Up();
  v.forward = v.rotation * Vector3::Forward();
  v.orthographic = orthographic_;
  v.tanHalfFov = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
  v.orthographicSize = orthographicSize_;
  v.aspect = Aspect();
  v.nearClip = near_;
  v.farClip = far_;
  v.pixelWidth = float(PixelWidth());
  v.pixelHeight = float(PixelHeight());
  return v;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  CameraView v = View();
  Vector3 s = v.WorldToScreen(world);
  return {v.pixelWidth > 0 ? s.x / v.pixelWidth : 0, v.pixelHeight > 0 ? s.y / v.pixelHeight : 0, s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  CameraView v = View();
  return v.ScreenToWorld({viewport.x * v.pixelWidth, viewport.y * v.pixelHeight, viewport.z});
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  CameraView v = View();
  Vector3 origin = v.ScreenToWorld({screen.x, screen.y, v.nearClip});
  // Orthographic rays all run parallel to forward; perspective rays spread from the camera's
  // position through the point on the near plane.
  Vector3 direction = v.orthographic ? v.forward : (origin - v.position).Normalized();
  // A near distance of 0 puts the origin on the camera itself and leaves no direction to
  // normalise.
  if (direction == Vector3::Zero()) direction = v.forward;
  return {origin, direction};
}

void Camera::CalculateFrustumCorners(Rect viewport, float depth, Vector3 corners[4]) const {
  CameraView v = View();
  Vector2 half = v.HalfExtents(depth);
  // Takes 0..1 to -1..1 before scaling: a vx of 0.25 lands at minus half of half.x.
  auto at = [&](float vx, float vy) { return Vector3{(vx * 2 - 1) * half.x, (vy * 2 - 1) * half.y, depth}; };
  corners[0] = at(viewport.x, viewport.y);
  corners[1] = at(viewport.x, viewport.y + viewport.height);
  corners[2] = at(viewport.x + viewport.width, viewport.y + viewport.height);
  corners[3] = at(viewport.x + viewport.width, viewport.y);
}

void Camera::ViewCornersAtDepth(float depth, Vector3 corners[4]) const {
  CalculateFrustumCorners(Rect(0, 0, 1, 1), depth, corners);
  CameraView v = View();
  for (int i = 0; i < 4; ++i) corners[i] = v.CameraToWorld(corners[i]);
}

Matrix4x4 Camera::WorldToCameraMatrix() const {
  const Transform* t = GetTransform();
  Matrix4x4 flipZ;
  flipZ.At(2, 2) = -1;
  // The object's own scale is left out so that it cannot stretch the view. The flip turns a point
  // 10 units ahead into z -10.
  return flipZ * Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  float aspect = Aspect();
  if (orthographic_) {
    float w = orthographicSize_ * aspect;
    return Matrix4x4::Orthographic(-w, w, -orthographicSize_, orthographicSize_, near_, far_);
  }
  return Matrix4x4::Perspective(fieldOfView_, aspect, near_, far_);
}

}  // namespace engine
