/*
 * Casts rays from screen points into a world of box colliders and checks which collider, if any,
 * comes back and where it was hit. The fixture holds the 1080 by 1920 world and the main camera:
 * Over projects a world point to the screen and RaycastWorld leads back into the world, so cases
 * can be written in world coordinates. The last test goes through the event system instead, with
 * pointer events queued on Input and handled in World::Step.
 */
#include "engine/world/world_raycaster.h"

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "engine/world/renderer.h"
#include "tests/engine/world/world_test_util.h"

namespace engine {
namespace {

using testing::MakeCamera;
using testing::Near;

BoxCollider2D* MakeBox(const char* name, Vector3 position, Vector2 size) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  return box;
}

class WorldRaycasterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetScreen(1080, 1920);
    // Aimed slightly downwards, so a ray's y changes with depth and a hit computed on the wrong
    // plane gives a visibly wrong point.
    cam = MakeCamera({0, 0, -10}, {0, -0.3f, 0});
    cam->SetTaggedMain(true);
  }
  // The screen point over a world point.
  Vector2 Over(Vector3 p) { return cam->WorldToScreenPoint(p).XY(); }

  World world;
  Camera* cam = nullptr;
};

TEST_F(WorldRaycasterTest, HitsTheNearestColliderUnderThePointer) {
  BoxCollider2D* far = MakeBox("Standby", {0, 0, 0.22f}, {1, 1});
  BoxCollider2D* good = MakeBox("Good", {0, 0, 0.12f}, {1, 1});
  good->SetIsTrigger(true);
  // Nearest to the camera of the three, but off to the side: depth alone must not win.
  MakeBox("Elsewhere", {3, 0, -1}, {1, 1});

  auto hit = RaycastWorld(Over({0.2f, 0.1f, 0.12f}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject.Get(), good->GetGameObject());
  EXPECT_EQ(hit->collider.Get(), good);
  EXPECT_TRUE(Near(hit->worldPosition, {0.2f, 0.1f, 0.12f}, 1e-3f));
  EXPECT_GT(hit->distance, 9);

  // The carried good's plane is nearer still.
  BoxCollider2D* carried = MakeBox("Carried", {0, 0, -2}, {0.5f, 0.5f});
  EXPECT_EQ(RaycastWorld(Over({0, 0, -2}))->collider.Get(), carried);

  // Off, the one behind takes the hit.
  good->SetEnabled(false);
  // The ray to (0.2, 0.1, 0.12) crosses z = -2 at about (0.16, 0.08), inside this box's half size
  // of 0.25, so it has to be off as well before the rear box can be hit.
  carried->GetGameObject()->SetActive(false);
  EXPECT_EQ(RaycastWorld(Over({0.2f, 0.1f, 0.12f}))->collider.Get(), far);
  EXPECT_FALSE(RaycastWorld(Over({-3, 3, 0})));
}

TEST_F(WorldRaycasterTest, HitPointLiesOnTheColliderPlaneUnderTheSamePixel) {
  // Seen at an angle, a point on the plane z = 0.1 is found at its own place, not the
  // place straight behind it at another depth.
  BoxCollider2D* shelf = MakeBox("Shelf", {-1, 2.5f, 0.1f}, {2.2f, 0.9f});
  Vector3 target{-0.4f, 2.7f, 0.1f};
  auto hit = RaycastWorld(Over(target));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), shelf);
  EXPECT_TRUE(Near(hit->worldPosition, target, 2e-3f));
}

TEST_F(WorldRaycasterTest, TiesGoToTheHigherSortingOrderAndMasksApply) {
  BoxCollider2D* low = MakeBox("Low", {0, 0, 0}, {1, 1});
  BoxCollider2D* high = MakeBox("High", {0, 0, 0}, {1, 1});
  // Both boxes lie in one plane, so distance cannot decide. The order is read from a renderer on
  // the collider's object, and the low box has none.
  high->GetGameObject()->AddComponent<SpriteRenderer>()->SetSortingOrder(2);
  EXPECT_EQ(RaycastWorld(Over({0, 0, 0}))->collider.Get(), high);

  high->GetGameObject()->SetLayer(3);
  EXPECT_EQ(RaycastWorld(Over({0, 0, 0}), ~(1 << 3))->collider.Get(), low);
  cam->SetCullingMask(1 << 3);  // the camera's mask limits what it can hit
  EXPECT_EQ(RaycastWorld(Over({0, 0, 0}))->collider.Get(), high);
  // A collider has to pass both masks. The camera lets through layer 3 and the argument layer 0,
  // so nothing is left.
  EXPECT_FALSE(RaycastWorld(Over({0, 0, 0}), 1 << 0));

  // A static setting that outlives this world, so it is put back at the end.
  Physics2D::SetQueriesHitTriggers(false);
  high->SetIsTrigger(true);
  EXPECT_FALSE(RaycastWorld(Over({0, 0, 0})));
  Physics2D::SetQueriesHitTriggers(true);
}

TEST_F(WorldRaycasterTest, BeyondTheClipPlanesOrWithoutACameraNothingIsHit) {
  MakeBox("Behind", {0, 0, -20}, {50, 50});
  // 2010 units from the camera, so it is out of reach until the far plane moves to 3000.
  MakeBox("Far", {0, 0, 2000}, {5000, 5000});
  EXPECT_FALSE(RaycastWorld(Over({0, 0, 0})));
  cam->SetFarClipPlane(3000);
  EXPECT_EQ(RaycastWorld(Over({0, 0, 0}))->gameObject->GetName(), "Far");

  cam->GetGameObject()->SetActive(false);
  EXPECT_FALSE(RaycastWorld({540, 960}));
}


struct PressRecorder : Component, IPointerDownHandler {
  void OnPointerDown(PointerEventData& e) override {
    ++presses;
    at = e.worldPosition;
  }
  int presses = 0;
  Vector3 at;
};

TEST_F(WorldRaycasterTest, EventSystemRoutesPressesToWorldCollidersWhileInstalled) {
  // Input is static too; it is reset at both ends so that no queued event passes between tests.
  Input::Reset();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  BoxCollider2D* good = MakeBox("Good", {0.625f, 1, 0.12f}, {0.6f, 0.6f});
  good->SetIsTrigger(true);
  auto* recorder = good->GetGameObject()->AddComponent<PressRecorder>();
  {
    // The returned handle must be kept in a variable: the raycaster stays installed just as long
    // as it lives.
    auto registration = InstallWorldRaycaster();
    Input::PushPointer(PointerAction::Down, Over({0.7f, 1.1f, 0.12f}));
    Input::PushPointer(PointerAction::Up, Over({0.7f, 1.1f, 0.12f}));
    world.Step(1.0f / 60);
    EXPECT_EQ(recorder->presses, 1);
    EXPECT_TRUE(Near(recorder->at, {0.7f, 1.1f, 0.12f}, 2e-3f));
  }
  Input::PushPointer(PointerAction::Down, Over({0.7f, 1.1f, 0.12f}));
  Input::PushPointer(PointerAction::Up, Over({0.7f, 1.1f, 0.12f}));
  world.Step(1.0f / 60);
  EXPECT_EQ(recorder->presses, 1);  // unplugged with its registration
  Input::Reset();
}

}  // namespace
}  // namespace engine
