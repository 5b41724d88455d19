// The play scene: what it holds, when it shows the board, the late win/loss check, and
// the scenery that follows the board (fence, drop-mode pieces, theme pictures).

#include <gtest/gtest.h>

#include "engine/scene/input.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "engine/world/world_text.h"
#include "game/level/level_events.h"
#include "game/level/public_pool.h"
#include "game/level/row_count.h"
#include "game/models/theme_model.h"
#include "tests/game/level/scene_fixture.h"

namespace {

using Tolvane::Models::GameState;
using Tolvane::Systems::BoxDropSystem;
using Tolvane::Systems::GameSystem;

class SceneTest : public Tolvane::Testing::SceneFixture {
 protected:
  // Find looks through live root objects whether or not they are active, so the controller is
  // found even while the board is hidden.
  engine::GameObject* Controller() { return Find("GameController"); }
  engine::GameObject* PlayArea() { return Controller()->GetTransform()->Find("PlayArea")->GetGameObject(); }
  // Returns null for a path that does not exist, so tests can check for presence. The path is
  // relative to the controller, which must itself exist.
  engine::GameObject* Child(const char* path) {
    engine::Transform* t = Controller()->GetTransform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
  }
};

}  // namespace

TEST_F(SceneTest, HoldsTheCameraBackdropAndController) {
  // Both settings are global and may be left over from an earlier test. Starting from values the
  // scene must change proves that Boot sets them.
  engine::Application::SetTargetFrameRate(-1);
  engine::Input::SetMultiTouchEnabled(true);
  Boot();
  engine::GameObject* camera = Find("GameCamera");
  ASSERT_NE(camera, nullptr);
  auto* cam = camera->GetComponent<engine::Camera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(engine::Camera::Main(), cam);
  EXPECT_FALSE(cam->Orthographic());
  EXPECT_EQ(camera->GetTransform()->Position(), Tolvane::Game::GameCameraPosition);
  for (const char* name : {"Wall", "Floor", "Fence", "BoxDropBg", "Bin", "GameController"})
    EXPECT_NE(Find(name), nullptr) << name;
  EXPECT_NE(Child("PlayArea"), nullptr);
  EXPECT_NE(Child("DropBoxFence"), nullptr);
  EXPECT_NE(Child("RowCount"), nullptr);

  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);
  EXPECT_FALSE(engine::Input::MultiTouchEnabled());
  // The pools park their idle objects under this transform, so it has to be the scene's own Bin.
  EXPECT_EQ(System<Tolvane::Systems::PublicPool>()->Bin(), Find("Bin")->GetTransform());
}

TEST_F(SceneTest, BoardShowsFromItsBuildUntilTheWayBackToTheMenu) {
  Boot();
  // Lets the scene's first frame pass, after which the controller must be hidden.
  app.Step();
  EXPECT_FALSE(Controller()->ActiveSelf()) << "hidden until the first board";

  StartLevel(1);
  EXPECT_TRUE(Controller()->ActiveSelf());
  EXPECT_GT(PlayArea()->GetTransform()->ChildCount(), 0) << "the shelves stand in the play area";
  for (auto* shelf : Shelves()) EXPECT_TRUE(shelf->GetTransform()->IsChildOf(PlayArea()->GetTransform()));

  System<GameSystem>()->OnBackToMenu();
  // No frame runs in between, so OnBackToMenu itself must hide the board rather than leave it to
  // the next update.
  EXPECT_FALSE(Controller()->ActiveSelf());
  StartLevel(2);
  EXPECT_TRUE(Controller()->ActiveSelf());
}

TEST_F(SceneTest, ABoardBuiltBeforeTheSceneFirstFrameStaysUp) {
  Boot();
  // The same frame the scene was built in.
  Model<Tolvane::Models::LevelModel>()->CurrentLevel.SetValue(1);
  System<GameSystem>()->StartCurrentLevel();
  // The first of these frames is the one that hides an empty scene. It must leave a board that is
  // already up alone, and the later frames must not hide it either.
  app.RunFrames(3);
  EXPECT_TRUE(Controller()->ActiveSelf());
}

TEST_F(SceneTest, LateCheckRunsOnlyInFramesThatChangedABoxWhileTheBoardIsUp) {
  Boot();
  StartLevel(1);
  auto* game = System<GameSystem>();
  auto* board = Model<Tolvane::Models::BoardModel>();
  // Every good gone from the data: the next check finds the level won.
  for (auto& shelf : board->NormalBoxDatas) shelf.layers.clear();
  // Shelves and single boxes must both be emptied for a win. Editing the data directly does not
  // ask for a check, which the next step relies on.
  for (auto& box : board->SingleBoxDatas) box.cargos.clear();

  app.Step();
  EXPECT_EQ(game->GameState(), GameState::Play) << "no box changed, no check";

  System<GameSystem>()->OnBackToMenu();
  // Asks for the check while the controller is inactive. The request has to survive the hidden
  // frame, as nothing raises it again before the win below.
  game->CheckWinLoseLastFrame();
  app.Step();
  EXPECT_EQ(game->GameState(), GameState::Play) << "no check while the board is hidden";

  // Activated by hand, because starting a level would rebuild the board and lose the emptied data.
  Controller()->SetActive(true);
  app.Step();
  EXPECT_EQ(game->GameState(), GameState::Win);
  // The check clears its own request, so it runs once for a change and not in every later frame.
  EXPECT_FALSE(game->checkWinLoseLastFrame);
}

