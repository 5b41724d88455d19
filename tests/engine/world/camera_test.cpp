/*
 * Checks how a camera maps points between world, viewport and screen space, and how the main
 * camera is picked. Cameras are created while a World is alive, and the pixel results depend on
 * the size given to its SetScreen, so that size is set before the first conversion. The third
 * component of a screen or viewport point is the depth along the camera's forward axis, which is
 * what makes the way back to world space possible. Expected values come from plain trigonometry or
 * from a second conversion path, compared within a tolerance.
 */
#include "engine/world/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "tests/engine/world/world_test_util.h"

namespace engine {
namespace {

using testing::MakeCamera;
using testing::Near;

struct ScreenCase {
  int width, height;
  bool orthographic;
};

class CameraRoundTrip : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBackReturnsThePoint) {
  World world;
  const ScreenCase c = GetParam();
  world.SetScreen(c.width, c.height);
  // A game-like camera: behind the board, looking slightly down at it.
  Camera* cam = MakeCamera({0.4f, 0.2f, -12}, {0, -0.3f, 0}, c.orthographic);
  // Both values are set so that one test body serves the perspective and the orthographic
  // instances.
  cam->SetFieldOfView(41);
  cam->SetOrthographicSize(6);

  // These points all lie in front of the camera, at depths of about 10 to 20; a perspective round
  // trip has no meaning at depth zero.
  const Vector3 points[] = {{0, 0, 0.1f}, {-0.625f, 1.3f, 0.12f}, {2.5f, -4, 0.22f}, {0.3f, 0.7f, -2}, {-3, 5, 8}};
  for (Vector3 p : points) {
    Vector3 s = cam->WorldToScreenPoint(p);
    EXPECT_TRUE(Near(cam->ScreenToWorldPoint(s), p)) << "point " << p.x << "," << p.y << "," << p.z;
    // Viewport coordinates run from 0 to 1 across the screen, so scaling by the pixel size must
    // give the screen point. The depth has to survive in z too, or the conversion back below would
    // miss.
    Vector3 v = cam->WorldToViewportPoint(p);
    EXPECT_NEAR(v.x * float(c.width), s.x, 1e-2f);
    EXPECT_NEAR(v.y * float(c.height), s.y, 1e-2f);
    EXPECT_TRUE(Near(cam->ViewportToWorldPoint(v), p));
  }
  // And from the screen side: pixels at a depth land back on the same pixels.
  const Vector3 screens[] = {{0, 0, 5}, {float(c.width), float(c.height), 12}, {123, 456, 0.5f}};
  for (Vector3 s : screens) EXPECT_TRUE(Near(cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s)), s, 2e-2f));
}

// Both sizes have the aspect 0.5625, so the instances differ only in pixel scale and projection.
INSTANTIATE_TEST_SUITE_P(Screens, CameraRoundTrip,
                         ::testing::Values(ScreenCase{1080, 1920, false}, ScreenCase{540, 960, false},
                                           ScreenCase{1080, 1920, true}, ScreenCase{540, 960, true}));

TEST(Camera, ScreenEdgesMatchTheFieldOfViewAndOrthographicSize) {
  World world;
  world.SetScreen(540, 960);
  // Position and target coincide here; the expected values below need the camera to face straight
  // along +z.
  Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
  cam->SetFieldOfView(60);
  // The field of view is the full vertical angle, so half of 60 degrees gives tan(30) * 10, about
  // 5.77 units from the centre to the top edge.
  const float half = std::tan(30 * Mathf::Deg2Rad) * 10;  // half height at depth 10
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({0, half, 10}), {270, 960, 10}));
  // The horizontal half extent is the vertical one times the aspect 540 / 960 = 0.5625, about 3.25
  // units.
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({half * 0.5625f, 0, 10}), {540, 480, 10}));
  EXPECT_TRUE(Near(cam->ScreenToWorldPoint({0, 0, 10}), {-half * 0.5625f, -half, 10}));

  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  // Orthographic size is half the view height: 5 units up and 5 * 0.5625 = 2.8125 across reach the
  // corner. Depth is passed through without changing x or y.
  EXPECT_TRUE(Near(cam->WorldToScreenPoint({2.8125f, 5, 3}), {540, 960, 3}));
  EXPECT_TRUE(Near(cam->ScreenToWorldPoint({270, 480, 7}), {0, 0, 7}));
}

