/*
 * Builds small canvas trees and checks two results: laid-out rectangles, read as world corners in
 * screen pixels, and the flat draw list, read as whole items or as names through DrawOrder. Layout
 * tests change the screen or the scaler, step the world once, then read sizes and corners. The
 * alpha and mask tests change a component and call BuildUIDrawList again with no step between, so
 * the list has to reflect the components' current state. The index of an item in that list is its
 * place in the drawing, back to front.
 */
#include <cmath>

#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

using Canvases = UiFixture;

TEST_F(Canvases, ScalerFitsTheReferenceAreaOnEveryScreen) {
  struct Case {
    int w, h;
    CanvasScaler::ScreenMatchMode mode;
    float match;
    float scale;
  };
  using M = CanvasScaler::ScreenMatchMode;
  // The expected scales compare the width with 1080 and the height with 1920. At 1920 x 1080 the
  // ratios are 1.78 and 0.5625: Expand takes the smaller, Shrink the larger. In the last row both
  // ratios are 2, so a weight of 0.5 gives 2 as well.
  const Case cases[] = {
      {1080, 1920, M::Expand, 0, 1.0f},
      {540, 960, M::Expand, 0, 0.5f},
      {1440, 2560, M::Expand, 0, 1440.0f / 1080.0f},
      {1920, 1080, M::Expand, 0, 1080.0f / 1920.0f},   // wide: the height limits
      {1080, 2400, M::Expand, 0, 1.0f},                // tall phone: the width limits
      {1920, 1080, M::Shrink, 0, 1920.0f / 1080.0f},
      {2160, 1920, M::MatchWidthOrHeight, 1, 1.0f},    // all weight on the height
      {2160, 3840, M::MatchWidthOrHeight, 0.5f, 2.0f},
  };
  Canvas* canvas = RootCanvas("Root");
  auto* scaler = canvas->GetGameObject()->AddComponent<CanvasScaler>();
  RectTransform* rt = canvas->GetRectTransform();
  // One canvas goes through all the rows, so each row also checks that a new mode, weight and
  // screen size replace what the row before left behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    scaler->SetScreenMatchMode(c.mode);
    scaler->SetMatchWidthOrHeight(c.match);
    world.SetScreen(c.w, c.h);
    Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
    // The canvas measures itself in scaled units. At 1920 x 1080 under Expand that is 1920 /
    // 0.5625 = 3413.3 by 1080 / 0.5625 = 1920, so the whole reference area fits; under Shrink it
    // is 1080 by 607.5.
    EXPECT_NEAR(rt->Size().x, c.w / c.scale, 1e-2f);
    EXPECT_NEAR(rt->Size().y, c.h / c.scale, 1e-2f);
    Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Corner 0 is the bottom left and corner 2 the top right. In world space they are screen
    // pixels, so they span the screen whatever the scale is.
    EXPECT_NEAR(corners[0].x, 0, 1e-2f);
    EXPECT_NEAR(corners[0].y, 0, 1e-2f);
    EXPECT_NEAR(corners[2].x, float(c.w), 1e-2f);
    EXPECT_NEAR(corners[2].y, float(c.h), 1e-2f);
  }
}

TEST_F(Canvases, RootUnderAPlainObjectStillCoversTheScreen) {
  // The UI manager keeps its canvas under its own (non-UI) object.
  auto* manager = GameObject::Create("UIManager");
  // If the canvas took over this offset or the scale below, every corner checked at the end would
  // be shifted or doubled.
  manager->GetTransform()->SetLocalPosition({300, -40, 5});
  manager->GetTransform()->SetLocalScale({2, 2, 2});
  auto* go = GameObject::CreateUI("Canvas", manager->GetTransform());
  go->AddComponent<Canvas>();
  go->AddComponent<CanvasScaler>();
  world.SetScreen(540, 960);
  Step();
  // A half-size child sits in the middle of the screen, in screen pixels.
  auto* child = GameObject::CreateUI("Child", go->GetTransform());
  // The screen is half the reference size, so the scale is 0.5 and these 540 x 960 units cover 270
  // x 480 pixels. Centred on (270, 480), that gives 135..405 by 240..720.
  child->GetRectTransform()->SetSizeDelta({540, 960});
  Vector3 c[4];
  child->GetRectTransform()->GetWorldCorners(c);
  EXPECT_NEAR(c[0].x, 135, 1e-2f);
  EXPECT_NEAR(c[0].y, 240, 1e-2f);
  EXPECT_NEAR(c[2].x, 405, 1e-2f);
  EXPECT_NEAR(c[2].y, 720, 1e-2f);
}

