/*
 * Drives buttons, toggles, input fields and scroll views with queued pointer and text input, and
 * checks image sizing and event lists directly. Input takes effect when the world steps, so the
 * helpers push it and then run a frame, and checks follow that frame. The fixtures build one
 * widget tree per test with known pixel positions, which the taps and drags rely on.
 */
#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

using Widgets = UiFixture;

TEST_F(Widgets, ButtonClicksOnlyWhileInteractable) {
  Canvas* root = RootCanvas("Root");
  GameObject* panel = Box("Panel", root->GetTransform(), {0, 0, 1080, 1920});
  auto* group = panel->AddComponent<CanvasGroup>();
  Image* image = ImageAt("Play", panel->GetTransform(), {100, 100, 300, 120});
  auto* button = image->GetGameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  const Vector2 at{200, 150};

  // Here clicks is both the expected count and the flag for being interactable: 1 only when the
  // button and its group both allow it. Either one alone is enough to disable the button.
  struct Case {
    bool own, group;
    int clicks;
  };
  for (const Case& c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
    clicks = 0;
    button->SetInteractable(c.own);
    group->SetInteractable(c.group);
    Step();  // the tint follows the group on the next frame
    EXPECT_EQ(button->IsInteractable(), c.clicks == 1);
    EXPECT_EQ(image->Tint(), c.clicks ? button->Colors().normal : button->Colors().disabled);
    Tap(at);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_EQ(TopAt(at), "Play");  // not interactable still catches the pointer
  }

  // While held down the button shows its pressed tint; no transition leaves it alone.
  group->SetInteractable(true);
  button->SetInteractable(true);
  Input::PushPointer(PointerAction::Down, at);
  Step();
  EXPECT_EQ(image->Tint(), button->Colors().pressed);
  Input::PushPointer(PointerAction::Up, at);
  Step();
  EXPECT_EQ(image->Tint(), button->Colors().normal);
  button->SetTransition(Selectable::Transition::None);
  button->SetInteractable(false);
  Step();
  EXPECT_EQ(image->Tint(), Color::White());
}

TEST_F(Widgets, ToggleFlipsOnClickAndNotifies) {
  Canvas* root = RootCanvas("Root");
  auto* toggle = ImageAt("Sound", root->GetTransform(), {0, 0, 200, 100})->GetGameObject()->AddComponent<Toggle>();
  Image* mark = ImageAt("Check", toggle->GetTransform(), {0, 0, 50, 50});
  toggle->SetMarkGraphic(mark);
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

  EXPECT_EQ(mark->Tint().a, 0);
  Tap({100, 50});
  Tap({10, 10});  // on the mark: bubbles to the toggle
  // The second tap has already turned it off, so this changes nothing. The next call does change
  // the state and the mark, yet must add no entry to seen.
  toggle->SetIsOn(false);  // unchanged: silent
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(mark->Tint().a, 1);
  toggle->SetInteractable(false);
  Tap({100, 50});
  EXPECT_TRUE(toggle->IsOn());
}

class InputFields : public UiFixture {
 protected:
  InputFields() {
    Canvas* root = RootCanvas("Root");
    field = ImageAt("Name", root->GetTransform(), {0, 0, 600, 100})->GetGameObject()->AddComponent<InputField>();
    label = Box("Label", field->GetTransform(), {0, 0, 600, 100})->AddComponent<Text>();
    // With the texts out of the way the pointer hits the field's own image.
    label->SetRaycastTarget(false);
    placeholder = Box("Hint", field->GetTransform(), {0, 0, 600, 100})->AddComponent<Text>();
    placeholder->SetRaycastTarget(false);
    field->SetTextComponent(label);
    field->SetPlaceholder(placeholder);
    elsewhere = ImageAt("Elsewhere", root->GetTransform(), {0, 1000, 600, 100})->GetGameObject()->AddComponent<Button>();
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    fieldHandle = field;
  }
  // The world outlives this fixture's members; a field still editing would report to
  // them while it is torn down.
  ~InputFields() override {
    if (InputField* f = fieldHandle.Get()) f->onEndEdit.RemoveAllListeners();
  }
  // The whole string arrives within one frame, so a call can mix text, backspaces and a newline.
  void Type(const std::string& s) {
    Input::PushText(s);
    Step();
  }
  InputField* field;
  Handle<InputField> fieldHandle;
  Text* label;
  Text* placeholder;
  Button* elsewhere;
  std::vector<std::string> ended;
};

