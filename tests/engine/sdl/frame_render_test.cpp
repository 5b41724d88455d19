// Offscreen frames of small known scenes, checked pixel by pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/sdl/internal/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/particle_effect.h"
#include "engine/world/renderer.h"
#include "engine/ui/testing/ui_boxes.h"
#include "tests/engine/sdl/render_support.h"

namespace engine::sdl {
namespace {

using testing::Near;
using testing::Pixel;
using testing::Rgb;
using testing::ScreenPixel;
using testing::TempDir;

// kGrey is the background MakeCamera sets. Tests without a camera expect kBlack where nothing is
// drawn.
constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0}, kGrey{51, 51, 51};

// Writes the test images, runs the app on them offscreen and hands frames back as surfaces. A test
// calls Open first, builds its scene through the static helpers, then calls Frame for each picture
// it needs. The helpers can be static because new objects join the current scene and not the
// fixture.
class FrameRender : public ::testing::Test {
 protected:
  FrameRender() {
    // y counts from the top row of the file, so the image is red above and blue below.
    testing::WritePng(assets, "halves.png", 4, 4, [](int, int y) { return y < 2 ? kRed : kBlue; });
    testing::WritePng(assets, "red.png", 8, 8, [](int, int) { return kRed; });
    // Quadrants as the file stores them: red and green on the top row, blue and white below.
    testing::WritePng(assets, "quads.png", 4, 4, [](int x, int y) {
      return y < 2 ? (x < 2 ? kRed : kGreen) : (x < 2 ? kBlue : kWhite);
    });
    // A 4-pixel red frame around green.
    testing::WritePng(assets, "frame.png", 12, 12, [](int x, int y) {
      return x < 4 || y < 4 || x >= 8 || y >= 8 ? kRed : kGreen;
    });
  }

  // The probes in the tests are written for the default 240 x 320, whose centre is (120, 160).
  void Open(int width = 240, int height = 320) {
    app = std::make_unique<SdlApp>(testing::OffscreenOptions(assets, width, height));
    ASSERT_TRUE(app->IsOpen());
  }

  // Advances the app by one 60th of a second, then captures what was drawn. Changes made to the
  // scene show up in the next call. The result can be null, so tests check it before reading
  // pixels.
  SurfacePtr Frame() {
    app->Step(1.0f / 60.0f);
    return app->Capture();
  }

  // Stands at z = -10 and faces the origin, where the tests place their objects. An orthographic
  // caller sets the view size itself.
  static Camera* MakeCamera(bool orthographic) {
    GameObject* go = GameObject::Create("Camera");
    go->GetTransform()->SetPosition({0, 0, -10});
    Camera* cam = go->AddComponent<Camera>();
    cam->SetOrthographic(orthographic);
    cam->SetBackgroundColor(Color::FromRGBA8(51, 51, 51));
    return cam;
  }

  static Canvas* RootCanvas(const std::string& name, int order = 0) {
    Canvas* c = GameObject::CreateUI(name)->AddComponent<Canvas>();
    c->SetSortingOrder(order);
    return c;
  }

