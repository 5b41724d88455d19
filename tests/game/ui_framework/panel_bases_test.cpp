/*
 * Checks the parts that the UI panels are built from, and the panels themselves: easing curves,
 * frame-driven tweens with cancellation, queued continuations, pop-up and full-screen panels, the
 * safe-area fit and tab pages. Tests step a headless app by hand, so they can state which frame
 * writes which value. The usual path is to start an animation, read what the call itself wrote,
 * step or settle, then read the object again. The panel tests take ui, driver and app from a
 * shared fixture, while the easing table needs no app. Handles are used to watch objects that die
 * along the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/tasks/tasks.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/ease_helper.h"
#include "game/ui_framework/safe_area.h"
#include "game/ui_framework/sub_panel.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/task_mono.h"
#include "game/ui_framework/ui_look.h"
#include "tests/game/ui_framework/ui_test_support.h"

namespace ui_framework_test {
namespace {

using Fennix::UI::Ease::AnimEase;
using Fennix::UI::Ease::EaseHelper;
using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UI::Extensions::TaskExtension::OnDestroyInvoke;
using Fennix::UI::Extensions::TaskExtension::TaskAnimationExtension;
using Fennix::UI::Extensions::TaskExtension::TaskMono;

TEST(EaseHelperTest, Table) {
  struct Case {
    AnimEase ease;
    float t;
    float expected;
  };
  // The in-out curves join two mirrored halves: QuadInOut gives 2 * 0.25 * 0.25 = 0.125 at a
  // quarter and 1 - 0.125 = 0.875 at three quarters. OutBack mirrors InBack in the same way:
  // -0.0876975 at the middle becomes 1.0876975.
  const std::vector<Case> cases = {
      {AnimEase::Linear, 0.25f, 0.25f},
      {AnimEase::QuadIn, 0.5f, 0.25f},
      {AnimEase::QuadOut, 0.5f, 0.75f},
      {AnimEase::QuadInOut, 0.25f, 0.125f},
      {AnimEase::QuadInOut, 0.75f, 0.875f},
      {AnimEase::InBack, 0.5f, 0.5f * 0.5f * (2.70158f * 0.5f - 1.70158f)},  // below 0 on the way
      {AnimEase::OutBack, 0.5f, 1.0876975f},                                  // past 1 on the way
      {AnimEase::InOutBack, 0.25f, -0.0996818f},
      {AnimEase::InOutBack, 0.75f, 1.0996818f},
  };
  // A duration of 1 makes the elapsed time equal to the progress along the curve.
  for (const Case& c : cases)
    EXPECT_NEAR(EaseHelper::Apply(c.t, 1, c.ease), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
  // The values 0 to 6 are the valid eases. Even the Back curves, which leave the range on the way,
  // must start at 0 and end at 1, or a tween would jump at its ends.
  for (int e = 0; e <= 6; ++e) {
    auto f = EaseHelper::GetEasingFunction(static_cast<AnimEase>(e));
    EXPECT_NEAR(f(0), 0, 1e-6f) << e;
    EXPECT_NEAR(f(1), 1, 1e-6f) << e;
  }
  // The guards around the curve.
  EXPECT_EQ(EaseHelper::Apply(0.5f, 0, AnimEase::QuadIn), 1);
  // Times outside the duration give exactly 0 or 1. The Back formulas themselves would give about
  // -0.54 here and 5.3 on the next line.
  EXPECT_EQ(EaseHelper::Apply(-0.1f, 1, AnimEase::OutBack), 0);
  EXPECT_EQ(EaseHelper::Apply(1.5f, 1, AnimEase::InBack), 1);
  // The curve receives progress and not seconds: 0.5 of 2 is 0.25, and times 4 that is 1.
  EXPECT_EQ(EaseHelper::Apply(0.5f, 2, [](float t) { return t * 4; }), 1);

  // Caught by hand instead of with EXPECT_THROW so that the message can be checked as well.
  try {
    EaseHelper::GetEasingFunction(static_cast<AnimEase>(7));
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("ease"), std::string::npos);
  }
  EXPECT_THROW(EaseHelper::Apply(0.5f, 1, static_cast<AnimEase>(-1)), std::out_of_range);
}

class FrameTweenTest : public ::testing::Test {
 protected:
  FrameTweenTest() {
    // A tween uses the latest frame's delta in the very call that starts it. This step makes that
    // delta 0.1, so the first value of a tween is predictable.
    app.Step(0.1f);
    group = engine::GameObject::CreateUI("Group")->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
  }
  engine::HeadlessApp app;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(FrameTweenTest, AFadeSteppedAtATenthWritesHalfThenOneThenCompletes) {
  std::vector<float> written;
  engine::Task<void> fade = TaskAnimationExtension::Fade(group, 1, 0.2f, AnimEase::Linear);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);  // one frame's delta into the curve, at the call
  app.Step(0.1f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  // The end value is visible one frame before the task completes, so code awaiting the fade
  // resumes a frame after the alpha has reached 1.
  EXPECT_FALSE(fade.IsCompleted());
  app.Step(0.1f);
  EXPECT_FLOAT_EQ(group->Alpha(), 1);
  EXPECT_TRUE(fade.IsCompleted());
  EXPECT_FALSE(fade.IsFaulted());

  // Nothing to animate: the end value at once.
  for (float duration : {0.0f, -1.0f}) {
    // Differs from the end value 0.8, so the call must have written it; no frame is stepped here.
    group->SetAlpha(0.3f);
    engine::Task<void> instant = TaskAnimationExtension::Fade(group, 0.8f, duration, AnimEase::OutBack);
    EXPECT_TRUE(instant.IsCompleted());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.8f);
  }

  // A bad ease fails the call itself.
  engine::Task<void> bad = TaskAnimationExtension::Fade(group, 1, 0, static_cast<AnimEase>(9));
  // Even with a duration of 0, where no curve is needed, the ease is checked. The error ends up in
  // the returned task and is not thrown at the caller.
  EXPECT_TRUE(bad.IsFaulted());
}

// A cancelled tween jumps to its end value instead of stopping halfway, but it must leave a
// destroyed target alone.
TEST_F(FrameTweenTest, CancellationWritesTheEndValueOnlyWhileTheTargetLives) {
  struct Case {
    const char* what;
    bool destroyTarget;
  };
  for (const Case& c : {Case{"target lives", false}, Case{"target destroyed", true}}) {
    auto* object = engine::GameObject::CreateUI("Window");
    engine::Transform* window = object->GetTransform();
    // Starts far from the end. With 0.2 of the 1 second gone after one step, the scale is about
    // 0.1 + 0.9 * 0.2 = 0.28, so the cancel arrives in mid-tween.
    window->SetLocalScale({0.1f, 0.1f, 0.1f});
    engine::CancellationTokenSource source;
    engine::Task<void> scale = TaskAnimationExtension::Scale(window, {1, 1, 1}, 1.0f, AnimEase::Linear, source.Token());
    app.Step(0.1f);
    EXPECT_LT(window->LocalScale().x, 1) << c.what;
    // The handle turns empty when its target dies, while the raw pointer does not show it. That is
    // why the scale is read through the pointer only in the living case.
    engine::Handle<engine::Transform> handle(window);
    // Destroying comes before cancelling, so the tween finds its target already dead when it
    // handles the cancel.
    if (c.destroyTarget) engine::Destroy(object);
    source.Cancel();
    // Gives the tween a frame in which to act on the cancellation.
    app.Step(0.1f);
    EXPECT_TRUE(scale.IsCanceled()) << c.what;
    if (!c.destroyTarget) EXPECT_EQ(window->LocalScale(), (engine::Vector3{1, 1, 1})) << c.what;
    else EXPECT_FALSE(handle) << c.what;
    app.Step(0.1f);  // the dead target's memory is gone now; nothing may touch it
  }
}

TEST_F(FrameTweenTest, ADestructionTokenIsCancelledWithItsObjectAndEveryRequestAddsAnAction) {
  auto* object = engine::GameObject::CreateUI("Panel");
  auto* host = object->AddComponent<KitOtherPanel>();
  engine::CancellationToken first = MonoExtension::GetCancellationTokenOnDestroy(host);
  engine::CancellationToken second = MonoExtension::GetCancellationTokenOnDestroy(host);
  // The two requests share one component but add an action each, so asking repeatedly on a
  // long-lived object makes the list grow. Fetch the token once and keep it.
  EXPECT_EQ(object->GetComponent<OnDestroyInvoke>()->ActionCount(), 2);
  EXPECT_FALSE(first.IsCancellationRequested());
  // The tokens are cancelled within this call, before any frame runs. No step follows in this
  // test, so the dead host can still be passed by pointer below.
  engine::Destroy(object);
  EXPECT_TRUE(first.IsCancellationRequested());
  EXPECT_TRUE(second.IsCancellationRequested());
  // A dead target gets a cancelled token and nothing is hung on it.
  EXPECT_TRUE(MonoExtension::GetCancellationTokenOnDestroy(host).IsCancellationRequested());
  EXPECT_TRUE(MonoExtension::GetCancellationTokenOnDestroy(nullptr).IsCancellationRequested());
}

TEST(TaskMonoTest, ContinuationsAddedDuringADrainWaitForTheNextFrame) {
  engine::HeadlessApp app;
  std::vector<std::string> ran;
  // The first continuation queues another while the queue is being drained. If that one ran in the
  // same drain, a continuation that queued itself again would never let the frame end.
  TaskMono::AddContinuation([&] {
    ran.push_back("a");
    TaskMono::AddContinuation([&] { ran.push_back("c"); });
  });
  TaskMono::AddContinuation([&] { ran.push_back("b"); });
  EXPECT_EQ(TaskMono::Instance()->GetGameObject()->GetName(), "TaskMono");
  EXPECT_TRUE(TaskMono::Instance()->GetGameObject()->IsDontDestroyOnLoad());
  // Adding merely queues; nothing runs until the next frame.
  EXPECT_TRUE(ran.empty());
  app.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(TaskMono::Instance()->PendingCount(), 1u);
  app.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
  app.Step();
  EXPECT_EQ(ran.size(), 3u);
}

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class PanelBasesTest : public UiFixture {};

TEST_F(PanelBasesTest, APopUpOpensWithOvershootAndTurnsInteractableOnlyAfterItsThreeTweens) {
  ui->ShowUI<KitPopPanel>();
  auto* pop = ui->GetUI<KitPopPanel>();
  ASSERT_NE(pop, nullptr);
  EXPECT_TRUE(pop->IsShow());
  EXPECT_FALSE(pop->CanInteract());
  EXPECT_TRUE(pop->CanvasGroup()->BlocksRaycasts());
  float maxScale = 0;
  int frames = 0;
  // The limit of 60 frames turns a tween that never ends into a failed assertion below instead of
  // an endless loop.
  while (!pop->CanInteract() && frames < 60) {
    // Until it turns interactable, some tween has not yet written its end.
    const bool allDone = pop->CanvasGroup()->Alpha() == 1 && pop->Blocker()->Alpha() == 1 &&
                         pop->Panel()->LocalScale() == engine::Vector3(1, 1, 1);
    EXPECT_FALSE(allDone && frames > 0 && pop->CanInteract());
    maxScale = std::max(maxScale, pop->Panel()->LocalScale().x);
    app.Step();
    ++frames;
  }
  ASSERT_TRUE(pop->CanInteract());
  // 0.3 s is 18 frames and one more writes the ends, so 19 are expected. The tolerance of one and
  // a half frames accepts 18 to 20.
  EXPECT_NEAR(frames * (1.0f / 60), 0.3f + 1.0f / 60, 1.5f / 60);  // 0.3 s, and the frame that writes the ends
  // Shows that the scale went past its target on the way, while the next line requires it to come
  // back to exactly 1.
  EXPECT_GT(maxScale, 1.0f);
  EXPECT_EQ(pop->Panel()->LocalScale(), (engine::Vector3{1, 1, 1}));
  EXPECT_EQ(pop->CanvasGroup()->Alpha(), 1);
  EXPECT_EQ(pop->Blocker()->Alpha(), 1);
  EXPECT_EQ(UIManager::LockCount(), 0);

  // Closing: the first alphas written rise above 1 (InBack), then it fades out.
  ui->Back();
  // Input is shut off by the call itself, before the closing animation has had a frame.
  EXPECT_FALSE(pop->CanInteract());
  const float firstAlpha = pop->CanvasGroup()->Alpha();
  // InBack is negative at first, and fading from 1 towards 0 by a negative share raises the value:
  // a share of -0.05 gives 1.05.
  EXPECT_GT(firstAlpha, 1.0f);
  Settle();
  EXPECT_FALSE(pop->IsShow());
  EXPECT_EQ(pop->CanvasGroup()->Alpha(), 0);
  // Closing shrinks the window to a tenth and not to zero; it is the alpha of 0 that hides it.
  EXPECT_NEAR(pop->Panel()->LocalScale().x, 0.1f, 1e-6f);
}

TEST_F(PanelBasesTest, AFullScreenPanelFadesInOverFadeTimeAndOutAgain) {
  app.Step();  // a frame's delta for the first step
  ui->ShowUI<KitFullPanel>();
  auto* full = ui->GetUI<KitFullPanel>();
  // The first step is taken in the ShowUI call, with the delta of the frame stepped above.
  EXPECT_NEAR(full->CanvasGroup()->Alpha(), (1.0f / 60) / FadeUIPanel::FadeTime, 1e-5f);
  // Together with the step made at the call these are 12 frames of 1/60 s.
  app.RunFrames(11);  // 0.2 s in all
  EXPECT_NEAR(full->CanvasGroup()->Alpha(), 1, 1e-5f);
  // Full alpha does not yet mean that the panel takes input: the fade still has to complete, so
  // wait for hittable and not for alpha.
  EXPECT_FALSE(full->CanInteract());
  EXPECT_TRUE(driver.WaitUntilHittable("KitFullPanel/Backdrop", 2)) << driver.LastError();
  EXPECT_TRUE(full->CanInteract());

  ui->Back();
  EXPECT_NEAR(full->CanvasGroup()->Alpha(), 1 - (1.0f / 60) / FadeUIPanel::FadeTime, 1e-5f);
  EXPECT_FALSE(full->CanInteract());
  Settle();
  EXPECT_FALSE(full->IsShow());
  EXPECT_EQ(full->CanvasGroup()->Alpha(), 0);
}

TEST_F(PanelBasesTest, TheBackKeyClosesAPopUpOnlyThroughAnActiveBackButton) {
  struct Case {
    const char* what;
    int backButton;  // 0 none, 1 inactive, 2 active
    bool closes;
  };
  for (const Case& c : {Case{"no back button", 0, false}, Case{"inactive back button", 1, false},
                        Case{"active back button", 2, true}}) {
    // Removes the panel of the row before, which stays stacked when the key did not close it.
    ui->ClearAll();
    // The callback adjusts the panel for this row: its back button is taken away, switched off or
    // left as it is.
    ui->ShowUI<KitPopPanel>([&](KitPopPanel* p) {
      if (c.backButton == 0) p->SetBackButton(nullptr);
      if (c.backButton == 1) p->BackButton()->GetGameObject()->SetActive(false);
    });
    Settle();
    driver.PressBackKey();
    Settle();
    EXPECT_EQ(ui->StackedPanels().empty(), c.closes) << c.what;
  }
}

TEST_F(PanelBasesTest, EveryShowAndHideHangsOneMoreActionOnThePanel) {
  ui->ShowUI<KitFullPanel>();
  Settle();
  ui->Back();
  Settle();
  ui->ShowUI<KitFullPanel>();
  Settle();
  // Show, hide and show again make 3. The panel object survives a hide, so the actions add up on
  // the same component.
  EXPECT_EQ(ui->GetUI<KitFullPanel>()->GetComponent<OnDestroyInvoke>()->ActionCount(), 3);
}

TEST(SafeAreaTest, FitsTheSafeAreaOfTheCurrentScreenAndWaitsWhileThereIsNone) {
  engine::HeadlessApp app;
  engine::World& world = app.GetWorld();
  // The anchors are the safe area as a share of the screen: 100 / 2000 = 0.05 at the bottom and
  // (100 + 1800) / 2000 = 0.95 at the top.
  world.SetScreen(1000, 2000, engine::Rect(0, 100, 1000, 1800));
  auto* object = engine::GameObject::CreateUI("Safe");
  auto* area = object->AddComponent<Fennix::UI::Component::SafeArea>();
  engine::RectTransform* rect = object->GetRectTransform();
  EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0.05f}));
  EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 0.95f}));
  // With no extra size the rectangle matches its anchors exactly.
  EXPECT_EQ(rect->SizeDelta(), (engine::Vector2{0, 0}));

  struct Case {
    int width, height;
    engine::Rect safe;
    engine::Vector2 min, max;
  };
  // The rows run in order and build on each other: the one without a screen expects the anchors of
  // the row before it, since a share of a zero width or height cannot be computed.
  const std::vector<Case> cases = {
      {1000, 2000, {50, 0, 900, 2000}, {0.05f, 0}, {0.95f, 1}},
      {0, 0, {0, 0, 0, 0}, {0.05f, 0}, {0.95f, 1}},  // no screen: the last fit stays
      {500, 1000, {0, 0, 500, 900}, {0, 0}, {1, 0.9f}},
  };
  for (const Case& c : cases) {
    world.SetScreen(c.width, c.height, c.safe);
    app.Step();
    EXPECT_NEAR(rect->AnchorMin().x, c.min.x, 1e-6f) << c.width;
    EXPECT_NEAR(rect->AnchorMin().y, c.min.y, 1e-6f) << c.width;
    EXPECT_NEAR(rect->AnchorMax().x, c.max.x, 1e-6f) << c.width;
    EXPECT_NEAR(rect->AnchorMax().y, c.max.y, 1e-6f) << c.width;
  }
  // Keeps the safe area in screen units, not the anchors worked out from it.
  EXPECT_EQ(area->Applied(), engine::Rect(0, 0, 500, 900));
}

// A tab page that fades in and out through the tween library's clock: 3 frames each way.
class KitPage : public Fennix::UI::SubUI::AbstractSubPanel {
 public:
  // Counts how often the page was animated in, which tells a repeated Show from a newly built
  // page.
  int ins = 0;

 protected:
  // Ends within the same call, so the page can take input as soon as Show returns.
  void OnAnimationIn() override {
    ++ins;
    OnAnimationInEnd();
  }
  // Holds the callback back for two frames. The page therefore outlives the Hide call, which gives
  // the test time to show a second one beside it.
  void OnAnimationOut(std::function<void()> callback) override {
    engine::StartRoutine(this, [this, callback]() -> engine::Task<void> {
      co_await engine::NextFrame();
      co_await engine::NextFrame();
      OnAnimationOutEnd(callback);
    });
  }
};
// A type of its own with no template registered for it; deriving from KitPage does not let it use
// that page's template.
class KitOtherPage : public KitPage {};

TEST(SubUICtrlTest, PagesAreBuiltOnShowAndDestroyedAfterTheirHide) {
  engine::HeadlessApp app;
  // Two steps lead to a page: the path is tied to a builder here, and the page type is tied to the
  // path by RegisterSubPanel.
  engine::Templates::Register("UI/KitPage", [](engine::Transform* parent) {
    auto* o = engine::GameObject::CreateUI("KitPage", parent);
    o->AddComponent<KitPage>();
    return o;
  });
  auto* host = engine::GameObject::CreateUI("Host");
  auto* ctrl = host->AddComponent<Fennix::UI::SubUI::SubUICtrl>();
  ctrl->RegisterSubPanel<KitPage>({"UI/KitPage"});
  {
    engine::LogCapture logs;
    // Registering the same type twice is reported in the log and does not throw.
    ctrl->RegisterSubPanel<KitPage>({"UI/KitPage"});
    EXPECT_TRUE(logs.Contains("second template for KitPage", engine::LogLevel::Error));
  }

  ctrl->Show<KitOtherPage>();  // no template: nothing
  ctrl->Hide<KitPage>();       // not live: nothing
  EXPECT_EQ(host->GetTransform()->ChildCount(), 0);

  ctrl->Show<KitPage>();
  KitPage* page = ctrl->GetSubPanel<KitPage>();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->IsShow());
  EXPECT_TRUE(page->CanInteract());
  EXPECT_EQ(page->GetSubUICtrl(), ctrl);
  ctrl->Show<KitPage>();  // live: the same page animates in again
  EXPECT_EQ(ctrl->GetSubPanel<KitPage>(), page);
  EXPECT_EQ(page->ins, 2);

  // Taken while the page is alive, so that its later destruction can be seen without touching the
  // old pointer.
  engine::Handle<KitPage> first(page);
  ctrl->Hide<KitPage>();
  EXPECT_FALSE(page->IsShow());
  EXPECT_FALSE(page->CanInteract());
  // The controller forgets the page at once, although its object lives on until the hide has
  // finished.
  EXPECT_EQ(ctrl->GetSubPanel<KitPage>(), nullptr);
  ctrl->Show<KitPage>();  // before the first is gone: a second instance
  KitPage* second = ctrl->GetSubPanel<KitPage>();
  EXPECT_NE(second, page);
  EXPECT_TRUE(first);
  // Enough for the two frames of the hide and the destruction that follows.
  app.RunFrames(3);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->IsAlive());
  // The end of the first page's hide removes that page alone, not the newer one of the same type.
  EXPECT_EQ(host->GetTransform()->ChildCount(), 1);
}

}  // namespace
}  // namespace ui_framework_test
