// The game camera's fit: field of view by board height and screen aspect, the backdrop
// laid out in its view, and every shipped layout inside a 9:16 screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/world/camera.h"
#include "game/level/box_config.h"
#include "game/level/game_cam_ctrl.h"
#include "game/level/level_events.h"
#include "tests/game/level/camera_fit.h"
#include "tests/game/level/level_assets.h"
#include "tests/game/level/scene_fixture.h"

namespace {

using engine::Rect;
using engine::Vector3;
using Tolvane::Controllers::GameCamCtrl;
using Tolvane::Systems::BoxDropSystem;
using Tolvane::Testing::FittedCamera;

// The screen rectangle of a unit quad scaled and turned by its object.
Rect QuadOnScreen(const engine::Camera& camera, engine::GameObject* object) {
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (float sx : {-0.5f, 0.5f})
    for (float sy : {-0.5f, 0.5f}) {
      Vector3 p = camera.WorldToScreenPoint(object->GetTransform()->TransformPoint({sx, sy, 0}));
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  return {minX, minY, maxX - minX, maxY - minY};
}

class CameraTest : public Tolvane::Testing::SceneFixture {
 protected:
  engine::Camera* Camera() { return Find("GameCamera")->GetComponent<engine::Camera>(); }
  GameCamCtrl* Fit() { return Find("GameCamera")->GetComponent<GameCamCtrl>(); }
  void BoardBuilt() { Tolvane::Architectures::Main::Interface().SendEvent(Tolvane::Game::OnBoardBuiltEvent{}); }
};

}  // namespace

TEST(CameraFitTest, FieldOfViewByScreenAndBoardHeight) {
  // Camera 20 units from the origin.
  struct Case {
    const char* name;
    float aspect, yRange, fov;
  } cases[] = {
      {"9:16, flat board: the aspect alone", 1080.0f / 1920, 0, 29.9579f},
      {"9:16, board 3.9 high", 1080.0f / 1920, 3.9f, 29.9579f},
      {"9:16, drop mode", 1080.0f / 1920, 6.825f, 33.8266f},
      {"9:19.5, board 3.9 high", 1080.0f / 2340, 3.9f, 36.5112f},
      {"9:19.5, drop mode: narrower than the board's limit", 1080.0f / 2340, 6.825f, 36.5112f},
      {"3:4, board 3.9 high", 1440.0f / 1920, 3.9f, 22.4685f},
      {"3:4, board 5.2 high: the board's limit", 1440.0f / 1920, 5.2f, 25.7726f},
      {"3:4, drop mode", 1440.0f / 1920, 6.825f, 33.8266f},
  };
  for (const auto& c : cases) EXPECT_NEAR(GameCamCtrl::FieldOfView(20, c.aspect, c.yRange), c.fov, 1e-3f) << c.name;
}

TEST(CameraFitTest, DropModeLiftsTheViewByTheTopInset) {
  struct Case {
    bool drop;
    float inset;
    float y;
  } cases[] = {{false, 0, -0.3f}, {false, 100, -0.3f}, {true, 0, -0.3f}, {true, 100, 0.3f}, {true, 50, 0}};
  for (const auto& c : cases) {
    const Vector3 at = GameCamCtrl::LookAt(c.drop, c.inset);
    EXPECT_NEAR(at.y, c.y, 1e-5f) << c.drop << " " << c.inset;
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.z, 0);
  }
}

TEST_F(CameraTest, BackdropFillsTheViewOnEveryAspect) {
  struct Case {
    const char* name;
    int width, height;
  } cases[] = {{"9:16", 1080, 1920}, {"narrower 9:19.5", 1080, 2340}, {"wider 3:4", 1440, 1920}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(c.width, c.height);
    StartLevel(11);  // drop mode: the band is laid out too
    const float w = float(c.width), h = float(c.height);
    const float a = (w / h) / GameCamCtrl::ScreenRatio;
    engine::Camera& camera = *Camera();
    // The fence and, at the first fit, the floor are lifted along the world's up, not the
    // slightly tilted view's: they come a hair nearer and look a little wider.
    const float wide = w * 0.003f;

    Rect wall = QuadOnScreen(camera, Find("Wall"));
    EXPECT_NEAR(wall.x, 0, 1);
    EXPECT_NEAR(wall.y, 0, 1);
    EXPECT_NEAR(wall.width, w, 1);
    EXPECT_NEAR(wall.height, h, 1);

    // The floor stands on the bottom edge, 0.2963 of the width high up to 9:16 and no
    // higher than a sixth of the screen on wider ones.
    Rect floor = QuadOnScreen(camera, Find("Floor"));
    const float floorHeight = a < 1 ? w * 0.2962963f : w * 0.2962963f / a;
    EXPECT_NEAR(floor.x, 0, wide);
    EXPECT_NEAR(floor.width, w, wide);
    EXPECT_NEAR(floor.y, 0, 1);
    EXPECT_NEAR(floor.height, floorHeight, 1.5f);
    EXPECT_LE(floor.height, h / 6 + 1);
    EXPECT_EQ(GameCamCtrl::floorPos, Find("Floor")->GetTransform()->Position());

    // The fence rides on the floor's top edge, a twentieth of its width high.
    Rect fence = QuadOnScreen(camera, Find("Fence"));
    EXPECT_NEAR(fence.y + fence.height / 2, floor.y + floor.height, 1.5f);
    EXPECT_NEAR(fence.height, w * 0.05f, 1.5f);
    EXPECT_NEAR(fence.width, w, wide);

    // The drop-mode band stands on the bottom edge, 2.5 high up to 9:16.
    engine::GameObject* band = Find("BoxDropBg");
    EXPECT_NEAR(band->GetTransform()->LocalScale().y, a < 1 ? 2.5f : 2.5f / a, 1e-4f);
    EXPECT_NEAR(QuadOnScreen(camera, band).y, 0, 1);
    // All of it stays behind the board.
    for (const char* name : {"Wall", "Floor", "Fence", "BoxDropBg"})
      EXPECT_GT(camera.View().Depth(Find(name)->GetTransform()->Position()), 25) << name;
    TearDown();
  }
}

