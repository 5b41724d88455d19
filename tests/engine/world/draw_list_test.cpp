/*
 * Checks the list of textured quads that BuildWorldDrawList makes from the sprites, meshes and
 * lines a camera sees. The fixture sets up one World and one camera at z = -10 facing +z, so an
 * object's depth is its z plus 10. The list is a snapshot: after a change to a renderer, a
 * transform or the camera, the tests build it anew. In each quad, corner 0 is the bottom-left and
 * corner 2 the top-right one, unless a flip mirrors them.
 */
#include "engine/world/draw_list.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/renderer.h"
#include "tests/engine/world/world_test_util.h"

namespace engine {
namespace {

using testing::MakeCamera;
using testing::Near;

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.SetScreen(1080, 1920);
    cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  }

  // The texture name is also the object's name, so a test can find the object by it and recognize
  // its quad in the list. The 100 by 100 pixel sprite covers one world unit.
  SpriteRenderer* MakeSprite(const std::string& texture, Vector3 position, int order = 0) {
    GameObject* go = GameObject::Create(texture);
    go->GetTransform()->SetPosition(position);
    auto* r = go->AddComponent<SpriteRenderer>();
    Sprite s;
    s.texture = texture;
    s.nativeSize = {100, 100};
    r->SetSprite(s);
    r->SetSortingOrder(order);
    return r;
  }

  // Builds a fresh list per call and reduces it to texture names, which is enough to check order
  // and visibility.
  std::vector<std::string> Textures() {
    std::vector<std::string> out;
    for (const WorldDrawItem& item : BuildWorldDrawList(*cam)) out.push_back(item.texture);
    return out;
  }

  World world;
  Camera* cam = nullptr;
};

TEST_F(DrawListTest, BackToFrontByDepthThenSortingOrder) {
  // The board's planes: standby goods behind front goods behind the carried good.
  MakeSprite("front", {0, 0, 0.12f});
  MakeSprite("carried", {0, 0, -2});
  MakeSprite("standby", {0.5f, 0, 0.22f});
  MakeSprite("front_over", {1, 0, 0.12f}, 3);
  MakeSprite("front_under", {-1, 0, 0.12f}, -1);
  MakeSprite("front_late", {0.5f, 0.5f, 0.12f});  // same depth and order as "front": creation order
  // Depth decides first, here 10.22, 10.12 and 8, and sorting order only among equal depths:
  // "carried" with order 0 still comes after "front_over" with order 3.
  EXPECT_EQ(Textures(), (std::vector<std::string>{"standby", "front_under", "front", "front_late", "front_over",
                                                  "carried"}));
}

TEST_F(DrawListTest, SkipsWhatTheCameraDoesNotSee) {
  MakeSprite("shown", {0, 0, 0});
  MakeSprite("inactive", {0, 0, 0})->GetGameObject()->SetActive(false);
  MakeSprite("disabled", {0, 0, 0})->SetEnabled(false);
  MakeSprite("ui_layer", {0, 0, 0})->GetGameObject()->SetLayer(5);
  // The depth is -2, behind the camera.
  MakeSprite("behind", {0, 0, -12});
  MakeSprite("too_near", {0, 0, -9.9f});  // nearer than the 0.3 near plane
  MakeSprite("too_far", {0, 0, 2000});
  MakeSprite("off_screen", {50, 0, 0});
  MakeSprite("no_texture", {0, 0, 0})->SetSprite(Sprite{});
  MakeSprite("destroyed", {0, 0, 0});
  // The list is built without a step in between, so a destroyed object must drop out at once.
  Destroy(GameObject::Find("destroyed"));
  cam->SetCullingMask(~(1 << 5));
  EXPECT_EQ(Textures(), (std::vector<std::string>{"shown"}));
  // Inverting the mask shows that the layer alone kept this sprite out before.
  cam->SetCullingMask(1 << 5);
  EXPECT_EQ(Textures(), (std::vector<std::string>{"ui_layer"}));
}