TEST_F(Canvases, DrawOrderFollowsSortingThenHierarchy) {
  Canvas* panels = RootCanvas("Panels", 0);
  Transform* pt = panels->GetTransform();
  FullScreenImage("bg", pt);
  Canvas* popup = NestedCanvas("Popup", pt, true, 6);
  FullScreenImage("popupBg", popup->GetTransform());
  FullScreenImage("popupButton", popup->GetTransform());
  Canvas* plain = NestedCanvas("Plain", pt, false, 500);  // no override: stays in place
  FullScreenImage("plainImage", plain->GetTransform());
  Canvas* first = NestedCanvas("First", pt, true, 1);
  FullScreenImage("firstImage", first->GetTransform());
  FullScreenImage("lastSibling", pt);

  // Created before the overlay but given a higher order, so creation order alone would put these
  // two the wrong way round.
  Canvas* blocker = RootCanvas("BlockerCanvas", 1000);
  FullScreenImage("blocker", blocker->GetTransform());
  Canvas* overlay = RootCanvas("Overlay", 900);
  FullScreenImage("overlay", overlay->GetTransform());
  Canvas* tie = RootCanvas("Tie", 6);  // same order as the pop-up: hierarchy decides
  FullScreenImage("tie", tie->GetTransform());

  // Order 0 comes first with the panel's own images, the plain canvas among them because its 500
  // is not used. Then come 1, 6, 900 and 1000. At 6 the pop-up precedes the tie, since its root
  // canvas comes earlier in the hierarchy.
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"bg", "plainImage", "lastSibling", "firstImage", "popupBg",
                                                   "popupButton", "tie", "overlay", "blocker"}));

  // Moving a sibling to the end puts it on top within its canvas.
  pt->Find("bg")->SetAsLastSibling();
  EXPECT_EQ(DrawOrder().front(), "plainImage");
  // The order 0 images are now plainImage, lastSibling, bg. The move does not lift bg above
  // canvases that sort on their own.
  EXPECT_EQ(DrawOrder()[2], "bg");
}

TEST_F(Canvases, SortingLayerOutranksSortingOrder) {
  Canvas* high = RootCanvas("High", 5000);
  high->SetSortingLayerName("Default");
  FullScreenImage("defaultLayer", high->GetTransform());
  Canvas* low = RootCanvas("Low", -5);
  low->SetSortingLayerName("UI");
  FullScreenImage("uiLayer", low->GetTransform());
  Canvas* unknown = RootCanvas("Unknown", 0);
  unknown->SetSortingLayerName("NoSuchLayer");  // sorts as Default
  FullScreenImage("unknownLayer", unknown->GetTransform());
  // The order only counts within a layer: 0 goes before 5000 on the default layer, and the UI
  // layer follows both despite its -5.
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"unknownLayer", "defaultLayer", "uiLayer"}));
}

TEST_F(Canvases, HiddenThingsAreNotDrawn) {
  Canvas* root = RootCanvas("Root");
  FullScreenImage("shown", root->GetTransform());
  FullScreenImage("inactive", root->GetTransform())->GetGameObject()->SetActive(false);
  FullScreenImage("disabled", root->GetTransform())->SetEnabled(false);
  // The image below is itself active and enabled. Its disabled canvas is enough to hide it, and
  // the root canvas does not draw it instead.
  Canvas* off = NestedCanvas("Off", root->GetTransform(), true, 3);
  off->SetEnabled(false);
  FullScreenImage("underDisabledCanvas", off->GetTransform());
  auto* loose = GameObject::CreateUI("NoCanvas");
  loose->AddComponent<Image>();
  EXPECT_EQ(DrawOrder(), (std::vector<std::string>{"shown"}));
}