TEST(Camera, ScreenToWorldAtDepthFindsThePointOnTheBoardPlane) {
  World world;
  world.SetScreen(1080, 1920);
  // Looking straight along +z, a depth of (plane z - camera z) lands exactly on the plane.
  Camera* cam = MakeCamera({0, -0.3f, -15}, {0, -0.3f, 0});
  const float camZ = cam->GetTransform()->Position().z;
  for (float plane : {0.1f, 0.12f, -2.0f}) {
    // For the plane at 0.1 the depth is 0.1 + 15 = 15.1, for the one at -2 it is 13.
    Vector3 p = cam->ScreenToWorldPoint({700, 300, plane - camZ});
    EXPECT_NEAR(p.z, plane, 1e-4f);
    // The board point projects back under the same pixel.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint(p), {700, 300, plane - camZ}, 1e-2f));
  }
  // Tilted, the depth is measured along the camera's forward axis, not along world z.
  cam->GetTransform()->LookAt({0, -2, 0});
  Vector3 p = cam->ScreenToWorldPoint({100, 1800, 14});
  // The pixel is well off centre, so the point is farther than 14 from the camera; only its part
  // along the forward axis is exactly 14.
  EXPECT_NEAR(Vector3::Dot(p - cam->GetTransform()->Position(), cam->GetTransform()->Forward()), 14, 1e-3f);
}

TEST(Camera, ViewCornersAtADepth) {
  World world;
  world.SetScreen(1080, 1920);
  Camera* cam = MakeCamera({1, 2, -20}, {1, 2, 0});
  cam->SetFieldOfView(50);
  Vector3 local[4];
  // These corners are in the camera's local space, so its position (1, 2, -20) must not show up in
  // them.
  cam->CalculateFrustumCorners(Rect(0, 0, 1, 1), 65, local);
  const float h = std::tan(25 * Mathf::Deg2Rad) * 65, w = h * 0.5625f;
  EXPECT_TRUE(Near(local[0], {-w, -h, 65}));  // bottom-left
  EXPECT_TRUE(Near(local[1], {-w, h, 65}));   // top-left
  EXPECT_TRUE(Near(local[2], {w, h, 65}));    // top-right
  EXPECT_TRUE(Near(local[3], {w, -h, 65}));   // bottom-right

  Vector3 worldCorners[4];
  cam->ViewCornersAtDepth(65, worldCorners);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Near(worldCorners[i], cam->GetTransform()->TransformPoint(local[i]), 2e-3f));
  // The same corners are the screen's corners seen at that depth.
  EXPECT_TRUE(Near(worldCorners[0], cam->ScreenToWorldPoint({0, 0, 65}), 2e-3f));
  EXPECT_TRUE(Near(worldCorners[2], cam->ScreenToWorldPoint({1080, 1920, 65}), 2e-3f));
  // Corners 0 and 3 span the bottom edge, 0 and 1 the left edge, so these distances are the full
  // width and height.
  EXPECT_NEAR(Vector3::Distance(worldCorners[0], worldCorners[3]), 2 * w, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(worldCorners[0], worldCorners[1]), 2 * h, 1e-3f);

  // A part of the view.
  cam->CalculateFrustumCorners(Rect(0.5f, 0.5f, 0.5f, 0.5f), 10, local);
  // The rectangle starts at the middle of the view, so its bottom-left corner lies on the forward
  // axis and its top-right one is the corner of the whole view.
  EXPECT_TRUE(Near(local[0], {0, 0, 10}));
  EXPECT_TRUE(Near(local[2], {std::tan(25 * Mathf::Deg2Rad) * 10 * 0.5625f, std::tan(25 * Mathf::Deg2Rad) * 10, 10}));
}