  // A UI object placed by its bottom-left corner in screen pixels (canvases at scale 1).
  static GameObject* Box(const std::string& name, Transform* parent, Rect r) { return CreateUIBox(name, parent, r); }
  static Image* ColorImage(const std::string& name, Transform* parent, Rect r, Color color) {
    Image* image = Box(name, parent, r)->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  // The size is stated here and not read from the file, so it may differ from the image: red.png
  // is 8 x 8 but is used as a 64 x 64 sprite below.
  static Sprite SpriteOf(const std::string& key, int width, int height) {
    Sprite s;
    s.texture = key;
    s.nativeSize = {float(width), float(height)};
    return s;
  }

  // Declared before `app`, so the folder is still there while the app shuts down.
  TempDir assets;
  std::unique_ptr<SdlApp> app;
};

// A quad tilted away from a perspective camera: a trapezoid whose texture is split
// where the world centre projects, not halfway between the edges as an affine mapping
// would put it.
TEST_F(FrameRender, WorldQuadUnderPerspectiveCameraKeepsPerspective) {
  Open();
  Camera* cam = MakeCamera(false);
  GameObject* board = GameObject::Create("Board");
  // Tilting by 60 degrees moves the edges to y = -1 and 1 and to depths about 1.7 in front of and
  // behind the centre.
  board->GetTransform()->SetEulerAngles({60, 0, 0});
  auto* mesh = board->AddComponent<MeshRenderer>();
  mesh->SetMesh(QuadMesh{{4, 4}});
  mesh->GetMaterial()->SetMainTexture("halves.png");

  SurfacePtr frame = Frame();
  ASSERT_NE(frame, nullptr);
  Vector3 corners[4];
  Transform* t = board->GetTransform();
  // Bottom-left, top-left, top-right, bottom-right. The lines below rely on this order: 0 and 1
  // give the heights, 3 and 2 the half widths.
  const Vector3 local[4] = {{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
  for (int i = 0; i < 4; ++i) corners[i] = cam->WorldToScreenPoint(t->TransformPoint(local[i]));
  const float bottomY = corners[0].y, topY = corners[1].y;
  const float centreY = cam->WorldToScreenPoint({0, 0, 0}).y;
  const float middleY = (bottomY + topY) / 2;
  // Guards the colour probe below, which would prove nothing if the two heights fell together.
  ASSERT_GT(std::abs(centreY - middleY), 4) << "the tilt should make the two differ";
  // The near edge is the wider one.
  const float bottomHalf = corners[3].x - 120, topHalf = corners[2].x - 120;
  ASSERT_GT(std::abs(bottomHalf - topHalf), 10);

  // Between the projected centre and the halfway line: still the bottom half's colour.
  const int between = int(std::lround((centreY + middleY) / 2));
  // An affine mapping would split the colours at middleY, so this pixel would take the other
  // half's colour. With perspective the split stays at centreY and the pixel keeps the colour of
  // the half it belongs to.
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 120, between), bottomY < topY ? kBlue : kRed));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 120, int(centreY + 6)), kRed));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 120, int(centreY - 6)), kBlue));

  // Across the width of the wider edge, just inside each edge.
  const int probeX = 120 + int((std::max(bottomHalf, topHalf) + std::min(bottomHalf, topHalf)) / 2);
  const bool bottomWider = bottomHalf > topHalf;
  // Three pixels inward from each edge, to stay off the blended border.
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), probeX, int(bottomY) + 3), bottomWider ? kBlue : kGrey));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), probeX, int(topY) - 3), bottomWider ? kGrey : kRed));
  // Outside the quad: the camera's clear colour.
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 5, 5), kGrey));
  // A flat quad needs two triangles, so a higher count shows that it was divided.
  EXPECT_GT(app->LastFrameStats().triangles, 2) << "the trapezoid is drawn as a grid";
}

TEST_F(FrameRender, MaterialValuesGreyAndDissolveAndMissingImagesShow) {
  Open();
  MakeCamera(true)->SetOrthographicSize(5);  // 32 pixels per unit on a 320-pixel screen
  // Makes a sprite 64 / 32 = 2 units wide, which is 64 pixels on this screen, and returns its
  // renderer so that material values can be set on it.
  auto sprite = [&](const std::string& name, const std::string& key, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    auto* r = go->AddComponent<SpriteRenderer>();
    Sprite s = SpriteOf(key, 64, 64);
    s.pixelsPerUnit = 32;
    r->SetSprite(s);
    return r;
  };
  sprite("Grey", "red.png", {-2.5f, 2, 0})->GetMaterial()->SetFloat("_Grey", 1);
  // The amount says how much is left: 0 shows the background, 1 shows the full sprite.
  sprite("Gone", "red.png", {0, 2, 0})->GetMaterial()->SetFloat("_DissolveAmount", 0);
  sprite("Half", "red.png", {2.5f, 2, 0})->GetMaterial()->SetFloat("_DissolveAmount", 0.5f);
  sprite("Whole", "red.png", {-2.5f, -2, 0})->GetMaterial()->SetFloat("_DissolveAmount", 1);
  sprite("Missing", "nothing.png", {2.5f, -2, 0});

  LogCapture logs;
  SurfacePtr frame = Frame();
  // A second frame, so that an image reported each time it is drawn would give two errors in the
  // count below.
  frame = Frame();
  ASSERT_NE(frame, nullptr);
  // Sprite centres in pixels: x = 120 + 32 * x, y = 160 + 32 * y.
  const testing::Pixel grey = ScreenPixel(frame.get(), 40, 224);
  // Pure red turns into its share of the brightness: 0.299 * 255 is about 76.
  EXPECT_TRUE(Near(grey, {76, 76, 76}, 3)) << grey.r << "," << grey.g << "," << grey.b;
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 120, 224), kGrey));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 40, 96), kRed));

  // The 60 x 60 window keeps 2 pixels away from the sprite's edges. Of its 3600 pixels, between
  // 720 and 2880 must still be plain red.
  int kept = 0, total = 0;
  for (int y = 224 - 30; y < 224 + 30; ++y)
    for (int x = 200 - 30; x < 200 + 30; ++x, ++total) {
      const Pixel p = ScreenPixel(frame.get(), x, y);
      if (Near(p, kRed)) ++kept;
      // Anything else is red partly faded over the background.
      const float alpha = 1 - float(p.g) / 51;
      // Red has no green in it, so the green left over tells how much background shows through.
      // With g = 17, alpha is 1 - 17 / 51 = 2/3 and red should be 51 + 136 = 187. One step of
      // green moves the expected red by 4, hence the tolerance of 6.
      EXPECT_NEAR(p.r, 51 + alpha * 204, 6) << x << "," << y;
      EXPECT_EQ(p.g, p.b);
    }
  EXPECT_GT(kept, total / 5);
  EXPECT_LT(kept, total * 4 / 5);

  int magenta = 0, black = 0;
  for (int y = 96 - 30; y < 96 + 30; ++y)
    for (int x = 200 - 30; x < 200 + 30; ++x) {
      const Pixel p = ScreenPixel(frame.get(), x, y);
      magenta += Near(p, {255, 0, 255});
      black += Near(p, kBlack);
    }
  EXPECT_GT(magenta, 1000);
  EXPECT_GT(black, 1000);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1) << "a missing image is reported once";
  EXPECT_TRUE(logs.Contains("nothing.png", LogLevel::Error));
}

