#pragma once
// Cameras look along their transform's forward axis (+z), with +x right and +y up, and
// cover the whole screen. Screen points are pixels with the origin at the bottom-left;
// the z of a screen point is its depth: the distance along the camera's forward axis.

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A camera frozen for one pass: position, axes and projection, so a draw list or a
// batch of conversions need not walk the transform hierarchy per point.
struct CameraView {
  Vector3 position;
  Quaternion rotation;
  Vector3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
  bool orthographic = false;
  float tanHalfFov = 0.577f;  // perspective: tan(vertical field of view / 2)
  float orthographicSize = 5;  // orthographic: half the view height in world units
  float aspect = 0.5625f;     // width / height
  float nearClip = 0.3f, farClip = 1000;
  float pixelWidth = 1080, pixelHeight = 1920;

  // Camera space: x right, y up, z forward (the depth).
  Vector3 WorldToCamera(Vector3 world) const;
  Vector3 CameraToWorld(Vector3 local) const { return position + rotation * local; }
  float Depth(Vector3 world) const { return Vector3::Dot(world - position, forward); }
  // Half the view rectangle's width and height at a depth.
  Vector2 HalfExtents(float depth) const;
  Vector3 WorldToScreen(Vector3 world) const;
  Vector3 ScreenToWorld(Vector3 screen) const;
};

class Camera final : public Component {
 public:
  enum class ClearFlags { SolidColor, DepthOnly, Nothing };

  Camera();

  // The camera set with SetMain while it is active and enabled; otherwise the first
  // active camera (in creation order) tagged main; null when there is none.
  static Camera* Main();
  static void SetMain(Camera* camera);
  // Active and enabled cameras by ascending Depth (drawn first to last).
  static std::vector<Camera*> AllCameras();

  bool IsTaggedMain() const { return taggedMain_; }
  void SetTaggedMain(bool tagged) { taggedMain_ = tagged; }

  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool orthographic) { orthographic_ = orthographic; }
  // Vertical field of view in degrees (perspective).
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float degrees);
  // Half the view height in world units (orthographic).
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float NearClipPlane() const { return near_; }
  float FarClipPlane() const { return far_; }
  void SetNearClipPlane(float distance) { near_ = distance; }
  void SetFarClipPlane(float distance) { far_ = distance; }

  // Draw order between cameras: lower depth draws first.
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  ClearFlags GetClearFlags() const { return clearFlags_; }
  void SetClearFlags(ClearFlags flags) { clearFlags_ = flags; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color color) { background_ = color; }
  // Bit n set: objects on layer n are drawn (and hit by the world raycaster).
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ & (1 << layer)) != 0; }

  // The viewport is the whole screen.
  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;

  CameraView View() const;

  Vector3 WorldToScreenPoint(Vector3 world) const { return View().WorldToScreen(world); }
  // `screen.z` is the depth along the forward axis.
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return View().ScreenToWorld(screen); }
  // Viewport points run 0..1 across the screen; z is the depth.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // From the near plane through the screen point, away from the camera.
  Ray ScreenPointToRay(Vector2 screen) const;

  // Corners of `viewport` (0..1 rectangle) at `depth`, in camera space, in the order
  // bottom-left, top-left, top-right, bottom-right.
  void CalculateFrustumCorners(Rect viewport, float depth, Vector3 corners[4]) const;
  // The same four corners of the full view, in world space.
  void ViewCornersAtDepth(float depth, Vector3 corners[4]) const;

  // For a GPU-style renderer: view space looks down -z, clip z runs -1..1.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  bool WantsUpdate() const override { return false; }

 private:
  bool taggedMain_ = false;
  bool orthographic_ = false;
  float fieldOfView_ = 60;
  float orthographicSize_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  float depth_ = 0;
  ClearFlags clearFlags_ = ClearFlags::SolidColor;
  Color background_{0.19f, 0.3f, 0.47f, 1};
  int cullingMask_ = ~0;
};

}  // namespace engine
