/*
 * Exercises the UI manager through its public calls: showing, hiding and going back, sort orders,
 * input locks, custom layers, failed shows and settings. Most tests start a show or a close, check
 * what changes within the call itself, then call Settle and check what holds once the animations
 * are over. Three pieces of state recur: the stack of managed panels, the cache that GetUI
 * searches, and the count of input locks, which must be back at zero when nothing is moving. The
 * last suite repeats part of this with templates that load asynchronously.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/tasks/awaits.h"
#include "engine/tasks/routines.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "game/ui_framework/ui_settings.h"
#include "tests/game/ui_framework/ui_test_support.h"

namespace ui_framework_test {
namespace {

using Fennix::UI::LoadType;
using Fennix::UI::UISettings;

// Looks the group up by path on each call, so no pointer outlives the manager of one test. Its
// BlocksRaycasts flag is the visible side of the lock count.
engine::CanvasGroup* Blocker() {
  return engine::GameObject::Find("UIManager/Canvas/Blocker")->GetComponent<engine::CanvasGroup>();
}

class UIManagerTest : public UiFixture {};

TEST_F(UIManagerTest, SortOrdersFollowTheStackTopAndOverlaysSitAt900) {
  struct Step {
    const char* what;
    std::function<void()> show;
    std::function<AbstractUIPanel*()> panel;
    int order;
  };
  // The panel getters are lambdas because the panels do not exist while this table is built; each
  // is called only after its own show. A managed show takes the order of the stack top plus 5, or
  // 1 on an empty stack: 1, 6, 11. An overlay gets 900 whatever the stack holds.
  const std::vector<Step> steps = {
      {"first managed panel", [&] { ui->ShowUI<KitFullPanel>(); }, [&] { return ui->GetUI<KitFullPanel>(); }, 1},
      {"over order 1", [&] { ui->ShowUI<KitPopPanel>(); }, [&] { return ui->GetUI<KitPopPanel>(); }, 6},
      {"over order 6", [&] { ui->ShowUI<KitOtherPanel>(); }, [&] { return ui->GetUI<KitOtherPanel>(); }, 11},
      {"overlay", [&] { ui->ShowUIUnmanagable<KitSurvivorA>(); }, [&] { return ui->GetUI<KitSurvivorA>(); }, 900},
  };
  for (const Step& step : steps) {
    step.show();
    AbstractUIPanel* panel = step.panel();
    ASSERT_NE(panel, nullptr) << step.what;
    // Checked before Settle, because the order has to be in place while the panel is still
    // animating in.
    EXPECT_EQ(panel->SortOrder(), step.order) << step.what;
    EXPECT_EQ(panel->Canvas()->SortingOrder(), step.order) << step.what;
    EXPECT_TRUE(panel->Canvas()->OverrideSorting()) << step.what;
    Settle();
  }
  // The overlay is cached but neither stacked nor current.
  EXPECT_EQ(ui->StackedPanels().size(), 3u);
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), ui->GetUI<KitOtherPanel>());
  EXPECT_EQ(ui->CachedPanelCount(), 4);
}

TEST_F(UIManagerTest, ShowingTheTopClassAgainStacksTheSameInstanceAndBackShowsItAgain) {
  int shows = 0, hides = 0;
  auto showToken = UIManager::OnShow().Add([&](AbstractUIPanel*) { ++shows; });
  auto hideToken = UIManager::OnHide().Add([&](AbstractUIPanel*) { ++hides; });
  ui->ShowUI<KitPopPanel>();
  Settle();
  ui->ShowUI<KitPopPanel>();
  auto* pop = ui->GetUI<KitPopPanel>();
  ASSERT_EQ(ui->StackedPanels().size(), 2u);
  // Both stack entries are one instance. The second show found order 1 on top and moved that
  // instance to 6, which is why it still has 6 after Back.
  EXPECT_EQ(ui->StackedPanels()[0], ui->StackedPanels()[1]);
  EXPECT_EQ(pop->SortOrder(), 6);
  EXPECT_EQ(shows, 2);
  Settle();

  ui->Back();
  // The lower entry is current as soon as Back returns, although the close is still playing.
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), pop);
  Settle();
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(shows, 3);  // hidden by the close, so shown again as the new top
  EXPECT_TRUE(pop->IsShow());
  EXPECT_TRUE(pop->CanInteract());
  EXPECT_EQ(ui->StackedPanels().size(), 1u);
  EXPECT_EQ(pop->SortOrder(), 6);  // no new order on the way back
}

TEST_F(UIManagerTest, BackWithOnePanelHidesItAndWithNoPanelDoesNothing) {
  ui->ShowUI<KitFullPanel>();
  Settle();
  auto* full = ui->GetUI<KitFullPanel>();
  ui->Back();
  // Checked before Settle: Back empties the stack and clears the current panel in the call itself,
  // not at the end of the animation.
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), nullptr);
  EXPECT_TRUE(ui->StackedPanels().empty());
  Settle();
  EXPECT_FALSE(full->IsShow());
  EXPECT_EQ(ui->GetUI<KitFullPanel>(), full);  // hidden, still cached

  ui->Back();
  Settle();
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), nullptr);
  EXPECT_EQ(UIManager::LockCount(), 0);
  EXPECT_FALSE(full->IsShow());
}

TEST_F(UIManagerTest, BackKeyReachesOnlyAnInteractableCurrentPanel) {
  ui->ShowUI<KitFullPanel>();
  auto* full = ui->GetUI<KitFullPanel>();
  // The panel is already current here but not yet interactable, and the key needs both.
  driver.PressBackKey();  // still fading in
  EXPECT_EQ(full->escClicks, 0);
  Settle();
  driver.PressBackKey();
  EXPECT_EQ(full->escClicks, 1);

  // Only an overlay up: nothing is current.
  ui->ClearAll();
  // ClearAll has destroyed the full panel, so the pointer above must not be used from here on.
  ui->ShowUIUnmanagable<KitSurvivorA>();
  Settle();
  driver.PressBackKey();
  EXPECT_EQ(ui->GetUI<KitSurvivorA>()->escClicks, 0);
}

TEST_F(UIManagerTest, InputLocksAreCountedAndNeverGoBelowZero) {
  EXPECT_TRUE(Blocker()->BlocksRaycasts());  // made blocking; the first change sets it
  struct Case {
    std::vector<bool> calls;
    int count;
  };
  // A release at zero is dropped, not remembered. In the last case the count runs 1, 0, 0, 1; if
  // it could reach -1, the final lock would only bring it back to 0 and input would stay open.
  const std::vector<Case> cases = {
      {{false}, 0},
      {{false, false, true}, 1},
      {{true, true, false}, 1},
      {{true, true, false, false}, 0},
      {{true, false, false, true}, 1},
  };
  for (const Case& c : cases) {
    while (UIManager::LockCount() > 0) UIManager::LockInput(false);
    for (bool on : c.calls) UIManager::LockInput(on);
    EXPECT_EQ(UIManager::LockCount(), c.count) << ::testing::PrintToString(c.calls);
    // The first case leaves the count at 0 and still changes the blocker, which starts out
    // blocking: even a dropped release brings the flag into line with the count.
    EXPECT_EQ(Blocker()->BlocksRaycasts(), c.count > 0) << ::testing::PrintToString(c.calls);
  }
}

TEST_F(UIManagerTest, EachShowAndHideHoldsOneLockForItsLength) {
  ui->ShowUI<KitFullPanel>();
  // The lock is taken inside ShowUI, before any frame has run. Overlapping shows add up, so input
  // opens only when the last of them has ended.
  EXPECT_EQ(UIManager::LockCount(), 1);
  ui->ShowUIUnmanagable<KitSurvivorA>();
  EXPECT_EQ(UIManager::LockCount(), 2);
  Settle();
  EXPECT_EQ(UIManager::LockCount(), 0);
  EXPECT_FALSE(Blocker()->BlocksRaycasts());
  ui->Back();
  EXPECT_EQ(UIManager::LockCount(), 1);
  Settle();
  EXPECT_EQ(UIManager::LockCount(), 0);
}

TEST_F(UIManagerTest, ClearAllKeepsTheSurvivorsOnScreenButForgetsEveryPanel) {
  ui->ShowUI<KitFullPanel>();
  ui->ShowUI<KitPopPanel>();
  ui->ShowUIUnmanagable<KitSurvivorA>();
  ui->ShowUIUnmanagable<KitSurvivorB>();
  Settle();
  // Handles and not raw pointers, because ClearAll destroys some of these panels and a handle then
  // tests false.
  engine::Handle<AbstractUIPanel> full = ui->GetUI<KitFullPanel>();
  engine::Handle<AbstractUIPanel> pop = ui->GetUI<KitPopPanel>();
  engine::Handle<AbstractUIPanel> a = ui->GetUI<KitSurvivorA>();
  engine::Handle<AbstractUIPanel> b = ui->GetUI<KitSurvivorB>();
  ASSERT_TRUE(full && pop && a && b);

  ui->ClearAll();
  EXPECT_FALSE(full);
  EXPECT_FALSE(pop);
  ASSERT_TRUE(a && b);
  EXPECT_TRUE(a->IsShow());
  EXPECT_TRUE(b->IsShow());
  EXPECT_EQ(ui->CachedPanelCount(), 0);
  EXPECT_TRUE(ui->StackedPanels().empty());
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), nullptr);
  // GetUI knows none of them any more, survivors included.
  EXPECT_EQ(ui->GetUI<KitFullPanel>(), nullptr);
  EXPECT_EQ(ui->GetUI<KitSurvivorA>(), nullptr);
  // GetUI also matches derived classes, so asking for the base class and getting null shows that
  // no panel at all is left in the cache.
  EXPECT_EQ(ui->GetUI<AbstractUIPanel>(), nullptr);

  // The next show of any class builds a fresh instance.
  ui->ShowUIUnmanagable<KitSurvivorA>();
  ui->ShowUI<KitFullPanel>();
  ASSERT_NE(ui->GetUI<KitSurvivorA>(), nullptr);
  // The old survivor is alive but no longer cached, so the manager cannot reuse it and both copies
  // exist side by side.
  EXPECT_NE(ui->GetUI<KitSurvivorA>(), a.Get());
  EXPECT_TRUE(a);  // the old one is still up
  EXPECT_EQ(ui->GetUI<KitFullPanel>()->SortOrder(), 1);
  Settle();
}

TEST_F(UIManagerTest, GetUIYieldsNoneForAClassNeverShownAndFindsSubclasses) {
  EXPECT_EQ(ui->GetUI<KitFullPanel>(), nullptr);
  ui->ShowUIUnmanagable<KitSurvivorB>();
  // Only KitSurvivorB was shown, yet asking for KitSurvivorA finds it: the lookup goes by what a
  // panel is, not by its exact class.
  EXPECT_EQ(ui->GetUI<KitSurvivorA>(), ui->GetUI<KitSurvivorB>());
  Settle();
}

TEST_F(UIManagerTest, ASecondCustomLayerRequestReturnsTheSameCanvasWithTheNewOrder) {
  engine::Canvas* guide = ui->GetCustomLayer("GuideLayer", 2);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->GetGameObject()->GetName(), "GuideLayer");
  EXPECT_EQ(guide->GetTransform()->GetParent(), ui->RootRect());
  EXPECT_EQ(guide->GetGameObject()->GetLayer(), UIManager::kUILayer);
  EXPECT_EQ(guide->SortingLayerName(), "UI");
  EXPECT_TRUE(guide->OverrideSorting());
  EXPECT_EQ(guide->SortingOrder(), 2);

  // Switched off to show that a repeated request also turns the layer on again, besides giving it
  // the new order.
  guide->GetGameObject()->SetActive(false);
  EXPECT_EQ(ui->GetCustomLayer("GuideLayer", 7), guide);
  EXPECT_EQ(guide->SortingOrder(), 7);
  EXPECT_TRUE(guide->GetGameObject()->ActiveSelf());

  engine::Canvas* fly = ui->GetCustomLayer("FlyLayer", 990);
  EXPECT_NE(fly, guide);
  ui->SetCustomLayerSortOrder("FlyLayer", 991);
  EXPECT_EQ(fly->SortingOrder(), 991);
  ui->SetCustomLayerSortOrder("NoSuchLayer", 5);  // nothing to do

  // A destroyed layer is made again.
  engine::Destroy(fly->GetGameObject());
  engine::Canvas* again = ui->GetCustomLayer("FlyLayer", 990);
  ASSERT_NE(again, nullptr);
  // A stale pointer to the destroyed layer would pass the null check too, so being alive is tested
  // as well.
  EXPECT_TRUE(again->IsAlive());
  EXPECT_EQ(again->SortingOrder(), 990);
}

TEST_F(UIManagerTest, InitBuildsTheRootOnceAndIKnowsIt) {
  EXPECT_EQ(UIManager::I(), ui);
  ASSERT_NE(engine::GameObject::Find("UIManager/Canvas/DefaultRoot"), nullptr);
  ASSERT_NE(engine::EventSystem::Current(), nullptr);
  EXPECT_TRUE(engine::GameObject::Find("UIManager")->IsDontDestroyOnLoad());
  ASSERT_NE(ui->UICamera(), nullptr);
  EXPECT_TRUE(ui->UICamera()->Orthographic());
  EXPECT_EQ(ui->UICamera()->CullingMask(), 32);
  EXPECT_EQ(ui->UICamera()->GetTransform()->LocalPosition().z, -10);
  UIManager::Init();  // a second call keeps the first manager
  EXPECT_EQ(UIManager::I(), ui);
}

// Shows that fail, and what they must leave behind: no lock held, no stray copy, the
// stack and the current panel as they were.
TEST_F(UIManagerTest, FailedShowsGiveTheLockBackAndLeaveTheStackAlone) {
  // The baseline for every case below: one settled panel on the stack, which must still be the
  // only entry and the current panel after each failure.
  ui->ShowUI<KitFullPanel>();
  Settle();
  auto* full = ui->GetUI<KitFullPanel>();
  struct Case {
    const char* what;
    std::function<void()> start;
    std::string logged;  // empty: a cancellation, never logged as an error
  };
  // Declared outside the table so that the case can drop its subscription itself. It does so right
  // after the show, or the throwing hook would also break the next case.
  std::unique_ptr<engine::Subscription> throwing;
  const std::vector<Case> cases = {
      {"missing template", [&] { ui->ShowUI<KitUnregistered>(); }, "Panel template not found: UI/KitUnregistered"},
      {"template without the panel", [&] { ui->ShowUI<KitOrphan>(); }, "UI/KitOrphan has no KitOrphan component"},
      {"onInit throws", [&] { ui->ShowUI<KitOtherPanel>([](KitOtherPanel*) { throw std::runtime_error("init broke"); }); },
       "init broke"},
      {"show hook throws",
       [&] {
         throwing = std::make_unique<engine::Subscription>(
             UIManager::OnShow().Add([](AbstractUIPanel*) { throw std::runtime_error("hook broke"); }));
         ui->ShowUIUnmanagable<KitSurvivorA>();
         throwing.reset();
       },
       "hook broke"},
      {"panel destroyed while it animates in",
       [&] {
         ui->ShowUIUnmanagable<KitSurvivorB>();
         // One frame lets the show begin its animation, so the panel is destroyed in the middle of
         // it and not before it.
         app.Step();
         engine::Destroy(ui->GetUI<KitSurvivorB>()->GetGameObject());
       },
       ""},
  };
  for (const Case& c : cases) {
    const int children = DefaultRootChildren();
    engine::LogCapture logs;
    // No exception may leave this call: a failed show reports through the log, and the test would
    // stop here otherwise.
    c.start();
    Settle();
    EXPECT_EQ(UIManager::LockCount(), 0) << c.what;
    if (!c.logged.empty()) EXPECT_TRUE(logs.Contains(c.logged, engine::LogLevel::Error)) << c.what;
    else EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0) << c.what;
    // When the hook throws, the panel has already been built, so one more child may stay. In the
    // other cases anything built must be gone again.
    EXPECT_LE(DefaultRootChildren(), children + (c.logged == "hook broke" ? 1 : 0)) << c.what;
    ASSERT_EQ(ui->StackedPanels().size(), 1u) << c.what;
    EXPECT_EQ(ui->CurrentAbstractUIPanel(), full) << c.what;
  }
  // A panel whose onInit threw must not stay in the cache, or a later show could pick up a
  // half-prepared instance.
  EXPECT_EQ(ui->GetUI<KitOtherPanel>(), nullptr);
  EXPECT_EQ(ui->GetUI<KitSurvivorB>(), nullptr);
}

TEST_F(UIManagerTest, APanelDestroyedWhileItAnimatesRaisesNoEndHookAndHoldsNoLock) {
  std::vector<std::string> hooks;
  auto showEnd = UIManager::OnShowEnd().Add([&](AbstractUIPanel*) { hooks.push_back("ShowEnd"); });
  auto hideEnd = UIManager::OnHideEnd().Add([&](AbstractUIPanel*) { hooks.push_back("HideEnd"); });
  ui->ShowUI<KitFullPanel>();
  // Three frames are fewer than the show needs, so the panel dies before its end hook is due.
  app.RunFrames(3);
  engine::Destroy(ui->GetUI<KitFullPanel>()->GetGameObject());
  Settle();
  EXPECT_TRUE(hooks.empty());
  EXPECT_EQ(UIManager::LockCount(), 0);
  // The dead entry is skipped: Back finds nothing to close.
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), nullptr);
  ui->Back();
  Settle();
  EXPECT_TRUE(ui->StackedPanels().empty());

  // Cleared away in the middle of its close.
  ui->ShowUI<KitPopPanel>();
  Settle();
  // The show that has just settled recorded its own ShowEnd, which has to go before the close is
  // watched.
  hooks.clear();
  ui->Back();
  app.RunFrames(3);
  // Proves that the close is still running and holds its lock, so the zero below means that
  // ClearAll led to its release.
  EXPECT_EQ(UIManager::LockCount(), 1);
  ui->ClearAll();
  Settle();
  EXPECT_TRUE(hooks.empty());
  EXPECT_EQ(UIManager::LockCount(), 0);
}

TEST_F(UIManagerTest, PanelsThatDestroyThemselvesAreSkippedByGetUIAndBack) {
  ui->ShowUI<KitFullPanel>();
  ui->ShowUI<KitSelfDestroying>();
  Settle();
  auto* full = ui->GetUI<KitFullPanel>();
  int hideEnds = 0;
  auto token = UIManager::OnHideEnd().Add([&](AbstractUIPanel*) { ++hideEnds; });
  // Unlike Back, HideCurrent takes nothing off the stack. Once the panel has destroyed itself, its
  // dead entry lies above the full panel.
  ui->HideCurrent();  // stays on the stack, then destroys itself
  Settle();
  EXPECT_EQ(ui->GetUI<KitSelfDestroying>(), nullptr);
  // The panel is gone before its hide could end, so no end hook is raised for it; the count
  // reaches 1 only with the full panel's close.
  EXPECT_EQ(hideEnds, 0);
  EXPECT_EQ(UIManager::LockCount(), 0);

  ui->Back();  // closes the full panel under the dead entry
  Settle();
  EXPECT_FALSE(full->IsShow());
  EXPECT_EQ(hideEnds, 1);
  EXPECT_TRUE(ui->StackedPanels().empty());
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), nullptr);
}

TEST_F(UIManagerTest, NavigationFamily) {
  ui->ShowUI<KitFullPanel>();
  ui->ShowUI<KitPopPanel>();
  Settle();
  auto* full = ui->GetUI<KitFullPanel>();
  auto* pop = ui->GetUI<KitPopPanel>();

  // Close takes the pop-up off the stack first, so the new panel stands directly over the full
  // one: 1 + 5 = 6.
  ui->CloseThenShowUI<KitOtherPanel>();
  Settle();
  auto* other = ui->GetUI<KitOtherPanel>();
  ASSERT_NE(other, nullptr);
  EXPECT_FALSE(pop->IsShow());
  EXPECT_EQ(other->SortOrder(), 6);
  EXPECT_EQ(ui->StackedPanels(), (std::vector<AbstractUIPanel*>{full, other}));

  // Hide leaves the old panel on the stack, so the next order counts from it: 6 + 5 = 11. This is
  // also what lets Back return to it.
  ui->HideThenShowUI<KitPopPanel>();
  Settle();
  EXPECT_FALSE(other->IsShow());
  EXPECT_EQ(ui->StackedPanels(), (std::vector<AbstractUIPanel*>{full, other, pop}));
  EXPECT_EQ(pop->SortOrder(), 11);

  // Back from the pop-up shows the hidden panel under it again.
  ui->Back();
  Settle();
  EXPECT_TRUE(other->CanInteract());
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), other);

  ui->ShowUI<KitPopPanel>();
  Settle();
  // The stack is full, other, pop at this point; both entries above the full panel are removed in
  // one call.
  ui->HideUntil<KitFullPanel>();
  Settle();
  EXPECT_EQ(ui->StackedPanels(), (std::vector<AbstractUIPanel*>{full}));
  EXPECT_EQ(ui->CurrentAbstractUIPanel(), full);
  EXPECT_TRUE(full->CanInteract());
  EXPECT_EQ(UIManager::LockCount(), 0);

  // The full panel was the last entry, so the pop-up opens on an empty stack and starts at order 1
  // again.
  ui->BackThenShow<KitPopPanel>();
  Settle();
  EXPECT_EQ(ui->StackedPanels(), (std::vector<AbstractUIPanel*>{pop}));
  EXPECT_EQ(pop->SortOrder(), 1);
  EXPECT_FALSE(full->IsShow());
  // Still its first show: the full panel was covered but never hidden before, so uncovering it did
  // not show it again.
  EXPECT_EQ(full->beforeShows, 1);
}

// A plain test without the fixture, because it needs a start with no manager in existence.
TEST(UIManagerInit, AnUnknownLoaderKindBuildsNothing) {
  engine::HeadlessApp app;
  engine::LogCapture logs;
  UISettings settings;
  // A value with no enumerator. Init must refuse it before it creates anything, which the lookups
  // after the throw confirm.
  settings.loadType = static_cast<LoadType>(7);
  EXPECT_THROW(UIManager::Init(settings), std::out_of_range);
  EXPECT_TRUE(logs.Contains("LoadType 7 not found", engine::LogLevel::Error));
  EXPECT_EQ(UIManager::Existing(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("UIManager"), nullptr);
  UIManager::LockInput(true);  // ignored without a manager
  EXPECT_EQ(UIManager::LockCount(), 0);
  // With no manager, I() logs an error and returns null.
  EXPECT_EQ(UIManager::I(), nullptr);
  EXPECT_TRUE(logs.Contains("UIManager not initialized, please call UIManager.Init() first.", engine::LogLevel::Error));
}

TEST(UISettingsTest, ReadsTheAssetWithDefaultsForWhatItLeavesOut) {
  using Mode = engine::CanvasScaler::ScreenMatchMode;
  using Clear = engine::Camera::ClearFlags;
  engine::LogCapture logs;
  // Leaving a field out is normal and gives its default silently; only a value of the wrong type,
  // as further down, earns a warning.
  UISettings empty = UISettings::FromJson(engine::Json::object());
  EXPECT_EQ(empty.cullingMask, 32);
  EXPECT_EQ(empty.sortingLayerName, "UI");
  EXPECT_EQ(empty.referenceResolution, (engine::Vector2{1080, 1920}));
  EXPECT_EQ(empty.screenMatchMode, Mode::Expand);
  EXPECT_EQ(empty.matchWidthOrHeight, 1);
  EXPECT_EQ(empty.cameraClearFlags, Clear::DepthOnly);
  EXPECT_EQ(empty.nearClipPlane, 1);
  EXPECT_EQ(empty.farClipPlane, 15);
  EXPECT_EQ(empty.loadType, LoadType::Resources);
  EXPECT_EQ(empty.assetPathPrefix, "UI/");
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 0);

  // Enumerations may be given by number, as loadType and cameraClearFlags are here, or by name, as
  // screenMatchMode is.
  UISettings set = UISettings::FromJson(engine::Json::parse(R"({
      "loadType": 1, "assetPathPrefix": "Panels/", "referenceResolution": {"x": 720, "y": 1280},
      "screenMatchMode": "MatchWidthOrHeight", "cameraClearFlags": 0, "farClipPlane": "far"})"));
  EXPECT_EQ(set.loadType, LoadType::Addressables);
  EXPECT_EQ(set.assetPathPrefix, "Panels/");
  EXPECT_EQ(set.referenceResolution, (engine::Vector2{720, 1280}));
  EXPECT_EQ(set.screenMatchMode, Mode::MatchWidthOrHeight);
  EXPECT_EQ(set.cameraClearFlags, Clear::SolidColor);
  EXPECT_EQ(set.farClipPlane, 15);  // wrong type: default, with a warning
  EXPECT_TRUE(logs.Contains("farClipPlane", engine::LogLevel::Warning));

  // Names the enumeration lacks stay unknown, so Init refuses them.
  EXPECT_NE(UISettings::FromJson(engine::Json::parse(R"({"loadType": "Bundles"})")).loadType, LoadType::Resources);

  // The parsing above runs without an app; one is started only now, for reading the real asset.
  engine::HeadlessApp app;  // the shipped asset
  UISettings shipped = UISettings::Load();
  EXPECT_EQ(shipped.loadType, LoadType::Resources);
  EXPECT_EQ(shipped.assetPathPrefix, "UI/");
  EXPECT_EQ(shipped.screenMatchMode, Mode::Expand);
}

// Templates that arrive a frame later.
class AddressablesUIManagerTest : public UiFixture {
 protected:
  // Static because the result is an argument to the base constructor, which runs before this
  // object's own part exists.
  static UISettings Settings() {
    UISettings s;
    s.loadType = LoadType::Addressables;
    return s;
  }
  AddressablesUIManagerTest() : UiFixture(Settings()) {}
};

TEST_F(AddressablesUIManagerTest, ShowsStartedTogetherShareAnOrderAndStackInArrivalOrder) {
  ui->ShowUI<KitFullPanel>();
  EXPECT_EQ(UIManager::LockCount(), 1);  // the load holds it
  // The call returns before the template has arrived, so there is no instance to find yet, though
  // input is already locked.
  EXPECT_EQ(ui->GetUI<KitFullPanel>(), nullptr);
  Settle();
  ASSERT_NE(ui->GetUI<KitFullPanel>(), nullptr);
  EXPECT_EQ(UIManager::LockCount(), 0);

  // Both shows work out their order while the full panel is still on top, so each gets 1 + 5 = 6.
  // With templates at hand at once, the second would have found the first on the stack and taken
  // 11.
  ui->ShowUI<KitPopPanel>();
  ui->ShowUI<KitOtherPanel>();
  Settle();
  auto* pop = ui->GetUI<KitPopPanel>();
  auto* other = ui->GetUI<KitOtherPanel>();
  ASSERT_TRUE(pop && other);
  EXPECT_EQ(pop->SortOrder(), 6);
  EXPECT_EQ(other->SortOrder(), 6);
  EXPECT_EQ(ui->StackedPanels(), (std::vector<AbstractUIPanel*>{ui->GetUI<KitFullPanel>(), pop, other}));
  EXPECT_EQ(UIManager::LockCount(), 0);
}

TEST_F(AddressablesUIManagerTest, AShowStoppedWhileItsTemplateLoadsGivesTheLockBack) {
  // Only an owner for the routine. It is created directly and not through the manager, so it is
  // neither cached nor counted among the children of the default root.
  auto* host = engine::GameObject::Create("Host")->AddComponent<KitOtherPanel>();
  engine::Routine routine = engine::StartRoutine(host, [this]() -> engine::Task<void> {
    co_await ui->ShowUIAsync<KitFullPanel>();
  });
  EXPECT_EQ(UIManager::LockCount(), 1);
  // Stops the coroutine while it waits for the template, so nothing after the await runs; the lock
  // has to be given back on this path too.
  routine.Stop();
  Settle();
  EXPECT_EQ(UIManager::LockCount(), 0);
  EXPECT_EQ(ui->GetUI<KitFullPanel>(), nullptr);
  // A template that arrives after the stop must not be turned into a panel.
  EXPECT_EQ(DefaultRootChildren(), 0);
}

}  // namespace
}  // namespace ui_framework_test
