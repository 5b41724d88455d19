/*
 * Checks the layout groups, the content size fitter and the text size estimate against sizes and
 * positions worked out by hand. The layout tests build a small canvas tree, run a pass with
 * Canvas::ForceUpdateCanvases or a whole frame with Step, and then read rects back through Placed,
 * so a changed setting needs another pass before it is checked. The text estimate runs without a
 * world.
 */
#include "engine/ui/layout.h"

#include <string>
#include <vector>

#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

class Layouts : public UiFixture {
 protected:
  // Bottom-left corner and size of a child in its parent's top-left space (y down),
  // which is how layout groups think.
  static Rect Placed(RectTransform* child) {
    // The corners run bottom left, top left, top right, bottom right, so c[1] against p[1] gives
    // the gaps from the parent's left and top edges. World y grows upward, which is why the
    // parent's value comes first in the y term.
    auto* parent = static_cast<RectTransform*>(child->GetParent());
    Vector3 c[4];
    child->GetWorldCorners(c);
    Vector3 p[4];
    parent->GetWorldCorners(p);
    return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
  }
  RectTransform* Child(Transform* parent, const std::string& name, Vector2 size) {
    auto* go = GameObject::CreateUI(name, parent);
    // The size delta equals the size only while the anchors coincide. Groups that set child sizes
    // themselves overwrite it.
    go->GetRectTransform()->SetSizeDelta(size);
    go->AddComponent<Image>();
    return go->GetRectTransform();
  }
};

TEST_F(Layouts, HorizontalRowPlacesChildrenByAlignment) {
  Canvas* root = RootCanvas("Root");
  GameObject* row = Box("Row", root->GetTransform(), {0, 0, 600, 200});
  auto* group = row->AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom: 10 and 20 go into the preferred width below, 30 and 40
  // into the height.
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  RectTransform* a = Child(row->GetTransform(), "a", {100, 50});
  RectTransform* b = Child(row->GetTransform(), "b", {200, 80});
  Child(row->GetTransform(), "hidden", {999, 999})->GetGameObject()->SetActive(false);
  RectTransform* ignored = Child(row->GetTransform(), "ignored", {50, 50});
  ignored->GetGameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
  ignored->SetAnchoredPosition({7, 7});

  // For MiddleCenter the children take 305 of the 570, so a starts at 10 + 265 / 2 = 142.5 and b
  // 105 further on. Across the row they are centred one by one: a at 30 + (130 - 50) / 2 = 70, b
  // at 30 + (130 - 80) / 2 = 55.
  struct Case {
    TextAnchor anchor;
    Rect a, b;
  };
  // Content is 100 + 5 + 200 wide; the room is 600 - 30 = 570 by 200 - 70 = 130.
  const Case cases[] = {
      {TextAnchor::UpperLeft, {10, 30, 100, 50}, {115, 30, 200, 80}},
      {TextAnchor::MiddleCenter, {142.5f, 70, 100, 50}, {247.5f, 55, 200, 80}},
      {TextAnchor::LowerRight, {275, 110, 100, 50}, {380, 80, 200, 80}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    group->SetChildAlignment(c.anchor);
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Placed(a), c.a);
    EXPECT_EQ(Placed(b), c.b);
  }
  EXPECT_EQ(ignored->AnchoredPosition(), (Vector2{7, 7}));
  EXPECT_EQ(LayoutUtility::GetPreferredSize(row->GetRectTransform(), 0), 10 + 100 + 5 + 200 + 20);
  EXPECT_EQ(LayoutUtility::GetPreferredSize(row->GetRectTransform(), 1), 30 + 80 + 40);
}

TEST_F(Layouts, ControlledChildrenShareTheSpareRoom) {
  Canvas* root = RootCanvas("Root");
  GameObject* column = Box("Column", root->GetTransform(), {0, 0, 300, 1000});
  auto* group = column->AddComponent<VerticalLayoutGroup>();
  group->SetChildControlWidth(true);
  group->SetChildControlHeight(true);
  group->SetChildForceExpandWidth(true);
  group->SetSpacing(10);
  RectTransform* fixed = Child(column->GetTransform(), "fixed", {10, 10});
  fixed->GetGameObject()->AddComponent<LayoutElement>()->SetPreferredSize({-1, 200});
  RectTransform* grows = Child(column->GetTransform(), "grows", {10, 10});
  auto* le = grows->GetGameObject()->AddComponent<LayoutElement>();
  le->SetPreferredSize({-1, 100});
  // As the one flexible child it gets what the preferred heights leave: 1000 - 200 - 10 - 100 =
  // 690, plus its own 100, makes 790. The width of 300 is the column's.
  le->SetFlexibleSize({-1, 1});
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Placed(fixed), (Rect{0, 0, 300, 200}));
  EXPECT_EQ(Placed(grows), (Rect{0, 210, 300, 790}));  // all the spare height
}

