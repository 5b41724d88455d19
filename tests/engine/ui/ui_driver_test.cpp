/*
 * Exercises UIDriver, which finds UI objects by path and clicks, drags, types into and reads them
 * as a player would. The fixture builds a scaled canvas with a full-screen input lock above one
 * panel, and hands the driver a callback that runs a frame, so its waits advance the same world
 * the test checks. Tests that aren't about the lock switch it off first. Failed calls return false
 * and leave the reason in LastError.
 */
#include "engine/ui/testing/ui_driver.h"

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::ui_test {
namespace {

// Lifts the input lock after some frames, like a panel's show animation ending.
class Unlocker : public Component {
 public:
  Unlocker(CanvasGroup* group, int frames) : group_(group), frames_(frames) {}
  void Update() override {
    // Counting past zero makes this fire once, in the update that reaches zero; a start of 5 lifts
    // the lock in the fifth. The handle covers a group destroyed in the meantime.
    if (--frames_ == 0)
      if (CanvasGroup* g = group_.Get()) g->SetBlocksRaycasts(false);
  }

 private:
  Handle<CanvasGroup> group_;
  int frames_;
};

class Driver : public UiFixture {
 protected:
  Driver() {
    world.SetScreen(540, 960);  // scaled by a half
    auto* manager = GameObject::Create("UIManager");
    auto* canvasObject = GameObject::CreateUI("Canvas", manager->GetTransform());
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<CanvasScaler>();
    Transform* canvas = canvasObject->GetTransform();
    auto* blocker = GameObject::CreateUI("Blocker", canvas);
    blocker->GetRectTransform()->StretchToParent();
    // Blocker comes before DefaultRoot among the canvas's children, so its own sorting order, not
    // sibling order, has to put it above the panel.
    auto* blockerCanvas = blocker->AddComponent<Canvas>();
    blockerCanvas->SetOverrideSorting(true);
    blockerCanvas->SetSortingOrder(1000);
    lock = blocker->AddComponent<CanvasGroup>();
    blocker->AddComponent<Image>()->SetColor(Color::Clear());
    auto* defaultRoot = GameObject::CreateUI("DefaultRoot", canvas);
    defaultRoot->GetRectTransform()->StretchToParent();

    auto* panel = GameObject::CreateUI("UIMain", defaultRoot->GetTransform());
    panel->GetRectTransform()->StretchToParent();
    panel->AddComponent<Canvas>()->SetOverrideSorting(true);
    GameObject* tabs = Box("Tabs", panel->GetTransform(), {0, 0, 1080, 200});
    home = ImageAt("Home", tabs->GetTransform(), {432, 0, 216, 200})->GetGameObject()->AddComponent<Button>();
    auto* label = Box("Label", home->GetTransform(), {0, 0, 216, 60})->AddComponent<Text>();
    label->SetText("Home");
    home->onClick.AddListener([this] { ++clicks; });
  }

  UIDriver ui{[this] { Step(); }};
  CanvasGroup* lock = nullptr;
  Button* home = nullptr;
  int clicks = 0;
};

TEST_F(Driver, ClicksAButtonByPathOnceTheLockLifts) {
  // The button's centre is (432 + 108, 100) = (540, 100) in canvas units, halved for the screen.
  EXPECT_EQ(ui.ScreenCenter("UIMain/Tabs/Home"), (Vector2{270, 50}));
  EXPECT_EQ(ui.TextOf("UIMain/Tabs/Home"), "Home");

  EXPECT_FALSE(ui.Click("UIMain/Tabs/Home"));
  EXPECT_NE(ui.LastError().find("covered by \"UIManager/Canvas/Blocker\""), std::string::npos) << ui.LastError();
  EXPECT_EQ(clicks, 0);

  lock->GetGameObject()->AddComponent<Unlocker>(lock, 5);
  // Two frames are fewer than the five the lock still needs, so this wait has to give up. The next
  // call waits out the rest.
  EXPECT_FALSE(ui.WaitUntilHittable("UIMain/Tabs/Home", 2));
  ASSERT_TRUE(ui.ClickWhenReady("UIMain/Tabs/Home")) << ui.LastError();
  EXPECT_EQ(clicks, 1);
  // The full path from the root works as well.
  ASSERT_TRUE(ui.Click("UIManager/Canvas/DefaultRoot/UIMain/Tabs/Home")) << ui.LastError();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Driver, ReportsMissingAndHiddenObjects) {
  lock->SetBlocksRaycasts(false);
  EXPECT_FALSE(ui.Click("UIMain/Tabs/Shop"));
  EXPECT_NE(ui.LastError().find("no active object at \"UIMain/Tabs/Shop\""), std::string::npos);
  home->GetGameObject()->SetActive(false);
  EXPECT_EQ(ui.Find("UIMain/Tabs/Home"), nullptr);
  EXPECT_EQ(ui.TextOf("UIMain/Tabs/Home"), "");
  home->GetGameObject()->SetActive(true);
  // The label needs the same treatment as the button's image: as a child lying over it, the label
  // would catch the pointer and the button would still count as hit.
  home->GetComponent<Image>()->SetRaycastTarget(false);
  home->GetTransform()->Find("Label")->GetGameObject()->GetComponent<Text>()->SetRaycastTarget(false);
  EXPECT_FALSE(ui.IsHittable("UIMain/Tabs/Home"));
  EXPECT_NE(ui.LastError().find("nothing catches"), std::string::npos);
}

TEST_F(Driver, DragsAndTypes) {
  lock->SetBlocksRaycasts(false);
  Transform* panel = ui.Find("UIMain")->GetTransform();
  GameObject* view = Box("List", panel, {0, 400, 1080, 1000});
  view->AddComponent<Image>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->SetInertia(false);
  auto* content = GameObject::CreateUI("Content", view->GetTransform())->GetRectTransform();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 3000});
  scroll->SetContent(content);
  // 200 screen pixels are 400 canvas units at this scale; the first step starts it.
  ASSERT_TRUE(ui.DragBy("UIMain/List", {0, 200}, 4)) << ui.LastError();
  // Four steps of 50 pixels are 100 units each, and the first is spent on starting the drag, which
  // leaves 3 * 100. The limit is 3000 - 1000 = 2000, so nothing is clamped.
  EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-2f);

  auto* field = ImageAt("Name", panel, {0, 1500, 600, 100})->GetGameObject()->AddComponent<InputField>();
  std::string ended;
  // The listener refers to a local, so the edit has to end inside this test; the newline typed
  // below does that.
  field->onEndEdit.AddListener([&](const std::string& s) { ended = s; });
  ASSERT_TRUE(ui.Click("UIMain/Name")) << ui.LastError();
  ui.Type("Mia\n");
  EXPECT_EQ(ended, "Mia");
  EXPECT_EQ(ui.TextOf("UIMain/Name"), "Mia");
}

}  // namespace
}  // namespace engine::ui_test