TEST(Camera, ScreenPointRayStartsOnTheNearPlaneThroughThePixel) {
  World world;
  world.SetScreen(1080, 1920);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0}, ortho);
    cam->SetNearClipPlane(0.5f);
    Ray ray = cam->ScreenPointToRay({200, 1500});
    EXPECT_NEAR(ray.direction.Magnitude(), 1, 1e-5f);
    EXPECT_TRUE(Near(ray.origin, cam->ScreenToWorldPoint({200, 1500, 0.5f})));
    // Following the ray to depth 10 lands under the same pixel.
    float t = (0 - ray.origin.z) / ray.direction.z;
    // The board plane z = 0 is 10 in front of the camera. The ray starts at z = -9.5, so t is 9.5
    // for the orthographic camera and longer for the slanted perspective ray.
    EXPECT_TRUE(Near(cam->WorldToScreenPoint(ray.GetPoint(t)), {200, 1500, 10}, 1e-2f));
    if (ortho) {
      EXPECT_TRUE(Near(ray.direction, {0, 0, 1}));
    }
    Destroy(cam->GetGameObject());
  }
}

TEST(Camera, MatricesAgreeWithTheScreenConversion) {
  World world;
  world.SetScreen(1080, 1920);
  for (bool ortho : {false, true}) {
    Camera* cam = MakeCamera({0.5f, -1, -8}, {0, -0.3f, 0}, ortho);
    // The right-hand matrix applies first: world to camera, then projection.
    Matrix4x4 clip = cam->ProjectionMatrix() * cam->WorldToCameraMatrix();
    Vector3 p{0.7f, 1.1f, 0.12f};
    Vector3 ndc = clip.MultiplyPoint(p);
    Vector3 s = cam->WorldToScreenPoint(p);
    // Normalized coordinates run from -1 to 1, so they are shifted and halved to 0 to 1 before
    // scaling to pixels.
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, s.x, 0.05f) << "ortho " << ortho;
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, s.y, 0.05f) << "ortho " << ortho;
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
    Destroy(cam->GetGameObject());
  }
}

TEST(Camera, MainIsTheSetOneOrTheFirstActiveTaggedOne) {
  World world;
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera* plain = MakeCamera({0, 0, -10}, {0, 0, 0}, false, "Plain");
  Camera* first = MakeCamera({0, 0, -10}, {0, 0, 0}, false, "First");
  Camera* second = MakeCamera({0, 0, -10}, {0, 0, 0}, false, "Second");
  EXPECT_EQ(Camera::Main(), nullptr);  // nothing tagged
  first->SetTaggedMain(true);
  second->SetTaggedMain(true);
  EXPECT_EQ(Camera::Main(), first);
  first->GetGameObject()->SetActive(false);
  EXPECT_EQ(Camera::Main(), second);
  // The set camera wins although it carries no tag.
  Camera::SetMain(plain);
  EXPECT_EQ(Camera::Main(), plain);
  plain->SetEnabled(false);  // a disabled override gives way to the tagged ones
  EXPECT_EQ(Camera::Main(), second);
  plain->SetEnabled(true);
  // Destroying the set camera must also give way to the tagged ones, without a call to SetMain.
  Destroy(plain->GetGameObject());
  EXPECT_EQ(Camera::Main(), second);
  Camera::SetMain(nullptr);

  first->GetGameObject()->SetActive(true);
  first->SetDepth(5);
  second->SetDepth(-1);
  std::vector<Camera*> all = Camera::AllCameras();
  ASSERT_EQ(all.size(), 2u);
  // The list is sorted by ascending depth, -1 before 5, which here reverses the creation order.
  EXPECT_EQ(all[0], second);
  EXPECT_EQ(all[1], first);
}

TEST(Camera, AspectFollowsTheScreen) {
  World world;
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  world.SetScreen(1080, 1920);
  EXPECT_FLOAT_EQ(cam->Aspect(), 0.5625f);
  world.SetScreen(1080, 2340);
  EXPECT_NEAR(cam->Aspect(), 1080.0f / 2340.0f, 1e-6f);
  EXPECT_EQ(cam->PixelHeight(), 2340);
  // A zero height gives no ratio, so the aspect falls back to 1.
  world.SetScreen(100, 0);
  EXPECT_FLOAT_EQ(cam->Aspect(), 1);
}

}  // namespace
}  // namespace engine
