// From the binary's start to the first screen: the launcher's bar, the clouds, the first
// board on the very first launch, the main menu on every later one.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "engine/app/subscription.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/foundation/cloud_anim.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/home/handle_main.h"
#include "game/level/level_panel_templates.h"
#include "game/home/ui_cloud_loading.h"
#include "game/home/ui_launcher.h"
#include "game/home/ui_main.h"
#include "game/home/ui_main_pages.h"
#include "game/level/game_system.h"
#include "game/level/level_events.h"
#include "game/level/ui_game.h"
#include "tests/game/home/shell_app.h"

namespace {

using shell_test::AssetCopy;
using shell_test::ShellApp;
using shell_test::TempDir;
using Tolvane::UI::UIPanel::UIGame;
using Tolvane::UI::UIPanel::UILauncher;
using Tolvane::UI::UIPanel::UIMain;
using Tolvane::UI::UIPanel::UIMainEntryCase;

// What the player saw on the way: the bar's highest alpha and progress, and the white
// cover's highest alpha.
struct Watch {
  float barAlpha = 0;
  float progress = 0;
  float white = 0;
  void Look(UILauncher* launcher) {
    if (!launcher) return;
    if (auto* bar = launcher->ProgressBar()) {
      barAlpha = std::max(barAlpha, bar->Group()->Alpha());
      progress = std::max(progress, bar->Bar()->SizeDelta().x / bar->MaxWidth());
    }
    if (auto* clouds = launcher->GetCloudAnim()) white = std::max(white, clouds->white->GetColor().a);
  }
};

TEST(LauncherTest, FirstLaunchPlaysThePreparedBoardUnderTheClouds) {
  ShellApp shell;
  std::optional<bool> firstTimeWhenBoardBuilt;
  int boardsBuilt = 0;
  engine::Subscription built = ShellApp::Arch().RegisterEvent<Tolvane::Game::OnBoardBuiltEvent>(
      [&](const Tolvane::Game::OnBoardBuiltEvent&) {
        ++boardsBuilt;
        if (!firstTimeWhenBoardBuilt)
          firstTimeWhenBoardBuilt = ShellApp::Prefs().GetBool(Tolvane::UI::FirstTimeInKey, true);
      });
  shell.Boot();
  auto* launcher = shell.Panel<UILauncher>();
  ASSERT_NE(launcher, nullptr);
  EXPECT_EQ(launcher->SortOrder(), 900);
  Watch watch;
  // The launcher stays up, showing its bar, until the scene has loaded and the clouds
  // have come in.
  ASSERT_TRUE(shell.App().RunUntil([&] {
    watch.Look(shell.Panel<UILauncher>());
    return shell.Panel<UILauncher>() == nullptr;
  }));
  EXPECT_FLOAT_EQ(watch.barAlpha, 1);
  EXPECT_FLOAT_EQ(watch.progress, 1);
  EXPECT_FLOAT_EQ(watch.white, 1);
  ASSERT_TRUE(shell.Settle());

  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_EQ(shell.Panel<UIMain>(), nullptr);
  ASSERT_TRUE(firstTimeWhenBoardBuilt.has_value());
  EXPECT_FALSE(*firstTimeWhenBoardBuilt) << "FirstTimeIn must be cleared before the board starts";
  EXPECT_EQ(boardsBuilt, 1);
  // save_0: three shelves.
  EXPECT_EQ(ShellApp::Game().NormalBoxes().size(), 3u);
  EXPECT_EQ(shell.Driver().TextOf("UIGame/Safe/Top/Level/Text"), "Lv.1");
}

TEST(LauncherTest, LaterLaunchesOpenTheMenuOnTheHomeTab) {
  TempDir data("launch");
  {
    ShellApp first({data.Path(), {}});
    ASSERT_TRUE(first.Launch());
    ASSERT_TRUE(first.IsCurrent<UIGame>());
  }
  UIMain::EntryCase = UIMainEntryCase::None;
  ShellApp second({data.Path(), {}});
  ASSERT_TRUE(second.Launch());
  ASSERT_TRUE(second.IsCurrent<UIMain>());
  EXPECT_EQ(UIMain::EntryCase, UIMainEntryCase::FirstTimeIn);
  UIMain* menu = second.Panel<UIMain>();
  EXPECT_EQ(menu->ssg()->CurrentIndex(), UIMain::HomeTab);
  EXPECT_EQ(menu->CurrentSubUIName(), "SubUIHome");
  EXPECT_NE(menu->SubUICtrl()->GetSubPanel<Tolvane::UI::UISubPanel::SubUIHome>(), nullptr);
  EXPECT_EQ(second.Panel<UIGame>(), nullptr);
  EXPECT_TRUE(ShellApp::Game().NormalBoxes().empty());
  EXPECT_EQ(second.Driver().TextOf("SubUIHome/Level"), "Level 1");
}

// A first board that cannot be played must not leave the player under the clouds: the
// current level starts the usual way.
TEST(LauncherTest, AMissingOrBrokenFirstBoardStartsTheCurrentLevel) {
  struct Case {
    const char* name;
    std::optional<std::string> content;  // none: the file is gone
  };
  const Case cases[] = {
      {"missing", std::nullopt},
      {"not json", std::string("{ this is not a board")},
      {"not a board", std::string(R"({"gameMode": "fast", "normalBoxDatas": 7})")},
      {"no shelves", std::string(R"({"gameMode": 0, "level": 1, "normalBoxDatas": [], "singleBoxDatas": []})")},
      {"no such level", std::string(R"({"gameMode": 0, "level": 99999, "normalBoxDatas": [{"initX": 0, "initY": 0,
          "moveType": 0, "layers": [[1, 1, 1]]}], "singleBoxDatas": []})")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetCopy assets;
    const auto save = assets.Root() / "save_0";
    std::filesystem::remove(save);
    if (c.content) std::ofstream(save) << *c.content;
    engine::LogCapture log;
    ShellApp shell({{}, assets.Root()});
    ASSERT_TRUE(shell.Launch());
    EXPECT_TRUE(shell.IsCurrent<UIGame>());
    EXPECT_GT(ShellApp::Game().NormalBoxes().size(), 0u);
    EXPECT_TRUE(log.Contains("HandleMain: starting the current level", engine::LogLevel::Warning));
    EXPECT_FALSE(ShellApp::Prefs().GetBool(Tolvane::UI::FirstTimeInKey, true));
  }
}