TEST_F(InputFields, TypingEditsAndEnterEndsTheEdit) {
  field->SetCharacterLimit(5);
  Type("ignored");  // not selected yet
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(placeholder->IsEnabled());
  Tap({300, 50});
  EXPECT_TRUE(field->IsFocused());
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), field->GetGameObject());
  Type("Jö\x01rg");      // control characters dropped, UTF-8 kept whole
  // "Jörg" is four characters but five bytes, so a limit counted in bytes would already refuse the
  // e. The n and the last character are dropped.
  Type("en\xE5\xBC\xA0");  // the limit counts characters: "Jörge" is full
  EXPECT_EQ(field->GetText(), "Jörge");
  EXPECT_EQ(label->GetText(), "Jörge");
  EXPECT_FALSE(placeholder->IsEnabled());
  Type("\b\b\xE5\xBC\xA0");
  EXPECT_EQ(field->GetText(), "Jör\xE5\xBC\xA0");
  EXPECT_TRUE(ended.empty());
  // The newline ends the edit, and what follows it in the same input must not reach the field.
  Type("\nafter");
  EXPECT_EQ(ended, (std::vector<std::string>{"Jör\xE5\xBC\xA0"}));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->GetText(), "Jör\xE5\xBC\xA0");
}

TEST_F(InputFields, PressingElsewhereOrHidingEndsTheEdit) {
  Tap({300, 50});
  Type("Ann");
  Tap({300, 50});  // pressing the field again keeps the edit
  EXPECT_TRUE(ended.empty());
  // This lands on the Elsewhere button. The edit ends and the selection becomes empty; it doesn't
  // pass to the button.
  Tap({300, 1050});
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));
  EXPECT_EQ(eventSystem->CurrentSelectedGameObject(), nullptr);

  Tap({300, 50});
  Type("e");
  // The end of the edit is reported during this call, as ended is checked with no frame in
  // between.
  field->GetGameObject()->SetActive(false);  // the panel closes mid-edit
  EXPECT_EQ(ended, (std::vector<std::string>{"Ann", "Anne"}));
  Type("x");
  EXPECT_EQ(field->GetText(), "Anne");

  field->GetGameObject()->SetActive(true);
  field->SetInteractable(false);
  Tap({300, 50});
  EXPECT_FALSE(field->IsFocused());
}

class Scrolling : public UiFixture {
 protected:
  Scrolling() {
    Canvas* root = RootCanvas("Root");
    GameObject* view = Box("View", root->GetTransform(), {0, 0, 500, 1000});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    // A list 3000 tall hanging from the view's top edge.
    auto* contentObject = GameObject::CreateUI("Content", view->GetTransform());
    content = contentObject->GetRectTransform();
    // Stretched along the top edge with its pivot there, the content has y = 0 when scrolled to
    // the top, and y grows by the distance scrolled down, up to 3000 - 1000 = 2000.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    scroll->SetContent(content);
    eventSystem->SetPixelDragThreshold(5);
  }
  // Gives each move its own frame. The first move only carries the pointer past the drag
  // threshold, so the content follows for dy * (steps - 1) / steps: 600 in 6 steps scrolls 500.
  // Use at least two steps, each longer than the threshold, to scroll at all.
  void DragBy(Vector2 from, float dy, int steps) {
    Input::PushPointer(PointerAction::Down, from);
    Step();
    for (int i = 1; i <= steps; ++i) {
      Input::PushPointer(PointerAction::Move, from + Vector2{0, dy * float(i) / float(steps)});
      Step();
    }
    Input::PushPointer(PointerAction::Up, from + Vector2{0, dy});
    Step();
  }
  ScrollRect* scroll;
  RectTransform* content;
};

