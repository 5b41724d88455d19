/*
 * Checks the widgets by what a caller can observe: scales, widths, indices, callbacks and logged
 * errors. Widgets that need input sit on a layer of the UI manager's root and are pressed through
 * the driver, while the small animations and the splash get a bare headless app. Time moves only
 * when a test or the driver steps the app, so frame counts stand for durations, 60 to the second
 * at the default step. Two tests walk one widget through a table of steps whose order matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/anim_mono.h"
#include "game/ui_framework/progress_bars.h"
#include "game/ui_framework/rect_fit_splash.h"
#include "game/ui_framework/scroll_view.h"
#include "game/ui_framework/sexy_btn.h"
#include "game/ui_framework/single_select_group.h"
#include "game/ui_framework/ui_look.h"
#include "tests/game/ui_framework/ui_test_support.h"

namespace ui_framework_test {
namespace {

namespace Look = Tolvane::UI::Look;
using Fennix::UIComponents::SimpleProgressBar;
using Fennix::UIComponents::SingleSelectGroup;
using Fennix::UIComponents::SSGButton;

// Widgets on an overlay layer of a live UI root, pressed through the event system.
class WidgetTest : public UiFixture {
 protected:
  WidgetTest() {
    layer = ui->GetCustomLayer("TestLayer", 10)->GetTransform();
    UIManager::LockInput(false);  // the blocker starts out blocking
  }
  engine::Transform* layer = nullptr;
};

// Follows one bounce at scale 2: down to 0.9 of it (1.8) on the press, up to 1.1 (2.2), down to
// 1.8 again and home to exactly 2, in about 0.3 s or 18 frames. A scale other than 1 shows that
// the factors apply to the button's own scale.
TEST_F(WidgetTest, SexyBtnShrinksOnPressAndSpringsBackToExactlyItsScale) {
  engine::Button* button = Look::MakeButton(layer, "Btn", "Go", Look::ButtonColour::Green, {0, 0});
  engine::Transform* t = button->GetTransform();
  t->SetLocalScale({2, 2, 2});
  auto* sexy = button->GetComponent<SexyBtn>();
  ASSERT_NE(sexy, nullptr);
  // Made at scale 1 inside the builder, so re-made here at 2 for a scale that is not 1.
  engine::Destroy(sexy);
  sexy = button->GetGameObject()->AddComponent<SexyBtn>();
  int presses = 0;
  auto token = SexyBtn::OnPointerDownEvent().Add([&] { ++presses; });
  const engine::Vector2 centre = *driver.ScreenCenter("TestLayer/Btn");

  driver.Press(centre);
  EXPECT_EQ(presses, 1);
  EXPECT_FLOAT_EQ(t->LocalScale().x, 1.8f);
  driver.Release(centre);
  float highest = 0, lowestAfterPeak = 10;
  int frames = 0;
  while (sexy->Recovering() && frames < 40) {
    const float x = t->LocalScale().x;
    highest = std::max(highest, x);
    // The scale starts at 1.8, so the low point counts only after the peak has gone past 2.15;
    // otherwise the start would pass for the dip.
    if (highest > 2.15f) lowestAfterPeak = std::min(lowestAfterPeak, x);
    app.Step();
    ++frames;
  }
  EXPECT_NEAR(highest, 2.2f, 0.02f);
  EXPECT_NEAR(lowestAfterPeak, 1.8f, 0.02f);
  EXPECT_NEAR(frames / 60.0f, 0.3f, 0.06f);
  EXPECT_EQ(t->LocalScale(), (engine::Vector3{2, 2, 2}));

  // A press during the recovery stops it and snaps to 0.9 again.
  driver.Press(centre);
  driver.Release(centre);
  app.RunFrames(3);
  ASSERT_TRUE(sexy->Recovering());
  driver.Press(centre);
  EXPECT_FALSE(sexy->Recovering());
  EXPECT_FLOAT_EQ(t->LocalScale().x, 1.8f);
  driver.Release(centre);
  app.RunFrames(3);

  // Disabled mid-way and enabled again: back at its own scale.
  button->GetGameObject()->SetActive(false);
  button->GetGameObject()->SetActive(true);
  EXPECT_EQ(t->LocalScale(), (engine::Vector3{2, 2, 2}));
  // Half a second, longer than a whole recovery, so a bounce left over from before the switch-off
  // would show.
  app.RunFrames(30);
  EXPECT_EQ(t->LocalScale(), (engine::Vector3{2, 2, 2}));

  // Not interactable: no bounce, no press event.
  presses = 0;
  button->SetInteractable(false);
  driver.Press(centre);
  driver.Release(centre);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(t->LocalScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_FALSE(sexy->Recovering());
}

TEST_F(WidgetTest, SingleSelectGroupSelectionRules) {
  auto* groupObject = Look::MakeRect(layer, "Tabs", {0, -700}, {1080, 200});
  auto* group = groupObject->AddComponent<SingleSelectGroup>();
  std::vector<std::string> log;
  std::vector<SSGButton*> buttons;
  bool allowFirst = false;
  for (int i = 0; i < 3; ++i) {
    engine::Button* b = Look::MakeButton(groupObject->GetTransform(), "Tab" + std::to_string(i), "T",
                                         Look::ButtonColour::Blue, {-360.0f + 360 * i, 0}, {300, 150});
    auto* ssg = b->GetGameObject()->AddComponent<SSGButton>();
    // Each button logs its index and a sign, so one list shows which callbacks ran and in what
    // order: going from 1 to 2 gives "1-", "2+". Only button 0 has a canSelected check, tied to
    // allowFirst, which the last step flips.
    ssg->Init([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); },
              i == 0 ? std::function<bool()>([&] { return allowFirst; }) : std::function<bool()>(), false);
    buttons.push_back(ssg);
  }
  // An inactive button is not an item.
  Look::MakeButton(groupObject->GetTransform(), "Hidden", "H", Look::ButtonColour::Grey, {0, 300})
      ->GetGameObject()
      ->AddComponent<SSGButton>()
      ->GetGameObject()
      ->SetActive(false);
  log.clear();
  SSGButton* reported = nullptr;
  group->onSelected = [&](SSGButton* b) { reported = b; };

  EXPECT_EQ(group->CurrentIndex(), -1);
  EXPECT_EQ(group->Items().size(), 3u);
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> log;
    int index;
  };
  // The steps share one group, so each index is also the starting point of the next row, and a
  // refused step repeats the index above it. Selecting the current button again still runs both
  // callbacks, off and then on.
  const std::vector<Step> steps = {
      {"select 1", [&] { group->Select(1); }, {"1+"}, 1},
      {"select 2 deselects 1 first", [&] { group->Select(2); }, {"1-", "2+"}, 2},
      {"select 2 again", [&] { group->Select(2); }, {"2-", "2+"}, 2},
      {"index past the end", [&] { group->Select(3); }, {}, 2},
      {"negative index", [&] { group->Select(-1); }, {}, 2},
      {"click refused by canSelected", [&] { ASSERT_TRUE(driver.Click("Tabs/Tab0")) << driver.LastError(); }, {}, 2},
      {"click allowed", [&] { ASSERT_TRUE(driver.Click("Tabs/Tab1")) << driver.LastError(); }, {"2-", "1+"}, 1},
      {"click allowed by canSelected",
       [&] {
         allowFirst = true;
         ASSERT_TRUE(driver.Click("Tabs/Tab0")) << driver.LastError();
       },
       {"1-", "0+"},
       0},
  };
  for (const Step& s : steps) {
    log.clear();
    engine::LogCapture logs;
    // An ASSERT inside a step leaves only its lambda, so after a failed click the checks below
    // still run and name the step.
    s.act();
    EXPECT_EQ(log, s.log) << s.what;
    EXPECT_EQ(group->CurrentIndex(), s.index) << s.what;
    EXPECT_EQ(reported, buttons[static_cast<size_t>(s.index)]) << s.what;
    // The expected count is a bool, 1 or 0: one error for a step that changes nothing and has
    // "index" in its name. The refused click has an empty log too but lacks that word, so it must
    // log no error. Renaming a step can thus change what is checked.
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), s.log.empty() && std::string(s.what).find("index") != std::string::npos)
        << s.what;
  }

  // A button without a group above it: logged, nothing else.
  auto* lone = Look::MakeButton(layer, "Lone", "L", Look::ButtonColour::Grey, {0, 600})->GetGameObject();
  lone->AddComponent<SSGButton>();
  engine::LogCapture logs;
  ASSERT_TRUE(driver.Click("TestLayer/Lone")) << driver.LastError();
  EXPECT_TRUE(logs.Contains("has no SingleSelectGroup", engine::LogLevel::Error));
  EXPECT_EQ(group->CurrentIndex(), 0);
}

TEST_F(WidgetTest, ProgressBarWidthFollowsTheLastCall) {
  SimpleProgressBar* bar = Look::MakeProgressBar(layer, "Bar", {0, 0}, {612, 44});
  const float full = bar->MaxWidth();
  // The frame takes 12 off each dimension: 612 x 44 leaves a bar of 600 x 32, the base of the
  // widths below.
  ASSERT_EQ(full, 600);
  struct Case {
    float progress;
    float width;
  };
  // Progress is not clamped: 1.2 gives 720, wider than the frame, and -0.5 gives -300. The height
  // stays 32 throughout.
  for (const Case& c : {Case{1.2f, 720}, Case{0, 0}, Case{0.5f, 300}, Case{-0.5f, -300}}) {
    bar->SetProgress(c.progress);
    EXPECT_FLOAT_EQ(bar->Bar()->SizeDelta().x, c.width) << c.progress;
    EXPECT_FLOAT_EQ(bar->Bar()->SizeDelta().y, 32) << c.progress;
  }

  bar->SetProgress(0);
  engine::Tween change = bar->ChangeProgress(1, 0.5f);
  app.RunFrames(5);
  EXPECT_GT(bar->Bar()->SizeDelta().x, 0);
  bar->SetProgress(0.25f);  // stops the change where it stands; this value stays
  // A full second, twice the length of the stopped change; were it still running, the bar would
  // end up 600 wide and not 150.
  app.RunFrames(60);
  EXPECT_FALSE(change.IsActive());
  EXPECT_FLOAT_EQ(bar->Bar()->SizeDelta().x, 150);

  bar->ChangeProgress(1, 0.5f);
  app.RunFrames(5);
  // The newer change wins although it is shorter: the first would end later, at 0.5 s, and leave
  // the bar at 600 instead of 0.1 * 600 = 60.
  bar->ChangeProgress(0.1f, 0.2f);
  app.RunFrames(60);
  EXPECT_FLOAT_EQ(bar->Bar()->SizeDelta().x, 60);

  bar->ChangeProgress(1, 1);
  engine::Destroy(bar->GetGameObject());  // the running tween dies with it
  app.RunFrames(5);
}

TEST(AnimMonoTest, AutoScaleAnimLoopsWithoutAGapAndRestoresItsScaleWhenDisabled) {
  engine::HeadlessApp app;
  auto* object = engine::GameObject::Create("Pulse");
  object->GetTransform()->SetLocalScale({2, 2, 2});
  // Kept inactive until the fields are set, so the animation first runs with the curve, duration
  // and loop meant for it.
  object->SetActive(false);
  auto* anim = object->AddComponent<Fennix::AnimMono::AutoScaleAnim>();
  // The curve gives a factor on the object's own scale, from 1 to 2, so this object grows from 2
  // to 4; dividing by 2 below gives the factor back.
  anim->curve = engine::EaseCurve::Linear(0, 1, 1, 2);
  anim->duration = 1;
  anim->loop = true;
  object->SetActive(true);
  std::vector<float> scales;
  for (int i = 0; i < 10; ++i) {
    app.Step(0.25f);
    scales.push_back(object->GetTransform()->LocalScale().x / 2);
  }
  // 1/4, 2/4, 3/4, 4/4 of the way, then straight into the next round.
  for (size_t i = 0; i < scales.size(); ++i) {
    // Index 3 gives 4/4 and index 4 is back at 1/4, so a frame lost between two rounds would show
    // there.
    const float fraction = static_cast<float>(i % 4 + 1) / 4;
    EXPECT_FLOAT_EQ(scales[i], 1 + fraction) << i;
  }
  // Ten steps of 0.25 s end half-way through the third round, at 1.5 * 2 = 3, so the return to 2
  // is a real change.
  anim->SetEnabled(false);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (engine::Vector3{2, 2, 2}));
  app.RunFrames(3);
  EXPECT_EQ(object->GetTransform()->LocalScale(), (engine::Vector3{2, 2, 2}));

  anim->duration = 0;  // nothing to play: it waits a frame per round instead of spinning
  anim->SetEnabled(true);
  app.RunFrames(3);
}

TEST(AnimMonoTest, AutoDipperBobsOnlyWhileSet) {
  engine::HeadlessApp app;
  auto* object = engine::GameObject::Create("Finger");
  auto* dipper = object->AddComponent<Fennix::AnimMono::AutoDipper>();
  dipper->speed = 10;
  dipper->power = 100;
  app.RunFrames(10);
  const engine::Vector3 moved = object->GetTransform()->LocalPosition();
  EXPECT_EQ(moved.x, 0);
  EXPECT_GT(moved.y, 0);
  dipper->Set(false);
  app.RunFrames(10);
  // Compared exactly: a stopped dipper holds the position it had reached and does not go back to
  // its start.
  EXPECT_EQ(object->GetTransform()->LocalPosition(), moved);
  dipper->Set(true);
  EXPECT_TRUE(dipper->IsEnabled());
}

}  // namespace
}  // namespace ui_framework_test

namespace ui_framework_test {
namespace {

using Fennix::UIComponents::ScrollView::PaginatedScrollView;

TEST_F(WidgetTest, PaginatedScrollViewClampsItsIndexAndKeepsButtonsAndTogglesInStep) {
  engine::GameObject* view = Look::MakeRect(layer, "Pager", {0, 0}, {600, 400});
  engine::GameObject* content = Look::MakeRect(view->GetTransform(), "Content", {0, 0}, {1800, 400});
  for (int i = 0; i < 3; ++i) Look::MakeRect(content->GetTransform(), "Page" + std::to_string(i), {-600.0f + 600 * i, 0}, {600, 400});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content->GetRectTransform());
  scroll->SetVertical(false);
  engine::Button* left = Look::MakeButton(layer, "Left", "<", Look::ButtonColour::Blue, {-400, -400}, {150, 150});
  engine::Button* right = Look::MakeButton(layer, "Right", ">", Look::ButtonColour::Blue, {400, -400}, {150, 150});
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    auto* dot = Look::MakeRect(layer, "Dot" + std::to_string(i), {-100.0f + 100 * i, -600}, {60, 60});
    dot->AddComponent<engine::Image>();
    toggles.push_back(dot->AddComponent<engine::Toggle>());
  }
  PaginatedScrollView* pager = nullptr;
  {
    engine::World::ConstructionScope scope;  // wired before it wakes, as in a template
    pager = view->AddComponent<PaginatedScrollView>();
    pager->SetButtons(left, right);
    pager->SetToggles(toggles);
  }
  std::vector<int> reported;
  auto token = pager->OnIndexChanged.Subscribe([&](int i) { reported.push_back(i); });
  // The subscription comes before this frame, so the report of index 0 is caught; without it,
  // back() in the first step would read an empty vector.
  app.Step();  // first frame: index 0
  EXPECT_EQ(pager->PageCount(), 3);

  struct Step {
    const char* what;
    std::function<void()> act;
    int index;
  };
  // Each step starts where the one above ended: the right button goes from 0 to 1, the left one
  // from 2 to 1. Targets out of range go to the nearest page, 7 to 2 and -3 to 0.
  const std::vector<Step> steps = {
      {"start", [] {}, 0},
      {"right button", [&] { ASSERT_TRUE(driver.Click("TestLayer/Right")) << driver.LastError(); }, 1},
      {"past the end", [&] { pager->SetTargetIndex(7); }, 2},
      {"before the start", [&] { pager->SetTargetIndex(-3); }, 0},
      {"a toggle", [&] { toggles[2]->SetIsOn(true); }, 2},
      {"left button", [&] { ASSERT_TRUE(driver.Click("TestLayer/Left")) << driver.LastError(); }, 1},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(pager->TargetIndex(), s.index) << s.what;
    EXPECT_EQ(reported.back(), s.index) << s.what;
    EXPECT_EQ(left->Interactable(), s.index > 0) << s.what;
    EXPECT_EQ(right->Interactable(), s.index < 2) << s.what;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(toggles[static_cast<size_t>(i)]->IsOn(), i == s.index) << s.what << " " << i;
  }
  // It glides toward the page while nothing drags it.
  app.RunFrames(120);
  // The last step left index 1. The content can travel 1800 - 600 = 1200 and page 1 lies 600
  // along, which gives 600 / 1200 = 0.5.
  EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 0.01f);
}

TEST(RectFitSplashTest, CoversTheParentWithThePicturesAspect) {
  struct Case {
    engine::Vector2 parent;
    engine::Vector2 size;
  };
  // The expected sizes keep 1080:1920 and use the larger of the two scales. For a parent of 1080 x
  // 2400 these are 1 and 1.25, so the splash becomes 1350 x 2400 and overhangs the width by 270;
  // at 1080 x 1620 it overhangs the height by 300.
  for (const Case& c : {Case{{1080, 1920}, {1080, 1920}}, Case{{1080, 1620}, {1080, 1920}},
                        Case{{1080, 2400}, {1350, 2400}}}) {
    engine::HeadlessApp app;
    auto* parent = engine::GameObject::CreateUI("Parent");
    parent->GetRectTransform()->SetSizeDelta(c.parent);
    auto* splash = engine::GameObject::CreateUI("Splash", parent->GetTransform());
    splash->AddComponent<Fennix::UIComponents::RectFitSplash>();
    // No frame runs first, so the component has to size itself as it is added.
    EXPECT_NEAR(splash->GetRectTransform()->Size().x, c.size.x, 0.01f) << c.parent.y;
    EXPECT_NEAR(splash->GetRectTransform()->Size().y, c.size.y, 0.01f) << c.parent.y;
  }
}

}  // namespace
}  // namespace ui_framework_test