TEST(LauncherTest, TheBackKeyDoesNothingWhileTheLauncherRuns) {
  ShellApp shell;
  shell.Boot();
  for (int i = 0; i < 20; ++i) {
    shell.Driver().PressBackKey();
    shell.App().Step();
  }
  EXPECT_NE(shell.Panel<UILauncher>(), nullptr);
  ASSERT_TRUE(shell.App().RunUntil([&] { return shell.Panel<UILauncher>() == nullptr; }));
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
}

// A hand-over that fails (here: no in-level screen to show) is logged; the clouds still
// go and the launcher still removes itself and gives input back.
TEST(LauncherTest, AFailedHandOverStillUncoversTheScreen) {
  ShellApp shell;
  engine::Templates::Register("UI/UIGame", [](engine::Transform* parent) {
    return engine::GameObject::CreateUI("NotAScreen", parent);
  });
  engine::LogCapture log;
  shell.Boot();
  ASSERT_TRUE(shell.App().RunUntil([&] { return shell.Panel<UILauncher>() == nullptr; }));
  ASSERT_TRUE(shell.Settle());
  Tolvane::UI::RegisterLevelPanelTemplates();
  EXPECT_TRUE(log.Contains("UILauncher: the hand-over failed", engine::LogLevel::Error));
  EXPECT_EQ(Fennix::UI::UIManager::LockCount(), 0);
}

TEST(LauncherTest, ALauncherDestroyedUnderTheCloudsGivesInputBack) {
  ShellApp shell;
  shell.Boot();
  // Until the clouds are coming in.
  ASSERT_TRUE(shell.App().RunUntil([&] {
    UILauncher* launcher = shell.Panel<UILauncher>();
    return launcher && launcher->GetCloudAnim()->white->GetColor().a > 0.3f;
  }));
  EXPECT_GT(Fennix::UI::UIManager::LockCount(), 0);
  engine::Destroy(shell.Panel<UILauncher>()->GetGameObject());
  shell.App().RunFrames(30);
  EXPECT_EQ(Fennix::UI::UIManager::LockCount(), 0);
}

}  // namespace