TEST_F(Scrolling, DragScrollsAndStopsAtTheEnds) {
  scroll->SetInertia(false);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);  // at the top
  // Drag up: the list moves up, showing what is below. The drag starts where the
  // pointer passed the threshold, after the first step of 100.
  DragBy({250, 200}, 600, 6);
  EXPECT_NEAR(content->AnchoredPosition().y, 500, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1 - 500.0f / 2000.0f, 1e-4f);
  // The move asks for 500 + 2000 = 2500. The pointer ends at y = 2700, far outside the view, and
  // the drag still follows it.
  DragBy({250, 200}, 2500, 5);  // past the bottom: clamped to 2000 hidden
  EXPECT_NEAR(content->AnchoredPosition().y, 2000, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
  DragBy({250, 900}, -3000, 5);  // past the top
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);

  // 1 is the top and 0 the bottom, so 0.25 means 0.75 * 2000 = 1500 scrolled.
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_NEAR(content->AnchoredPosition().y, 1500, 1e-2f);
  EXPECT_EQ(content->AnchoredPosition().x, 0);  // the locked axis never moves
}

TEST_F(Scrolling, ShortContentRestsAtItsPivotSide) {
  // At 400 in a view of 1000 nothing is hidden, so there is no range to scroll. The content must
  // return to the top, and the normalized position reads 0 there, not 1.
  content->SetSizeDelta({0, 400});
  scroll->SetInertia(false);
  DragBy({250, 500}, -300, 3);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(Scrolling, FlingGlidesOnAndStopsAtTheEdge) {
  DragBy({250, 200}, 300, 3);  // 100 pixels a frame at 60 fps
  float released = content->AnchoredPosition().y;
  EXPECT_GT(scroll->Velocity().y, 1000);
  Step(10);
  float later = content->AnchoredPosition().y;
  EXPECT_GT(later, released);
  // Ten seconds is ample for the glide to end, and the velocity must then be exactly zero, not
  // merely small.
  Step(600);
  EXPECT_LE(content->AnchoredPosition().y, 2000 + 1e-3f);
  EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
  // A press stops a glide at once.
  scroll->SetVerticalNormalizedPosition(1);
  scroll->SetVelocity({0, 3000});
  // The pointer stays down when the test ends; the fixture's Input::Reset clears it for the next
  // one.
  Input::PushPointer(PointerAction::Down, {250, 500});
  Step();
  EXPECT_EQ(scroll->Velocity(), (Vector2{0, 0}));
}

TEST_F(Widgets, ImageNativeSizeAndFillRange) {
  Canvas* root = RootCanvas("Root");
  Image* image = ImageAt("Icon", root->GetTransform(), {10, 10, 1, 1});
  // Stretched anchors would make the size depend on the parent, so SetNativeSize has to bring them
  // together again for 128 by 64 to hold.
  image->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
  Sprite s;
  s.texture = "icons/coin.png";
  s.rect = {0, 0, 128, 64};
  s.pixelsPerUnit = 100;
  image->SetSprite(s);
  image->SetNativeSize();
  EXPECT_EQ(image->GetRectTransform()->AnchorMax(), (Vector2{0, 0}));
  EXPECT_EQ(image->GetRectTransform()->Size(), (Vector2{128, 64}));
  image->SetFillAmount(1.5f);
  EXPECT_EQ(image->FillAmount(), 1);
  image->SetFillAmount(-1);
  EXPECT_EQ(image->FillAmount(), 0);
}

TEST(UIEvents, ListenersMayChangeTheListWhileItRuns) {
  UIEvent<int> event;
  std::vector<std::string> calls;
  std::uint64_t second = 0;
  event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    // The id is captured by reference because it is assigned only after this listener is added.
    // Later calls pass it again when it is already gone.
    event.RemoveListener(second);  // not reached this time
    event.AddListener([&](int) { calls.push_back("late"); });  // from the next call on
  });
  second = event.AddListener([&](int) { calls.push_back("second"); });
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1"}));

  calls.clear();
  {
    UIEventSubscription token = event.Subscribe([&](int) { calls.push_back("scoped"); });
    event.Invoke(2);
  }
  event.Invoke(3);
  // Only "scoped" is counted, since the first listener adds one more "late" on each call and the
  // full list keeps growing. The token's scope ended before the third call.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "scoped"), 1);

  // A token may outlive its event.
  auto owned = std::make_unique<UIEvent<>>();
  UIEventSubscription late = owned->Subscribe([] {});
  // The event goes first, so the token's Reset must not reach into it.
  owned.reset();
  late.Reset();
}

}  // namespace
}  // namespace engine::ui_test