TEST_F(FrameRender, UiFollowsSortingOrdersAndHierarchy) {
  Open();
  Canvas* front = RootCanvas("Front", 2);
  Canvas* back = RootCanvas("Back", 1);  // created later, drawn first
  ColorImage("Green", front->GetTransform(), {20, 20, 100, 100}, Color(0, 1, 0));
  ColorImage("White", back->GetTransform(), {60, 60, 100, 100}, Color::White());
  ColorImage("Red", front->GetTransform(), {140, 200, 60, 60}, Color(1, 0, 0));
  ColorImage("Yellow", front->GetTransform(), {170, 230, 60, 60}, Color(1, 1, 0));
  // Last in the front canvas and as large as the screen, so it would turn all the probes white if
  // its zero alpha were ignored.
  ColorImage("Blocker", front->GetTransform(), {0, 0, 240, 320}, Color(1, 1, 1, 0));  // hit testing only

  SurfacePtr frame = Frame();
  ASSERT_NE(frame, nullptr);
  struct Probe {
    int x, y;
    Rgb expected;
  };
  // Two probes lie where boxes overlap. At (90, 90) green beats white because its canvas has the
  // higher order, although that canvas was created first. At (185, 245) yellow beats red because
  // it is the later sibling in the same canvas.
  for (const Probe& p : {Probe{30, 30, kGreen}, Probe{90, 90, kGreen}, Probe{140, 140, kWhite}, Probe{150, 210, kRed},
                         Probe{185, 245, kYellow}, Probe{220, 280, kYellow}, Probe{230, 10, kBlack}}) {
    EXPECT_TRUE(Near(ScreenPixel(frame.get(), p.x, p.y), p.expected)) << p.x << "," << p.y;
  }
}

