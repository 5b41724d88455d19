/*
 * Checks which points a 2D box collider covers and which colliders a point query returns. Boxes
 * are made in a World by one helper, and the queries find them there without registration by the
 * test. Hits come back in creation order, filtered by enabled and active state, layer mask and
 * trigger setting.
 */
#include "engine/world/collider.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Position and size are local, so a scaled parent moves and stretches the box.
BoxCollider2D* MakeBox(const char* name, Vector3 position, Vector2 size, Transform* parent = nullptr) {
  GameObject* go = GameObject::Create(name, parent);
  go->GetTransform()->SetLocalPosition(position);
  auto* box = go->AddComponent<BoxCollider2D>();
  box->SetSize(size);
  return box;
}

TEST(Collider2D, BoxFollowsPositionScaleRotationAndOffset) {
  World world;
  GameObject* parent = GameObject::Create("Board");
  parent->GetTransform()->SetPosition({10, 0, 0});
  parent->GetTransform()->SetLocalScale({2, 2, 1});
  BoxCollider2D* box = MakeBox("Shelf", {1, 1, 0.1f}, {2, 1}, parent->GetTransform());  // world centre (12, 2), 4 x 2
  struct Case {
    Vector2 point;
    bool inside;
  };
  // The box spans x 10 to 14 and y 1 to 3, edges included.
  const Case plain[] = {{{12, 2}, true}, {{13.9f, 2.9f}, true}, {{14, 3}, true},  // the corner counts
                        {{14.1f, 2}, false}, {{12, 3.1f}, false}, {{1, 1}, false}};
  for (const Case& c : plain) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;

  // The span becomes x 11 to 15.
  box->SetOffset({0.5f, 0});  // half a local unit: one world unit to the right
  EXPECT_TRUE(box->OverlapPoint({14.9f, 2}));
  EXPECT_FALSE(box->OverlapPoint({10.9f, 2}));
  box->SetOffset({0, 0});

  box->GetTransform()->SetLocalEulerAngles({0, 0, 90});  // now 2 wide, 4 tall
  // Rotated, the span is x 11 to 13 and y 0 to 4.
  EXPECT_TRUE(box->OverlapPoint({12, 3.9f}));
  EXPECT_FALSE(box->OverlapPoint({13.5f, 2}));

  box->GetTransform()->SetLocalScale({0, 1, 1});  // flattened to a line: hits nothing
  // The probe is the box's own centre, so the miss comes from the zero scale alone.
  EXPECT_FALSE(box->OverlapPoint({12, 2}));
}

TEST(Physics2D, OverlapPointHonoursFlagsLayersAndTheBuffer) {
  World world;
  BoxCollider2D* shelf = MakeBox("Shelf", {0, 0, 0.1f}, {2, 1});
  BoxCollider2D* good = MakeBox("Good", {0, 0, 0.12f}, {0.5f, 0.5f});
  good->SetIsTrigger(true);
  BoxCollider2D* off = MakeBox("Off", {0, 0, 0}, {3, 3});
  off->SetEnabled(false);
  BoxCollider2D* hidden = MakeBox("Hidden", {0, 0, 0}, {3, 3});
  hidden->GetGameObject()->SetActive(false);
  BoxCollider2D* ui = MakeBox("Ui", {0, 0, 0}, {3, 3});
  ui->GetGameObject()->SetLayer(5);

  std::array<Collider2D*, 10> buffer{};
  // Five boxes cover the origin; the disabled and the inactive one drop out.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer), 3);
  EXPECT_EQ(buffer[0], shelf);  // creation order
  EXPECT_EQ(buffer[1], good);
  EXPECT_EQ(buffer[2], ui);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), shelf);
  EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0}), shelf);  // outside the good
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);

  // The mask has one bit per layer: clearing bit 5 hides the Ui box, and setting only bit 5 leaves
  // just that one.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer, ~(1 << 5)), 2);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, 1 << 5), ui);

  Physics2D::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer, ~(1 << 5)), 1);
  // The switch is not tied to one query, so it is put back for those that follow.
  Physics2D::SetQueriesHitTriggers(true);

  // A short buffer gets the first hits only.
  std::array<Collider2D*, 2> two{};
  // The result counts the hits written, not the three that match.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, two), 2);
  EXPECT_EQ(two[1], good);
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, std::span<Collider2D*>()), 0);

  // Switching back on and destroying take effect at once.
  off->SetEnabled(true);
  Destroy(shelf->GetGameObject());
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), good);
  // Good, the re-enabled Off box and Ui remain.
  EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0, 0}, buffer), 3);
}

}  // namespace
}  // namespace engine