TEST_F(Canvases, CanvasGroupsMultiplyAlphaDownTheHierarchy) {
  Canvas* root = RootCanvas("Root");
  auto* outer = GameObject::CreateUI("Outer", root->GetTransform());
  outer->GetRectTransform()->StretchToParent();
  auto* outerGroup = outer->AddComponent<CanvasGroup>();
  outerGroup->SetAlpha(0.5f);
  auto* inner = GameObject::CreateUI("Inner", outer->GetTransform());
  inner->GetRectTransform()->StretchToParent();
  auto* innerGroup = inner->AddComponent<CanvasGroup>();
  innerGroup->SetAlpha(0.5f);
  Image* img = FullScreenImage("img", inner->GetTransform());
  img->SetColor({1, 0, 0, 0.8f});

  // Rebuilds the list on each call, so every check sees the latest group settings. The image is
  // the only graphic, hence item 0; at() throws if the list is empty.
  auto alpha = [] { return BuildUIDrawList().at(0).color.a; };
  EXPECT_NEAR(alpha(), 0.8f * 0.25f, 1e-5f);
  innerGroup->SetIgnoreParentGroups(true);
  EXPECT_NEAR(alpha(), 0.8f * 0.5f, 1e-5f);
  // The 0.4 now comes from the outer group. Were the inner alpha still counted the result would be
  // 0.2, and were its ignoring still honoured, 0.8.
  innerGroup->SetEnabled(false);  // a disabled group does nothing, not even the ignoring
  EXPECT_NEAR(alpha(), 0.8f * 0.5f, 1e-5f);
  innerGroup->SetEnabled(true);
  innerGroup->SetIgnoreParentGroups(false);
  // The product is 0.8 x 1.4 x 1 = 1.12, which the draw list limits to 1, while the getter still
  // returns 1.4.
  outerGroup->SetAlpha(1.4f);  // a tween overshoot is kept as written, the product clamped
  innerGroup->SetAlpha(1);
  EXPECT_FLOAT_EQ(outerGroup->Alpha(), 1.4f);
  EXPECT_NEAR(alpha(), 1.0f, 1e-5f);
}