TEST_F(FrameRender, SpritesSlicesAndRadialFills) {
  Open();
  Canvas* canvas = RootCanvas("Canvas");
  Transform* root = canvas->GetTransform();
  Image* whole = ColorImage("Whole", root, {10, 10, 80, 80}, Color::White());
  whole->SetSprite(SpriteOf("quads.png", 4, 4));
  Image* corner = ColorImage("Corner", root, {100, 10, 40, 40}, Color::White());
  Sprite bottomLeft = SpriteOf("quads.png", 4, 4);
  bottomLeft.rect = {0, 0, 2, 2};  // pixels from the image's bottom-left
  corner->SetSprite(bottomLeft);
  Image* sliced = ColorImage("Sliced", root, {10, 120, 200, 60}, Color::White());
  Sprite frameSprite = SpriteOf("frame.png", 12, 12);
  frameSprite.border = {4, 4, 4, 4};
  sliced->SetSprite(frameSprite);
  // Slicing keeps the border 4 pixels wide at any size, so the green starts at x = 14 and the
  // probe at x = 16 is green. Plain stretching from 12 to 200 pixels would make the border about
  // 67 wide and that probe red.
  sliced->SetType(Image::Type::Sliced);
  Image* pie = ColorImage("Pie", root, {10, 200, 100, 100}, Color(1, 1, 0));
  pie->SetType(Image::Type::Filled);
  pie->SetFillMethod(Image::FillMethod::Radial360);
  pie->SetFillOrigin(0);  // from the bottom, clockwise: toward the left
  // A quarter turn covers the bottom-left quarter, x 10 to 60 and y 200 to 250. The probes at (90,
  // 220) and (30, 280) lie in the quarters on either side of it.
  pie->SetFillAmount(0.25f);
  Image* bar = ColorImage("Bar", root, {150, 10, 80, 20}, Color(0, 0, 1));
  bar->SetType(Image::Type::Filled);
  bar->SetFillMethod(Image::FillMethod::Horizontal);
  // Half of 80 fills x from 150 to 190, so 160 is blue and 220 is empty.
  bar->SetFillAmount(0.5f);

  SurfacePtr frame = Frame();
  ASSERT_NE(frame, nullptr);
  struct Probe {
    const char* what;
    int x, y;
    Rgb expected;
  };
  // Screen positions count from the bottom-left, so a larger y is higher up, unlike the rows given
  // to WritePng.
  const Probe probes[] = {
      {"image top-left", 20, 80, kRed},      {"image top-right", 80, 80, kGreen},
      {"image bottom-left", 20, 20, kBlue},  {"image bottom-right", 80, 20, kWhite},
      {"sprite rect", 110, 20, kBlue},       {"sprite rect", 130, 40, kBlue},
      {"slice corner", 11, 121, kRed},       {"slice left border", 12, 150, kRed},
      {"slice bottom border", 100, 122, kRed}, {"slice top border", 100, 177, kRed},
      {"slice centre", 100, 150, kGreen},    {"slice centre near the border", 16, 150, kGreen},
      {"pie filled", 30, 220, kYellow},      {"pie empty right", 90, 220, kBlack},
      {"pie empty top", 30, 280, kBlack},    {"bar filled", 160, 20, kBlue},
      {"bar empty", 220, 20, kBlack},
  };
  for (const Probe& p : probes) {
    const Pixel px = ScreenPixel(frame.get(), p.x, p.y);
    EXPECT_TRUE(Near(px, p.expected)) << p.what << " at " << p.x << "," << p.y << ": " << px.r << "," << px.g << ","
                                      << px.b;
  }
}

TEST_F(FrameRender, ScrollViewClipsToItsMaskAndScrolls) {
  Open();
  GameObject::Create("EventSystem")->AddComponent<EventSystem>();
  Canvas* canvas = RootCanvas("Canvas");
  GameObject* view = Box("View", canvas->GetTransform(), {20, 100, 100, 100});
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  // Without inertia the content stays where the test puts it from one frame to the next.
  scroll->SetInertia(false);
  // A list 300 tall hanging from the view's top edge: blue with an orange foot.
  RectTransform* content = GameObject::CreateUI("Content", view->GetTransform())->GetRectTransform();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  // The view covers y 100 to 200. Hanging from its top, the list reaches from 200 down to -100, so
  // the foot starts out hidden.
  content->SetSizeDelta({0, 300});
  scroll->SetContent(content);
  GameObject* fill = GameObject::CreateUI("Fill", content);
  fill->GetRectTransform()->StretchToParent();
  fill->AddComponent<Image>()->SetColor(Color(0, 0, 1));
  // Added after Fill, so it is drawn over the blue.
  ColorImage("Foot", content, {0, 0, 100, 40}, Color(1, 0.5f, 0));

  SurfacePtr frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 70, 150), kBlue));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 70, 102), kBlue));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 70, 97), kBlack)) << "the content below the view is clipped";
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 125, 150), kBlack));

  // Lines up the bottom of the list with the bottom of the view. The list then covers y 100 to 400
  // and the foot 100 to 140, which puts the probe at 110 on orange and the one at 205 above the
  // mask.
  scroll->SetVerticalNormalizedPosition(0);  // to the bottom: the foot shows
  frame = Frame();
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 70, 110), {255, 128, 0}));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 70, 180), kBlue));
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 70, 205), kBlack)) << "the content above the view is clipped";
}

