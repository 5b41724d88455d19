// The main menu's tab bar: which tab opens with which entry, what tapping a tab does to
// the pages, and the tab buttons' look.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/home/home_templates.h"
#include "game/home/ui_main.h"
#include "game/home/ui_main_btn.h"
#include "game/home/ui_main_pages.h"
#include "game/ui_framework/ui_look.h"
#include "tests/game/home/shell_app.h"

namespace {

using shell_test::ShellApp;
using Tolvane::UI::UIPanel::UIMain;
using Tolvane::UI::UIPanel::UIMainEntryCase;
using namespace Tolvane::UI::UISubPanel;

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shell.LaunchToMenu()); }
  // Looked up on every call, since Reopen replaces the menu and a stored pointer would refer to
  // the old one.
  UIMain* Menu() const { return shell.Panel<UIMain>(); }
  // Null when the path does not exist or the object there has no tab component, so callers check
  // it first.
  Tolvane::UI::UIComponent::UIMainBtn* Tab(const std::string& name) {
    engine::GameObject* o = shell.Driver().Find("UIMain/Safe/Tabs/" + name);
    return o ? o->GetComponent<Tolvane::UI::UIComponent::UIMainBtn>() : nullptr;
  }
  // The menu again, entered with `entryCase`.
  void Reopen(UIMainEntryCase entryCase) {
    shell.UI()->ClearAll();
    // EntryCase is static and is read by the menu as it opens, so it has to be set before ShowUI.
    // It keeps its value between menus until something writes it again.
    UIMain::EntryCase = entryCase;
    shell.UI()->ShowUI<UIMain>();
    ASSERT_TRUE(shell.Settle());
  }

  ShellApp shell;
};