TEST_F(SceneTest, FenceShowsOnlyWhereABoxSlidesUpOrDown) {
  Boot();
  engine::GameObject* fence = Find("Fence");
  StartLevel(1);
  EXPECT_FALSE(fence->ActiveSelf());
  StartLevel(52);  // its middle column slides down
  // Confirms first that the level data really has a shelf moving up or down, so a changed level is
  // told apart from a broken fence.
  ASSERT_TRUE(System<Tolvane::Systems::BoardSystem>()->NeedFence());
  EXPECT_TRUE(fence->ActiveSelf());
  // Going on to a level without such a shelf shows that the fence is switched off again, not just
  // left off at the start.
  StartLevel(2);
  EXPECT_FALSE(fence->ActiveSelf());
}

TEST_F(SceneTest, DropSceneryShowsInDropModeAndTheCountersOnlyOnTallScreens) {
  // Drop mode depends on the level, while the counters need drop mode and a tall screen together.
  // Level 14 on the tall screen shows that height alone is not enough.
  struct Case {
    int width, height, level;
    bool drop, counters;
  } cases[] = {
      {1080, 1920, 1, false, false},
      {1080, 1920, 11, true, false},
      {1080, 2340, 11, true, true},  // 9:19.5
      {1080, 2340, 14, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SCOPED_TRACE(c.height);
    Boot(c.width, c.height);
    StartLevel(c.level);
    auto* drop = System<BoxDropSystem>();
    EXPECT_EQ(drop->On.Value(), c.drop);
    EXPECT_EQ(Find("BoxDropBg")->ActiveSelf(), c.drop);
    EXPECT_EQ(Child("DropBoxFence")->ActiveSelf(), c.drop);
    EXPECT_EQ(Child("RowCount")->ActiveSelf(), c.counters);
    if (c.drop) {
      EXPECT_NEAR(Child("DropBoxFence")->GetTransform()->Position().y, drop->btmY - 0.76f, 1e-4f);
      // Also checked on the 1920-high screen, where the counters are hidden: they keep following
      // the bottom edge while inactive.
      EXPECT_NEAR(Child("RowCount")->GetTransform()->LocalPosition().y, drop->btmY - 1.3f, 1e-4f);
    }
    // Called by hand so that the next Boot starts with an empty world and a new container. gtest
    // calls it once more after the last case, so TearDown must tolerate running twice in a row.
    TearDown();
  }
}

TEST_F(SceneTest, CountersShowEachColumnsShelvesAndHideEmptyColumns) {
  // Counters show only on a tall screen in drop mode, hence this size together with level 11.
  Boot(1080, 2340);
  StartLevel(11);
  auto* counters = Child("RowCount")->GetComponent<Tolvane::Controllers::RowCount>();
  auto* drop = System<BoxDropSystem>();
  // Includes inactive children, so the text can be read even from a row that is hidden.
  auto text = [](const engine::Handle<engine::GameObject>& row) {
    return row->GetComponentInChildren<engine::WorldText>(true)->GetText();
  };
  EXPECT_EQ(text(counters->row1), std::to_string(drop->row1.size()));
  EXPECT_EQ(text(counters->row2), std::to_string(drop->row2.size()));
  EXPECT_EQ(text(counters->row3), std::to_string(drop->row3.size()));

  // The event carries the bottom edge and the three column counts. Column 2 has 0 and hides,
  // column 3 shows 1, and the counters move to -2.5 - 1.3 = -3.8.
  Tolvane::Architectures::Main::Interface().SendEvent(Tolvane::Game::RowChangeEvent{-2.5f, 4, 0, 1});
  EXPECT_TRUE(counters->row1->ActiveSelf());
  EXPECT_FALSE(counters->row2->ActiveSelf());
  EXPECT_EQ(text(counters->row3), "1");
  EXPECT_NEAR(Child("RowCount")->GetTransform()->LocalPosition().y, -3.8f, 1e-5f);
}

TEST_F(SceneTest, WallAndFloorFollowTheTheme) {
  Boot();
  auto texture = [this](const char* name) {
    return Find(name)->GetComponent<engine::MeshRenderer>()->GetMaterial()->MainTexture();
  };
  auto* themes = Model<Tolvane::Models::ThemeModel>();
  const int start = themes->currentThemeId.Value();
  EXPECT_EQ(texture("Wall"), "Sprites/Theme/wall_" + std::to_string(start));
  EXPECT_EQ(texture("Floor"), "Sprites/Theme/floor_" + std::to_string(start));
  // Picks 6 only if the start is already 5, so the id changes whatever theme the model begins
  // with.
  themes->currentThemeId.SetValue(start == 5 ? 6 : 5);
  const std::string id = std::to_string(themes->currentThemeId.Value());
  EXPECT_EQ(texture("Wall"), "Sprites/Theme/wall_" + id);
  EXPECT_EQ(texture("Floor"), "Sprites/Theme/floor_" + id);
  // A theme without pictures keeps the last ones.
  themes->currentThemeId.SetValue(42);
  EXPECT_EQ(texture("Wall"), "Sprites/Theme/wall_" + id);
}

TEST_F(SceneTest, SlidingShelvesMoveWithTheFrames) {
  Boot();
  StartLevel(25);  // a row sliding left
  Tolvane::Game::NormalBoxCtrl* sliding = nullptr;
  for (auto* shelf : Shelves())
    if (shelf->MoveType == Tolvane::Models::MoveType::Left) sliding = shelf;
  ASSERT_NE(sliding, nullptr);
  const float x = sliding->GetTransform()->Position().x;
  app.RunFrames(60);
  float moved = x - sliding->GetTransform()->Position().x;
  // Moving left past the edge adds the loop's width of 9.875 to x. From -4.8 a shelf would go to
  // -5.18 and come round at 4.695, so moved is -9.495, and adding 9.875 gives 0.38 again.
  if (moved < 0) moved += 9.875f;  // came round
  EXPECT_NEAR(moved, 0.38f, 0.01f);
}