TEST_F(Layouts, GridFillsRowsFromTheTopLeft) {
  Canvas* root = RootCanvas("Root");
  GameObject* grid = Box("Grid", root->GetTransform(), {0, 0, 1000, 1000});
  auto* group = grid->AddComponent<GridLayoutGroup>();
  group->SetCellSize({200, 100});
  group->SetSpacing({10, 20});
  group->SetPadding({5, 0, 7, 0});
  group->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  group->SetConstraintCount(3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child(grid->GetTransform(), "cell" + std::to_string(i), {1, 1}));
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Placed(cells[0]), (Rect{5, 7, 200, 100}));
  EXPECT_EQ(Placed(cells[2]), (Rect{425, 7, 200, 100}));
  EXPECT_EQ(Placed(cells[4]), (Rect{215, 127, 200, 100}));
  EXPECT_EQ(LayoutUtility::GetPreferredSize(grid->GetRectTransform(), 1), 7 + 100 + 20 + 100);

  // Four cells need 4 * 200 + 3 * 10 = 830 of the 995 inside the padding, and a fifth would need
  // 1040. So index 3 moves up into the first row and index 4 opens the second.
  group->SetConstraint(GridLayoutGroup::Constraint::Flexible);  // as many as fit: four
  Canvas::ForceUpdateCanvases();
  EXPECT_EQ(Placed(cells[3]), (Rect{635, 7, 200, 100}));
  EXPECT_EQ(Placed(cells[4]), (Rect{5, 127, 200, 100}));
}

TEST_F(Layouts, SizeFitterGrowsAListAndATextToTheirContent) {
  // A fixed measurer: 10 units per character, 20 per line, wrapping by characters.
  Text::SetMeasurer([](const TextMeasureRequest& r) {
    float w = 10.0f * float(r.text.size());
    if (r.wrapWidth <= 0 || w <= r.wrapWidth) return Vector2{w, 20};
    // The minimum of one keeps the division below from meeting zero at widths under 10. For 25
    // characters at 200 there are 20 per line and (25 + 19) / 20 = 2 lines.
    int perLine = std::max(1, static_cast<int>(r.wrapWidth / 10));
    int lines = (static_cast<int>(r.text.size()) + perLine - 1) / perLine;
    return Vector2{float(perLine) * 10, 20.0f * float(lines)};
  });
  Canvas* root = RootCanvas("Root");
  GameObject* list = Box("List", root->GetTransform(), {0, 0, 200, 50});
  auto* group = list->AddComponent<VerticalLayoutGroup>();
  group->SetChildControlHeight(true);
  group->SetChildControlWidth(true);
  group->SetChildForceExpandWidth(true);
  group->SetPadding({0, 0, 5, 5});
  list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  auto* line = GameObject::CreateUI("Line", list->GetTransform())->AddComponent<Text>();
  line->SetText("0123456789012345678901234");  // 250 wide: wraps into two lines at 200
  auto* label = GameObject::CreateUI("Label", root->GetTransform());
  auto* labelText = label->AddComponent<Text>();
  labelText->SetText("Lv.12");
  auto* fitter = label->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);

  Step();  // the event system lays out late in the frame
  EXPECT_EQ(list->GetRectTransform()->Size().y, 5 + 40 + 5);
  EXPECT_EQ(Placed(line->GetRectTransform()), (Rect{0, 5, 200, 40}));
  EXPECT_EQ(label->GetRectTransform()->Size(), (Vector2{50, 20}));
  // The height must be measured at the new width of 60. At the old 50 these six characters would
  // wrap into two lines and give 40.
  labelText->SetText("Lv.123");
  Step();
  EXPECT_EQ(label->GetRectTransform()->Size(), (Vector2{60, 20}));
}

TEST(TextEstimate, CountsCharactersLinesAndWraps) {
  struct Case {
    const char* text;
    float wrap;
    float width, height;  // in ems and lines at font size 10 (12 per line)
  };
  // Latin letters count 5.5 and CJK ones 10. At a wrap of 20 three letters fit (16.5) and a fourth
  // would make 22, so eight unbroken letters split 3, 3, 2. A wrap of 0 sets no limit.
  const Case cases[] = {
      {"", 0, 0, 0},
      {"ab", 0, 11, 12},
      {"ab\nabcd", 0, 22, 24},
      {"\xE4\xBD\xA0\xE5\xA5\xBD", 0, 20, 12},  // two CJK characters, a full em each
      {"ab ab ab", 20, 11, 36},               // each word on its own line
      {"abcdefgh", 20, 16.5f, 36},            // no spaces: broken by characters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Vector2 size = Text::EstimateSize({c.text, 10, false, "", c.wrap});
    EXPECT_NEAR(size.x, c.width, 1e-3f);
    EXPECT_NEAR(size.y, c.height, 1e-3f);
  }
}

}  // namespace
}  // namespace engine::ui_test