TEST_F(FrameRender, TextIsAlignedInItsRectangleWithItsColours) {
  Open();
  Canvas* canvas = RootCanvas("Canvas");
  GameObject* centred = Box("Centred", canvas->GetTransform(), {20, 200, 200, 60});
  Text* text = centred->AddComponent<Text>();
  text->SetText("HELLO");
  text->SetFontSize(24);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->SetColor(Color(1, 1, 1));
  GameObject* corner = Box("Corner", canvas->GetTransform(), {20, 40, 200, 100});
  Text* lower = corner->AddComponent<Text>();
  lower->SetText("HELLO");
  lower->SetFontSize(24);
  lower->SetAlignment(TextAnchor::LowerRight);
  lower->SetGradient(Color(1, 0, 0), Color(0, 0, 1));

  SurfacePtr frame = Frame();
  ASSERT_NE(frame, nullptr);
  // Finds the box around the lit pixels in [x0, x1) by [y0, y1), with all four results inclusive.
  // Pixels whose channels add up to less than 200 are skipped as background or faint glyph edges.
  // If nothing is lit, right and top stay -1, which the ASSERT_GE checks after each call catch.
  auto bounds = [&](int x0, int y0, int x1, int y1, int& left, int& bottom, int& right, int& top) {
    left = bottom = 1 << 20;
    right = top = -1;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Pixel p = ScreenPixel(frame.get(), x, y);
        if (p.r + p.g + p.b < 200) continue;
        left = std::min(left, x), right = std::max(right, x);
        bottom = std::min(bottom, y), top = std::max(top, y);
      }
  };
  int l, b, r, t;
  // The split at y = 170 lies between the two text boxes, so each scan sees one text.
  bounds(0, 170, 240, 320, l, b, r, t);
  ASSERT_GE(r, 0) << "the centred text shows";
  // The box runs from x 20 to 220 and y 200 to 260, so its middle is (120, 230).
  EXPECT_NEAR((l + r) / 2.0, 120, 3);
  EXPECT_NEAR((b + t) / 2.0, 230, 4);
  EXPECT_GT(r - l, 50);
  EXPECT_GT(t - b, 12);

  bounds(0, 0, 240, 170, l, b, r, t);
  ASSERT_GE(r, 0) << "the lower-right text shows";
  // The box ends at x = 220, so 219 is the last pixel inside it.
  EXPECT_NEAR(r, 219, 4);
  // HELLO has no letters reaching below the baseline, so its lowest pixels may sit a little above
  // the box's bottom at 40.
  EXPECT_LE(b, 48);
  EXPECT_GE(b, 40);
  // The gradient: reddest at the top of the glyphs, bluest at the bottom.
  int topRed = 0, topBlue = 0, bottomRed = 0, bottomBlue = 0;
  // Adds up three rows at the top and three at the bottom over the whole width, so gaps between
  // letters and soft edges do not decide the result.
  for (int x = l; x <= r; ++x)
    for (int dy = 0; dy < 3; ++dy) {
      const Pixel up = ScreenPixel(frame.get(), x, t - dy), down = ScreenPixel(frame.get(), x, b + dy);
      topRed += up.r, topBlue += up.b, bottomRed += down.r, bottomBlue += down.b;
    }
  EXPECT_GT(topRed, topBlue);
  EXPECT_GT(bottomBlue, bottomRed);
}

TEST_F(FrameRender, EffectsUnderACanvasDrawOverTheInterface) {
  Open();
  Canvas* canvas = RootCanvas("Overlay", 900);
  ColorImage("Panel", canvas->GetTransform(), {0, 0, 240, 320}, Color::White());
  // The box's centre is (120, 160), the point probed below.
  GameObject* fx = Box("Sparkle", canvas->GetTransform(), {110, 150, 20, 20});
  auto* effect = fx->AddComponent<ParticleEffect>();
  auto& settings = effect->Settings();
  // One particle without speed stays at that centre, and a size of 40 covers 100 to 140 across.
  // The result therefore does not hang on chance or on the exact time of the frame.
  settings.burstCount = 1;
  settings.rateOverTime = 0;
  settings.startSpeed = {0, 0};
  settings.startSize = {40, 40};
  settings.startColor = Color(1, 0, 0);
  settings.simulationSpace = ParticleSimulationSpace::World;
  effect->Play();

  SurfacePtr frame = Frame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 120, 160), kRed)) << "the particle shows over the panel";
  EXPECT_TRUE(Near(ScreenPixel(frame.get(), 20, 20), kWhite)) << "the panel around it stays";
}


}  // namespace
}  // namespace engine::sdl