TEST_F(Canvases, DrawItemsCarryWhatTheRendererNeeds) {
  Canvas* root = RootCanvas("Root");
  Transform* rt = root->GetTransform();

  Sprite sprite;
  sprite.texture = "ui/bar.png";
  sprite.rect = {0, 0, 200, 50};
  sprite.border = {10, 5, 20, 5};
  sprite.pixelsPerUnit = 200;  // half a canvas unit per sprite pixel

  Image* fill = ImageAt("fill", rt, {100, 100, 400, 40});
  fill->SetSprite(sprite);
  fill->SetType(Image::Type::Filled);
  fill->SetFillAmount(0.25f);
  fill->SetFillOrigin(Image::Right);

  Image* sliced = ImageAt("sliced", rt, {0, 0, 300, 60});
  sliced->SetSprite(sprite);
  sliced->SetType(Image::Type::Sliced);

  Image* turned = ImageAt("turned", rt, {500, 500, 100, 50});
  turned->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  turned->GetTransform()->SetLocalScale({2, 2, 1});

  Text* text = Box("label", rt, {0, 800, 400, 100})->AddComponent<Text>();
  text->SetText("Lv.12");
  text->SetFontSize(48);
  text->SetBold(true);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor({0.4f, 0.5f, 0.6f, 1});
  text->SetGradient({1.5f, 1.5f, 1.5f, 1.5f}, {1, 1, 1, 1});

  std::vector<DrawItem> items = BuildUIDrawList();
  // Stops the test here on a wrong count, because the items below are read by index.
  ASSERT_EQ(items.size(), 4u);

  const DrawItem& f = items[0];
  EXPECT_EQ(f.sprite->texture, "ui/bar.png");
  EXPECT_NEAR(f.corners[0].x, 400, 1e-3f);  // right quarter of 100..500
  EXPECT_NEAR(f.corners[2].x, 500, 1e-3f);
  EXPECT_NEAR(f.corners[2].y, 140, 1e-3f);
  // The uv rectangle is cut by the same fraction and from the same side as the box, so the strip
  // shows the sprite's right quarter instead of the whole sprite squeezed into it.
  EXPECT_NEAR(f.uv.x, 0.75f, 1e-5f);
  EXPECT_NEAR(f.uv.width, 0.25f, 1e-5f);

  const DrawItem& s = items[1];
  EXPECT_EQ(s.imageType, Image::Type::Sliced);
  // The sprite's border in pixels, 10, 5, 20, 5, halved into canvas units.
  EXPECT_EQ(s.borderLocal, (Vector4{5, 2.5f, 10, 2.5f}));
  // A sliced image asks for just enough room for its borders: 5 + 10 wide and 2.5 + 2.5 high.
  EXPECT_EQ(sliced->PreferredSize(), (Vector2{15, 5}));

  // Rotation and scale arrive through the corners: a 100 x 50 box doubled and turned
  // a quarter about its pivot, the bottom-left corner (500, 500), covers 400..500 x
  // 500..700.
  const DrawItem& t = items[2];
  // The seeds lie far outside the screen, so the first corner replaces them. The extremes are
  // searched for because a rotation changes which corner is leftmost or lowest.
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (auto& c : t.corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  EXPECT_NEAR(x1 - x0, 100, 1e-2f);
  EXPECT_NEAR(y1 - y0, 200, 1e-2f);
  EXPECT_NEAR(x0, 400, 1e-2f);
  EXPECT_NEAR(y0, 500, 1e-2f);
  // The transform's doubling shows up here, while localSize stays at the unscaled 100 x 50.
  EXPECT_NEAR(t.pixelsPerUnit, 2, 1e-4f);
  EXPECT_EQ(t.localSize, (Vector2{100, 50}));

  const DrawItem& l = items[3];
  EXPECT_EQ(l.kind, DrawKind::Text);
  EXPECT_EQ(l.text, "Lv.12");
  EXPECT_EQ(l.fontSize, 48);
  EXPECT_TRUE(l.bold);
  EXPECT_EQ(l.alignment, TextAnchor::MiddleCenter);
  EXPECT_NEAR(l.color.r, 0.6f, 1e-5f);  // 0.4 x 1.5 at the top
  EXPECT_NEAR(l.color.b, 0.9f, 1e-5f);
  EXPECT_NEAR(l.color.a, 1.0f, 1e-5f);  // clamped
  // The bottom edge uses the second gradient colour, which is 1 and so leaves the text colour as
  // it was.
  EXPECT_NEAR(l.colorBottom.r, 0.4f, 1e-5f);
}

TEST_F(Canvases, MasksClipChildrenAndNestedMasksIntersect) {
  Canvas* root = RootCanvas("Root");
  GameObject* view = Box("View", root->GetTransform(), {100, 100, 400, 400});
  view->AddComponent<RectMask2D>();
  // Positions are relative to the parent's bottom-left corner: 100 + 200 = 300 across and 100 -
  // 100 = 0 up.
  GameObject* inner = Box("Inner", view->GetTransform(), {200, -100, 400, 400});  // 300..700 x 0..400
  inner->AddComponent<Image>();
  auto* mask = inner->AddComponent<Mask>();
  ImageAt("cell", inner->GetTransform(), {0, 150, 50, 50});
  ImageAt("outside", view->GetTransform(), {600, 600, 50, 50});  // off the view entirely

  std::vector<DrawItem> items = BuildUIDrawList();
  ASSERT_EQ(items.size(), 2u);  // the one outside is culled
  EXPECT_EQ(items[0].graphic->GetGameObject()->GetName(), "Inner");
  EXPECT_EQ(items[0].clip, (Rect{100, 100, 400, 400}));  // the mask graphic: clipped by the view only
  // The cell is clipped by both masks. The view spans 100..500 on each axis and the inner box
  // 300..700 x 0..400, which leaves 300..500 x 100..400, or 200 wide and 300 high.
  EXPECT_EQ(items[1].clip, (Rect{300, 100, 200, 300}));
  EXPECT_GT(items[0].color.a, 0);
  // Hiding the mask graphic only takes its alpha to 0; the item keeps its place in the list.
  mask->SetShowMaskGraphic(false);
  items = BuildUIDrawList();
  EXPECT_EQ(items[0].color.a, 0);  // still in the list: it keeps catching the pointer
  EXPECT_TRUE(items[0].raycastTarget);
}

}  // namespace
}  // namespace engine::ui_test