TEST_F(DrawListTest, SpriteQuadFollowsPixelsPerUnitPivotScaleAndFlip) {
  SpriteRenderer* r = MakeSprite("cargo", {1, 2, 0.12f});
  Sprite s = r->GetSprite();
  // The rectangle sets the size in place of nativeSize: 200 x 100 pixels at 100 per unit make 2 x
  // 1 units.
  s.rect = Rect(10, 20, 200, 100);
  s.pixelsPerUnit = 100;
  s.pivot = {0, 0};
  r->SetSprite(s);
  r->SetColor({1, 0.5f, 0.5f, 1});
  r->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
  auto items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 1u);
  const WorldDrawItem& it = items[0];
  EXPECT_EQ(it.kind, WorldDrawKind::Sprite);
  EXPECT_EQ(it.sourceRect, Rect(10, 20, 200, 100));
  EXPECT_TRUE(Near(it.world[0], {1, 2, 0.12f}));       // pivot at bottom-left
  EXPECT_TRUE(Near(it.world[2], {2, 2.5f, 0.12f}));    // 2 x 1 units, halved
  // The uvs run from 0 to 1 within sourceRect, not over the whole texture, so drawing needs both.
  EXPECT_TRUE(Near(it.uv[0], {0, 0}));
  EXPECT_TRUE(Near(it.uv[2], {1, 1}));
  EXPECT_EQ(it.color, (Color{1, 0.5f, 0.5f, 1}));
  EXPECT_NEAR(it.depth, 10.12f, 1e-4f);
  for (int i = 0; i < 4; ++i) {
    Vector3 s3 = cam->WorldToScreenPoint(it.world[i]);
    EXPECT_TRUE(Near(it.screen[i], {s3.x, s3.y}, 1e-2f));
  }

  // Flipped, the quad mirrors about the pivot and keeps its uvs at the same corners.
  r->SetFlipX(true);
  items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_TRUE(Near(items[0].world[0], {1, 2, 0.12f}));
  // The pivot is the left edge at x = 1, so the one-unit-wide quad now reaches to x = 0. Corner 2
  // keeps uv (1, 1) while lying on the left, which is what mirrors the picture.
  EXPECT_TRUE(Near(items[0].world[2], {0, 2.5f, 0.12f}));
  EXPECT_TRUE(Near(items[0].uv[2], {1, 1}));
}

TEST_F(DrawListTest, SlicedSpriteKeepsItsBorders) {
  SpriteRenderer* r = MakeSprite("panel", {0, 0, 0});
  Sprite s = r->GetSprite();
  s.nativeSize = {100, 100};
  s.border = {20, 10, 20, 30};  // left, bottom, right, top (pixels)
  r->SetSprite(s);
  r->SetDrawMode(SpriteRenderer::DrawMode::Sliced);
  EXPECT_TRUE(Near(r->Size(), {1, 1}));  // the sprite's own size until set
  r->SetSize({3, 2});
  auto items = BuildWorldDrawList(*cam);
  // Three rows of three pieces, starting at the bottom-left; index 4 is the centre.
  ASSERT_EQ(items.size(), 9u);
  // Bottom-left piece: the border stays 0.2 x 0.1 units with its border uvs.
  EXPECT_TRUE(Near(items[0].world[0], {-1.5f, -1, 0}));
  EXPECT_TRUE(Near(items[0].world[2], {-1.3f, -0.9f, 0}));
  EXPECT_TRUE(Near(items[0].uv[2], {0.2f, 0.1f}));
  // Centre piece stretches.
  EXPECT_TRUE(Near(items[4].world[0], {-1.3f, -0.9f, 0}));
  // The right border takes 0.2 from 1.5 and the top one 0.3 from 1, leaving (1.3, 0.7). The uvs
  // follow from the 100 pixel sprite: 1 - 0.2 and 1 - 0.3.
  EXPECT_TRUE(Near(items[4].world[2], {1.3f, 0.7f, 0}));
  EXPECT_TRUE(Near(items[4].uv[0], {0.2f, 0.1f}));
  EXPECT_TRUE(Near(items[4].uv[2], {0.8f, 0.7f}));

  // Narrower than its borders: the side borders shrink together, the middle column vanishes.
  r->SetSize({0.2f, 2});
  items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 6u);
  // The side borders need 0.4 units but have 0.2, so each is halved to 0.1 and the left one ends
  // at -0.1 + 0.1 = 0. Two columns of three rows remain, and the bottom border keeps its 0.1.
  EXPECT_TRUE(Near(items[0].world[2], {0, -0.9f, 0}));
}

