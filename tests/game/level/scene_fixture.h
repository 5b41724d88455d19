#pragma once
// The play scene on a headless app with the game's container: the board templates are
// registered, "GameScene" is loaded, and levels start through the level flow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "game/foundation/main.h"
#include "game/foundation/particle_effects.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"
#include "game/level/box_drop_system.h"
#include "game/level/fly_templates.h"
#include "game/level/game_scene.h"
#include "game/level/game_system.h"
#include "game/level/level_templates.h"
#include "game/level/normal_box_ctrl.h"
#include "game/models/level_model.h"

namespace Tolvane::Testing {

class SceneFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    // Scene objects go first, while the services they talk to still stand.
    app.GetWorld().DestroySceneObjects();
    app.Step();
    engine::Tweens::KillAll();
    Architectures::Main::ResetForTests();
  }

  // The container and the scene on a screen of this size (safe area: the whole screen
  // less `topInset` pixels at the top).
  void Boot(int width = 1080, int height = 1920, float topInset = 0) {
    SetScreen(width, height, topInset);
    Game::RegisterLevelTemplates();
    // Effects, flying stars and praise as the game has them.
    Effects::RegisterParticleEffectTemplates();
    if (withFlyTemplates) Game::RegisterFlyTemplates();
    Architectures::Main::Interface();
    Game::RegisterGameScene();
    ASSERT_TRUE(engine::SceneManager::LoadScene(Game::GameSceneName));
  }

  // Off for tests of what happens without the flying objects' templates.
  bool withFlyTemplates = true;

  void SetScreen(int width, int height, float topInset = 0) {
    app.GetWorld().SetScreen(width, height, engine::Rect(0, 0, float(width), float(height) - topInset));
  }

  template <class T>
  T* System() {
    return Architectures::Main::Interface().GetSystem<T>();
  }
  template <class T>
  T* Model() {
    return Architectures::Main::Interface().GetModel<T>();
  }

  // Starts a normal level as the menu would, and lets one frame pass.
  void StartLevel(int level) {
    Model<Models::LevelModel>()->CurrentLevel.SetValue(level);
    System<Systems::GameSystem>()->StartCurrentLevel();
    app.Step();
  }

  engine::GameObject* Find(const std::string& name) {
    for (const auto& root : app.GetWorld().Roots())
      if (root->GetName() == name && root->IsAlive()) return root.get();
    return nullptr;
  }

  // The live shelf views, shelf i showing record i.
  std::vector<Game::NormalBoxCtrl*> Shelves() {
    std::vector<Game::NormalBoxCtrl*> out;
    for (const auto& h : System<Systems::GameSystem>()->NormalBoxes()) out.push_back(h.Get());
    return out;
  }

  engine::HeadlessApp app;
};

}  // namespace Tolvane::Testing