TEST_F(CameraTest, ABoardBuildFitsTheHeightAndASafeAreaChangeRefits) {
  Boot();
  StartLevel(1);
  const float flat = Camera()->FieldOfView();
  EXPECT_NEAR(Fit()->YRange(), System<Tolvane::Systems::BoardSystem>()->GetFov(), 1e-6f);

  // Drop mode on a screen with a 100-pixel notch: the view looks 0.6 higher.
  StartLevel(11);
  EXPECT_NEAR(Fit()->YRange(), 6.825f, 1e-6f);
  EXPECT_GT(Camera()->FieldOfView(), flat);
  Vector3 centre = Camera()->WorldToScreenPoint({0, -0.3f, 0});
  EXPECT_NEAR(centre.y, 960, 0.5f);
  SetScreen(1080, 1920, 100);
  app.Step();
  centre = Camera()->WorldToScreenPoint({0, 0.3f, 0});
  EXPECT_NEAR(centre.x, 540, 0.5f);
  EXPECT_NEAR(centre.y, 960, 0.5f);
}

TEST_F(CameraTest, EveryShippedLayoutFitsA9By16Screen) {
  SetScreen(1080, 1920);
  Tolvane::Testing::LevelWorld world;
  int layouts = 0;
  for (const char* folder : {"Levels", "CLevels"}) {
    const auto dir = std::filesystem::path(TOLVANE_SOURCE_DIR) / "assets/Assets/Tolvane/TextAssets" / folder;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("box_", 0) != 0) continue;
      auto text = Tolvane::Testing::ReadAsset(std::string("Assets/Tolvane/TextAssets/") + folder + "/" + name);
      ASSERT_TRUE(text) << name;
      auto boxes = nlohmann::json::parse(*text).get<std::vector<Tolvane::Models::BoxConfig>>();
      world.model.NormalBoxDatas.clear();
      world.model.SingleBoxDatas.clear();
      for (const auto& box : boxes) {
        auto record = box.ParseToBoxData();
        if (auto* shelf = std::get_if<Tolvane::Models::NormalBoxData>(&record))
          world.model.NormalBoxDatas.push_back(*shelf);
        else
          world.model.SingleBoxDatas.push_back(std::get<Tolvane::Models::SingleBoxData>(record));
      }
      FittedCamera fit(world.system.GetFov());
      for (const auto& box : boxes) {
        Rect r = fit.OnScreen({box.x, box.y}, Tolvane::Testing::HalfSizeOf(box.id));
        // Sliding boxes leave the view by design; they must stay in it across their path.
        if (box.moveType == Tolvane::Models::MoveType::Left || box.moveType == Tolvane::Models::MoveType::Right)
          r.x = 0, r.width = 1;
        if (box.moveType == Tolvane::Models::MoveType::Up || box.moveType == Tolvane::Models::MoveType::Down)
          r.y = 0, r.height = 1;
        EXPECT_TRUE(FittedCamera::InsideScreen(r))
            << folder << "/" << name << " box at " << box.x << ", " << box.y << ": " << r.x << ", " << r.y << " "
            << r.width << " x " << r.height;
      }
      ++layouts;
    }
  }
  EXPECT_GT(layouts, 300);
}

TEST_F(CameraTest, DropColumnsCountedPlacesAreInView) {
  struct Case {
    int width, height;
  } cases[] = {{1080, 1920}, {1080, 2340}, {1440, 1920}};
  for (const auto& c : cases) {
    SetScreen(c.width, c.height);
    FittedCamera fit(Tolvane::Systems::BoardSystem::DropModeFov, true);
    const float bottom = BoxDropSystem::BottomY(float(c.height) / float(c.width));
    for (float x : {-1.98f, 0.0f, 1.98f})
      for (int place = 0; place < BoxDropSystem::CountedPlaces; ++place) {
        Rect r = fit.OnScreen({x, bottom + place * BoxDropSystem::RowStep}, Tolvane::Testing::ShelfHalfSize);
        EXPECT_TRUE(FittedCamera::InsideScreen(r)) << c.width << "x" << c.height << " place " << place;
      }
  }
}