TEST_F(DrawListTest, MeshUsesItsMaterialAndOwnCopiesStayApart) {
  auto shared = std::make_shared<Material>("cargo_3", Color{1, 1, 1, 1});
  shared->SetFloat("_Grey", 0);
  MeshRenderer* meshes[2];
  for (int i = 0; i < 2; ++i) {
    GameObject* go = GameObject::Create("Good");
    go->GetTransform()->SetPosition({float(i), 0, 0.12f});
    meshes[i] = go->AddComponent<MeshRenderer>();
    // The quad is 0.8 x 0.6 units around its centre and shows the quarter of the texture from
    // (0.5, 0) to (1, 0.5).
    meshes[i]->SetMesh(QuadMesh{{0.8f, 0.6f}, Rect(0.5f, 0, 0.5f, 0.5f)});
    meshes[i]->SetSharedMaterial(shared);
  }
  // Changing one good's own material leaves the shared one and the other good alone.
  Material* own = meshes[1]->GetMaterial();
  // GetMaterial gives this renderer its own copy, so these writes stay with it; writing through
  // the shared material would reach both goods.
  own->SetColor({0.2f, 0.2f, 0.2f, 1});
  own->SetFloat("_Grey", 1);
  own->SetMainTexture("cargo_4");
  EXPECT_EQ(shared->GetColor(), Color::White());
  EXPECT_EQ(meshes[0]->SharedMaterial(), shared);
  EXPECT_TRUE(meshes[1]->HasOwnMaterial());
  EXPECT_EQ(meshes[1]->GetMaterial(), own);  // the copy is made once

  auto items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, WorldDrawKind::Mesh);
  EXPECT_EQ(items[0].texture, "cargo_3");
  EXPECT_EQ(items[1].texture, "cargo_4");
  EXPECT_EQ(items[1].color, (Color{0.2f, 0.2f, 0.2f, 1}));
  ASSERT_TRUE(items[1].material);
  EXPECT_FLOAT_EQ(items[1].material->GetFloat("_Grey"), 1);
  EXPECT_FLOAT_EQ(items[0].material->GetFloat("_Grey"), 0);
  EXPECT_TRUE(Near(items[0].world[0], {-0.4f, -0.3f, 0.12f}));
  EXPECT_TRUE(Near(items[0].uv[0], {0.5f, 0}));
  EXPECT_TRUE(Near(items[0].uv[2], {1, 0.5f}));
  // Mesh uvs address the texture directly, so sourceRect stays empty, unlike for sprites.
  EXPECT_EQ(items[0].sourceRect.width, 0);
}

TEST_F(DrawListTest, LineMakesOneCameraFacingQuadPerSegment) {
  GameObject* go = GameObject::Create("Line");
  go->GetTransform()->SetPosition({5, 5, 5});  // ignored in world space
  auto* line = go->AddComponent<LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}});
  line->SetWidth(0.2f);
  line->SetColor({1, 1, 0, 1});
  auto items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].kind, WorldDrawKind::Line);
  EXPECT_NEAR(items[0].depth, 10, 1e-4f);  // the points' depth, not the object's
  // Half the width of 0.2 goes to each side of the segment.
  EXPECT_TRUE(Near(items[0].world[0], {0, -0.1f, 0}));
  EXPECT_TRUE(Near(items[0].world[2], {2, 0.1f, 0}));
  // The line is 2 + 1 = 3 units long, so the first segment ends at two thirds of the texture and
  // the second at its end.
  EXPECT_NEAR(items[0].uv[2].x, 2.0f / 3.0f, 1e-5f);  // the texture stretches over the whole length
  EXPECT_NEAR(items[1].uv[2].x, 1, 1e-5f);
  EXPECT_EQ(items[1].color, (Color{1, 1, 0, 1}));

  line->SetUseWorldSpace(false);
  // The points now count from the object, so its z of 1 shows in the quad.
  go->GetTransform()->SetPosition({0, 0, 1});
  items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(Near(items[0].world[0], {0, -0.1f, 1}));
  // A single point has no segment, so nothing is drawn.
  line->SetPositionCount(1);
  EXPECT_TRUE(BuildWorldDrawList(*cam).empty());
}

}  // namespace
}  // namespace engine