TEST_F(MainMenuTest, TheEntryCaseDecidesTheFirstTab) {
  // Only the daily challenge entry leads away from the home tab; winning, losing and no entry at
  // all end there.
  const struct {
    UIMainEntryCase entry;
    int tab;
    const char* page;
  } cases[] = {
      {UIMainEntryCase::DailyChallenge, UIMain::DailyChallengeTab, "SubUIDailyChallenge"},
      {UIMainEntryCase::NormalGameLose, UIMain::HomeTab, "SubUIHome"},
      {UIMainEntryCase::NormalGameWin, UIMain::HomeTab, "SubUIHome"},
      {UIMainEntryCase::None, UIMain::HomeTab, "SubUIHome"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    Reopen(c.entry);
    // Three views of the same choice must agree: the selected button, the page name the menu
    // reports, and the page object under Pages.
    EXPECT_EQ(Menu()->ssg()->CurrentIndex(), c.tab);
    EXPECT_EQ(Menu()->CurrentSubUIName(), c.page);
    EXPECT_NE(shell.Driver().Find(std::string("UIMain/Safe/Pages/") + c.page), nullptr);
  }
}

TEST_F(MainMenuTest, TappingATabSwapsThePagesAndTappingTheCurrentOneDoesNothing) {
  SubUIHome* home = Menu()->SubUICtrl()->GetSubPanel<SubUIHome>();
  ASSERT_NE(home, nullptr);
  // The handle turns false when the page is destroyed. A raw pointer could not tell that, and a
  // rebuilt page might even get the same address.
  const engine::Handle<SubUIHome> homeHandle(home);

  ASSERT_TRUE(shell.Driver().ClickWhenReady("UIMain/Safe/Tabs/Home"));
  // A few frames give a swap, and the removal of the old page, time to happen before the checks.
  shell.App().RunFrames(3);
  EXPECT_EQ(Menu()->SubUICtrl()->GetSubPanel<SubUIHome>(), homeHandle.Get()) << "the home page was rebuilt";
  EXPECT_TRUE(homeHandle);

  ASSERT_TRUE(shell.Driver().ClickWhenReady("UIMain/Safe/Tabs/Theme"));
  shell.App().RunFrames(3);
  EXPECT_FALSE(homeHandle) << "the old page goes";
  EXPECT_NE(Menu()->SubUICtrl()->GetSubPanel<SubUITheme>(), nullptr);
  EXPECT_EQ(Menu()->ssg()->CurrentIndex(), UIMain::ThemeTab);
  EXPECT_EQ(Menu()->CurrentSubUIName(), "SubUITheme");

  // The walk starts from Theme, so each tap here changes the page, and it ends on the tab the menu
  // opened with.
  const char* const tabs[] = {"Shop", "Daily", "Rank", "Home"};
  for (const char* tab : tabs) {
    ASSERT_TRUE(shell.Driver().ClickWhenReady(std::string("UIMain/Safe/Tabs/") + tab));
    shell.App().RunFrames(3);
    // A single child means the old page has left and pages do not pile up with each tap.
    EXPECT_EQ(shell.Driver().Find("UIMain/Safe/Pages")->GetTransform()->ChildCount(), 1) << tab;
  }
  EXPECT_EQ(Menu()->CurrentSubUIName(), "SubUIHome");
}

TEST_F(MainMenuTest, TheSelectedTabRaisesItsIconAndShowsItsHighlight) {
  ASSERT_TRUE(shell.Driver().ClickWhenReady("UIMain/Safe/Tabs/Rank"));
  // Long enough for the icon's move and scaling to come to rest, as the checks below expect end
  // values.
  shell.App().RunSeconds(0.6f);
  // All five are checked, so Home, selected when the menu opened, must also have gone back to its
  // resting look.
  for (const char* name : {"Shop", "Daily", "Home", "Theme", "Rank"}) {
    SCOPED_TRACE(name);
    auto* tab = Tab(name);
    ASSERT_NE(tab, nullptr);
    const bool selected = std::string(name) == "Rank";
    EXPECT_FLOAT_EQ(tab->Highlight()->Alpha(), selected ? 1.0f : 0.0f);
    // Measured from the tab's own origin: the selected icon sits 45 units higher, the others
    // exactly at rest.
    const engine::Vector3 expected = selected ? tab->Origin() + engine::Vector3{0, 45, 0} : tab->Origin();
    EXPECT_NEAR(tab->Logo()->GetTransform()->LocalPosition().y, expected.y, 0.01f);
    const float scale = selected ? 1.1f : 1.0f;
    EXPECT_NEAR(tab->Logo()->GetTransform()->LocalScale().y, scale, 0.01f);
    EXPECT_TRUE(tab->Logo()->HasSprite());
  }
}

TEST_F(MainMenuTest, TheBackKeyDoesNothingOnTheMenu) {
  shell.Driver().PressBackKey();
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  EXPECT_EQ(Menu()->CurrentSubUIName(), "SubUIHome");
}

// A menu template short of tab buttons or icons still opens; what is missing is logged.
TEST_F(MainMenuTest, AMenuWithMissingTabsLogsAndOpensWhatItHas) {
  // Replaces the registered menu template, so the next ShowUI of UIMain builds this smaller one.
  engine::Templates::Register("UI/UIMain", [](engine::Transform* parent) {
    namespace Look = Tolvane::UI::Look;
    engine::GameObject* root = Look::MakePanelRoot(parent, "UIMain");
    auto* menu = root->AddComponent<UIMain>();
    engine::GameObject* pages = Look::MakeRect(root->GetTransform(), "Pages", {0, 200}, {1080, 1500});
    auto* ctrl = pages->AddComponent<Fennix::UI::SubUI::SubUICtrl>();
    ctrl->SetSubPanels({{"UI/SubUIShop"}, {"UI/SubUIDailyChallenge"}, {"UI/SubUIHome"}});
    engine::GameObject* tabs = Look::MakeRect(root->GetTransform(), "Tabs", {0, -850}, {1080, 220});
    auto* group = tabs->AddComponent<Fennix::UIComponents::SingleSelectGroup>();
    std::vector<Tolvane::UI::UIComponent::UIMainBtn*> buttons;
    // Three buttons for a menu that has five tabs: Shop, Daily and Home get one, Theme and Rank do
    // not.
    for (int i = 0; i < 3; ++i) {
      engine::Button* b = Look::MakeButton(tabs->GetTransform(), "Tab" + std::to_string(i), "", Look::ButtonColour::Blue,
                                           {(i - 1) * 300.0f, 0}, {280, 200});
      auto* tab = b->GetGameObject()->AddComponent<Tolvane::UI::UIComponent::UIMainBtn>();
      // The highlight part is left null on purpose, so opening and selecting a tab must cope
      // without it.
      tab->SetParts(Look::MakeIcon(b->GetTransform(), "Icon", "tab_home", {0, 0}, {100, 100}), nullptr);
      buttons.push_back(tab);
    }
    // A single icon, which serves the first tab. The second, the daily challenge, is the one whose
    // missing icon is logged.
    menu->SetParts(group, ctrl, buttons, {Look::Icon("tab_shop")});
    return root;
  });
  // Has to exist before Reopen, because the messages are written while the menu opens.
  engine::LogCapture log;
  // With no entry case the menu goes to Home, the last of the three pages this template offers.
  Reopen(UIMainEntryCase::None);
  EXPECT_TRUE(log.Contains("UIMain: no tab button for SubUITheme", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("UIMain: no tab icon for SubUIDailyChallenge", engine::LogLevel::Warning));
  EXPECT_EQ(Menu()->CurrentSubUIName(), "SubUIHome");
  // Puts the regular templates back, so that menus opened later do not get the short one.
  Tolvane::UI::RegisterHomeTemplates();
}

}  // namespace
