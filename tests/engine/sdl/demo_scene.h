/*
 * Builds a fixed scene from code and from three generated images. WriteDemoImages has to fill the
 * asset folder before the scene is drawn, because BuildDemoScene names floor.png, good.png and
 * frame.png by key. BuildDemoScene returns nothing: the objects it creates belong to the scene,
 * and parents are passed along as transforms. Sizes, colours and positions are constants, so two
 * renderers can be compared on the same input.
 */
#pragma once
// A small picture of the game's kind of screen: a tilted shelf board under a
// perspective camera, goods on it, a top bar with a level title and a timer pie, a
// scrolling list and a pop-up card above everything. The window and the offscreen
// renderer must show the same picture of it.

#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "engine/ui/testing/ui_boxes.h"
#include "tests/engine/sdl/render_support.h"

namespace engine::sdl::testing {

inline void WriteDemoImages(const TempDir& dir) {
  // Squares of 8 pixels: (9, 0) gives 1 + 0, odd, so light brown, while (9, 9) gives 1 + 1, even,
  // so dark.
  WritePng(dir, "floor.png", 64, 64, [](int x, int y) {
    return ((x / 8 + y / 8) % 2) ? Rgb{170, 120, 70} : Rgb{120, 80, 40};
  });
  WritePng(dir, "good.png", 32, 32, [](int x, int y) {
    // The white middle lets the tint set on each good show clearly inside the dark 3-pixel edge.
    const bool edge = x < 3 || y < 3 || x >= 29 || y >= 29;
    return edge ? Rgb{40, 40, 40} : Rgb{255, 255, 255};
  });
  // A wide flat centre, so filtering renderers blend little of the border into it.
  WritePng(dir, "frame.png", 48, 48, [](int x, int y) {
    return x < 4 || y < 4 || x >= 44 || y >= 44 ? Rgb{250, 200, 60} : Rgb{60, 40, 110};
  });
}

inline GameObject* DemoBox(const std::string& name, Transform* parent, Rect r) { return CreateUIBox(name, parent, r); }

// Puts a text in its own box and returns it so the caller can add colour, weight or a gradient.
// The objects share the name "Text", so the returned pointer is the way to tell them apart.
inline Text* DemoText(Transform* parent, Rect r, const std::string& s, int size, TextAnchor anchor) {
  Text* t = DemoBox("Text", parent, r)->AddComponent<Text>();
  t->SetText(s);
  t->SetFontSize(size);
  t->SetAlignment(anchor);
  return t;
}

// Laid out for a 270 x 480 screen (canvas units are pixels there).
inline void BuildDemoScene() {
  GameObject* camObject = GameObject::Create("GameCamera");
  camObject->GetTransform()->SetPosition({0, 1, -12});
  // Comes after SetPosition, because the direction to look in depends on where the camera stands.
  camObject->GetTransform()->LookAt({0, -0.5f, 0});
  Camera* cam = camObject->AddComponent<Camera>();
  cam->SetTaggedMain(true);
  cam->SetBackgroundColor(Color(0.15f, 0.2f, 0.3f));

  GameObject* floor = GameObject::Create("Floor");
  floor->GetTransform()->SetPosition({0, -2, 0});
  // Tilted by 70 degrees, the 10-unit side covers about 9.4 units of depth and 3.4 of height.
  floor->GetTransform()->SetEulerAngles({70, 0, 0});
  auto* mesh = floor->AddComponent<MeshRenderer>();
  mesh->SetMesh(QuadMesh{{7, 10}});
  mesh->GetMaterial()->SetMainTexture("floor.png");

  const Color goods[] = {{1, 0.3f, 0.3f}, {0.3f, 0.8f, 0.3f}, {0.3f, 0.5f, 1}, {1, 0.8f, 0.2f}, {0.8f, 0.4f, 1}, {0.3f, 0.9f, 0.9f}};
  for (int i = 0; i < 6; ++i) {
    GameObject* g = GameObject::Create("Good" + std::to_string(i));
    // One unit apart from x = -2.5 to 2.5, with y switching between -0.2 and 0.7.
    g->GetTransform()->SetPosition({-2.5f + float(i), -0.2f + float(i % 2) * 0.9f, -0.5f});
    auto* r = g->AddComponent<SpriteRenderer>();
    Sprite s;
    s.texture = "good.png";
    s.nativeSize = {32, 32};
    // 32 pixels at 40 per unit make a good 0.8 units wide, which leaves a gap of 0.2 to its
    // neighbour.
    s.pixelsPerUnit = 40;
    r->SetSprite(s);
    r->SetColor(goods[i]);
    if (i == 5) r->GetMaterial()->SetFloat("_Grey", 1);
  }

  Canvas* hud = GameObject::CreateUI("Hud")->AddComponent<Canvas>();
  Transform* h = hud->GetTransform();
  Image* bar = DemoBox("TopBar", h, {5, 420, 260, 55})->AddComponent<Image>();
  Sprite frame;
  frame.texture = "frame.png";
  frame.nativeSize = {48, 48};
  // Must match the 4-pixel edge drawn into frame.png, or the sliced bar would stretch part of the
  // edge.
  frame.border = {4, 4, 4, 4};
  bar->SetSprite(frame);
  bar->SetType(Image::Type::Sliced);
  Text* title = DemoText(h, {15, 425, 180, 45}, "Level 12", 26, TextAnchor::MiddleLeft);
  title->SetBold(true);
  title->SetGradient(Color(1, 1, 0.7f), Color(1, 0.6f, 0.1f));
  Image* timer = DemoBox("Timer", h, {215, 427, 40, 40})->AddComponent<Image>();
  timer->SetColor(Color(0.4f, 1, 0.5f));
  timer->SetType(Image::Type::Filled);
  timer->SetFillMethod(Image::FillMethod::Radial360);
  timer->SetFillOrigin(2);
  // 0.6 of a full turn is a pie of 216 degrees.
  timer->SetFillAmount(0.6f);

  GameObject* view = DemoBox("List", h, {10, 10, 250, 110});
  view->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.5f));
  view->AddComponent<RectMask2D>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetHorizontal(false);
  RectTransform* content = GameObject::CreateUI("Content", view->GetTransform())->GetRectTransform();
  // Anchored along the view's top edge with the pivot at the top, so a width delta of 0 means as
  // wide as the view and the 200 units of height hang down from there.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 200});
  // The 110-unit view shows content from 25 to 135 below its top. Row 1 covers 2 to 38, so 13
  // units of it remain. Row 4 starts at 122 and is cut as well, and row 5 starts at 162 and stays
  // hidden.
  content->SetAnchoredPosition({0, 25});  // scrolled a little: the top row is cut
  scroll->SetContent(content);
  for (int i = 0; i < 5; ++i) {
    // Boxes are measured from the content's bottom, so the first row starts highest: 160, 120, 80,
    // 40, 0.
    const float y = 160 - float(i) * 40;
    DemoBox("Row", content, {5, y + 2, 240, 36})->AddComponent<Image>()->SetColor(Color(0.25f + 0.1f * float(i), 0.3f, 0.5f));
    DemoText(content, {15, y + 2, 220, 36}, "Row " + std::to_string(i + 1), 18, TextAnchor::MiddleLeft);
  }

  Canvas* popup = GameObject::CreateUI("Popup")->AddComponent<Canvas>();
  popup->SetSortingOrder(5);
  Transform* p = popup->GetTransform();
  DemoBox("Card", p, {45, 170, 180, 90})->AddComponent<Image>()->SetColor(Color(1, 1, 1, 0.9f));
  Text* name = DemoText(p, {45, 215, 180, 40}, "Tolvane", 28, TextAnchor::MiddleCenter);
  name->SetColor(Color(0.2f, 0.1f, 0.4f));
  // Brings glyphs outside the Latin script into the picture.
  Text* ja = DemoText(p, {45, 175, 180, 40}, "レベルクリア", 20, TextAnchor::MiddleCenter);
  ja->SetColor(Color(0.6f, 0.1f, 0.1f));
}

}  // namespace engine::sdl::testing
