/*
 * Follows a toast message through its fade in, hold and fade out by stepping a headless app and
 * sampling the alpha of the view. A small architecture registers the loader utility and the toast
 * system, and the fixture registers the view's template and starts the UI manager that provides
 * the layer. The view is made on the first Show and reused after that, so the tests also cover a
 * toast that interrupts another and a view or manager that has been destroyed in between.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/architecture.h"
#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/pop_msg.h"
#include "game/foundation/pop_msg_system.h"
#include "game/ui_framework/ui_manager.h"

using Tolvane::PopMsg::PopMsg;
using Tolvane::PopMsg::PopMsgSystem;

namespace {

class ToastArch : public engine::Architecture<ToastArch> {
 protected:
  void Init() override {
    RegisterUtility(std::make_unique<Tolvane::Utility::AddressablesUtility>());
    RegisterSystem(std::make_unique<PopMsgSystem>());
  }
};

class PopMsgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tolvane::PopMsg::RegisterPopMsgTemplate();
    Fennix::UI::UIManager::Init(Fennix::UI::UISettings{});
  }
  // The architecture is reached through a static Interface(), so without the reset its system
  // would carry on into the next test, whose app is a different one.
  void TearDown() override { ToastArch::ResetForTests(); }

  PopMsgSystem& Toasts() { return *ToastArch::Interface().GetSystem<PopMsgSystem>(); }
  // Reads through View() without a check, so a toast must have been shown first; the same goes for
  // Shown().
  float Alpha() { return Toasts().View()->Group()->Alpha(); }
  std::string Shown() { return Toasts().View()->TextComponent()->GetText(); }

  engine::HeadlessApp app;
};

}  // namespace

TEST_F(PopMsgTest, FadesInHoldsAndFadesOutOnTheToastLayerWithoutCatchingTouches) {
  Toasts().Show("Not enough coins");
  PopMsg* view = Toasts().View();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetTransform()->GetParent()->GetGameObject()->GetName(), "PopMsgLayer");
  EXPECT_EQ(view->GetTransform()->GetParent()->GetGameObject()->GetComponent<engine::Canvas>()->SortingOrder(), 1000);
  EXPECT_FALSE(view->Group()->BlocksRaycasts());
  EXPECT_EQ(Shown(), "Not enough coins");
  // Show does not step the fade itself; the view starts out invisible and rises with the following
  // frames.
  EXPECT_EQ(Alpha(), 0.0f);

  app.RunSeconds(0.5f);
  EXPECT_NEAR(Alpha(), 1, 1e-3);
  // Now at 1.95 s, still fully visible. The next samples fall at 2.25 s, in the middle of the
  // fade-out, and at 2.55 s, after its end.
  app.RunSeconds(1.45f);
  EXPECT_NEAR(Alpha(), 1, 1e-3);  // held
  app.RunSeconds(0.3f);
  EXPECT_GT(Alpha(), 0.05f);
  EXPECT_LT(Alpha(), 0.95f);
  app.RunSeconds(0.3f);
  EXPECT_NEAR(Alpha(), 0, 1e-3);
  EXPECT_FALSE(view->IsShowing());
  EXPECT_EQ(Toasts().View(), view);  // kept for the next toast
}

TEST_F(PopMsgTest, ANewToastReplacesTheTextAndRestartsFromTheCurrentAlpha) {
  Toasts().Show("first");
  app.RunSeconds(2.25f);  // half-way through the fade-out
  const float before = Alpha();
  // Both limits matter: at 0 or 1 the comparisons below could not tell a continued fade from a
  // jump.
  ASSERT_GT(before, 0.1f);
  ASSERT_LT(before, 0.9f);

  Toasts().Show("second");
  EXPECT_EQ(Shown(), "second");
  EXPECT_EQ(Alpha(), before);  // no jump
  app.Step();
  EXPECT_GT(Alpha(), before);  // rising again from where it stood
  EXPECT_LT(Alpha(), 1.0f);
  // The interrupted fade-out would have reached 0 within this time, so an alpha of 1 shows that
  // the old sequence was dropped, not merely delayed.
  app.RunSeconds(0.5f);
  EXPECT_NEAR(Alpha(), 1, 1e-3);
  app.RunSeconds(1.3f);
  EXPECT_NEAR(Alpha(), 1, 1e-3);  // a full hold again
  app.RunSeconds(0.8f);
  EXPECT_NEAR(Alpha(), 0, 1e-3);
}

TEST_F(PopMsgTest, ADestroyedViewIsMadeAgainAndAMissingManagerIsLogged) {
  Toasts().Show("one");
  engine::Destroy(Toasts().View()->GetGameObject());
  // No frame runs between Destroy and Show, so the system has to notice a view that is marked
  // destroyed but not yet freed.
  Toasts().Show("two");
  ASSERT_NE(Toasts().View(), nullptr);
  EXPECT_EQ(Shown(), "two");

  engine::Destroy(Toasts().View()->GetGameObject());
  // The view has to go as well; with a living view the system could show the toast without asking
  // for the manager's layer.
  engine::Destroy(Fennix::UI::UIManager::I()->GetGameObject());
  engine::LogCapture logs;
  Toasts().Show("three");  // nowhere to show it: logged, nothing breaks
  EXPECT_EQ(Toasts().View(), nullptr);
  // At least one error is required; the exact number is left open.
  EXPECT_GE(logs.Count(engine::LogLevel::Error), 1);
}
