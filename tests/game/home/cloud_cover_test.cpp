// The cloud cover: in, the covered action, out, gone; whatever the action does.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/foundation/cloud_anim.h"
#include "game/home/ui_cloud_loading.h"
#include "game/home/ui_main.h"
#include "game/home/ui_manager_extension.h"
#include "game/level/ui_game.h"
#include "tests/game/home/shell_app.h"

namespace {

using Fennix::UI::UIManager;
using shell_test::ShellApp;
using Tolvane::UI::UIManagerExtension;
using Tolvane::UI::UIPanel::UICloudLoading;
using Tolvane::UI::UIPanel::UIGame;
using Tolvane::UI::UIPanel::UIMain;

class CloudCoverTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shell.LaunchToMenu()); }

  // Alpha of the white image, or -1 when there is no cover or no cloud animation. That keeps
  // "gone" apart from "fully clear", which is 0.
  float White() const {
    auto* cover = shell.Panel<UICloudLoading>();
    return cover && cover->GetCloudAnim() ? cover->GetCloudAnim()->white->GetColor().a : -1;
  }

  ShellApp shell;
};

TEST_F(CloudCoverTest, AnEmptyActionStillCoversAndUncoversAndTheCoverGoes) {
  UIManagerExtension::CloudLoad(shell.UI(), nullptr);
  auto* cover = shell.Panel<UICloudLoading>();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->SortOrder(), 900);
  // Input is locked as soon as CloudLoad returns, before any frame has run.
  EXPECT_GT(UIManager::LockCount(), 0);
  // Covered after about half a second (0.1 s wait, 0.4 s fade), clear again about a
  // second later (0.2 s wait, 0.8 s fade).
  int frames = 0;
  // A missing cover reads -1 and keeps the loop going, so the 120 frame cap is what ends a run
  // that never turns white.
  while (White() < 1 && frames < 120) {
    shell.App().Step();
    ++frames;
  }
  // Steps count as 1/60 s, so the tolerance of 0.07 allows about four frames either way.
  EXPECT_NEAR(frames / 60.0f, 0.5f, 0.07f);
  frames = 0;
  while (shell.Panel<UICloudLoading>() && frames < 180) {
    shell.App().Step();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0f, 1.0f, 0.1f);
  EXPECT_EQ(shell.Panel<UICloudLoading>(), nullptr);
  EXPECT_EQ(UIManager::LockCount(), 0);
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
}

TEST_F(CloudCoverTest, TheActionRunsOnceWhileTheScreenIsWhiteAndNothingUnderItShows) {
  int runs = 0;
  float whiteAtAction = -1;
  UIManagerExtension::CloudLoad(shell.UI(), [&] {
    ++runs;
    // Sampled before the panels are cleared, so it shows what the player sees at the moment the
    // action begins.
    whiteAtAction = White();
    shell.UI()->ClearAll();
    shell.UI()->ShowUI<UIGame>();
  });
  // The back key never reaches the cover.
  for (int i = 0; i < 10; ++i) {
    shell.Driver().PressBackKey();
    shell.App().Step();
  }
  ASSERT_TRUE(shell.Settle());
  EXPECT_EQ(runs, 1);
  EXPECT_FLOAT_EQ(whiteAtAction, 1);
  EXPECT_TRUE(shell.IsCurrent<UIGame>());
  EXPECT_EQ(shell.Panel<UICloudLoading>(), nullptr);
}

TEST_F(CloudCoverTest, AFailingActionIsLoggedAndTheCoverStillGoesAndGivesBackTheLock) {
  engine::LogCapture log;
  UIManagerExtension::CloudLoad(shell.UI(), [] { throw std::runtime_error("no level"); });
  ASSERT_TRUE(shell.Settle());
  EXPECT_TRUE(log.Contains("Cloud cover: the covered action failed: no level", engine::LogLevel::Error));
  EXPECT_EQ(shell.Panel<UICloudLoading>(), nullptr);
  EXPECT_EQ(UIManager::LockCount(), 0);
  EXPECT_TRUE(shell.IsCurrent<UIMain>());
  // Checks that the button can really be pressed again, which the lock count alone would not show.
  EXPECT_TRUE(shell.Driver().IsHittable("SubUIHome/BtnStart")) << shell.Driver().LastError();
}

TEST_F(CloudCoverTest, ACoverDestroyedMidWayGivesBackTheLock) {
  // White is reached at about frame 30. Five frames in, the action has not run yet; at 45 it has,
  // and the cover is still up because it leaves at about frame 90.
  for (int framesIn : {5, 45}) {
    SCOPED_TRACE(framesIn);
    bool ran = false;
    UIManagerExtension::CloudLoad(shell.UI(), [&] { ran = true; });
    shell.App().RunFrames(framesIn);
    ASSERT_NE(shell.Panel<UICloudLoading>(), nullptr);
    engine::Destroy(shell.Panel<UICloudLoading>()->GetGameObject());
    shell.App().RunFrames(5);
    EXPECT_EQ(UIManager::LockCount(), 0);
    EXPECT_EQ(ran, framesIn > 30);
  }
}

}  // namespace
