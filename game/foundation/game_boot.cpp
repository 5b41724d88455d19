/*
 * Prepares the game's content and starts its boot sequence. RegisterGameContent calls the modules'
 * registration functions in turn, and StartBoot creates the object that carries the Splash
 * component. StartBoot registers nothing itself, so registration is a separate call the binary has
 * to make.
 */
#include "game/foundation/game_boot.h"

#include "engine/scene/game_object.h"
#include "game/foundation/particle_effects.h"
#include "game/foundation/pop_msg.h"
#include "game/foundation/splash.h"
#include "game/home/home_templates.h"
#include "game/home/reward_templates.h"
#include "game/level/fly_templates.h"
#include "game/level/game_scene.h"
#include "game/level/level_panel_templates.h"
#include "game/level/level_templates.h"
#include "game/level/reward_panel_templates.h"
#include "game/level/win_panel_templates.h"

namespace Tolvane {

void RegisterGameContent() {
  Effects::RegisterParticleEffectTemplates();
  PopMsg::RegisterPopMsgTemplate();
  Game::RegisterLevelTemplates();
  Game::RegisterFlyTemplates();
  Game::RegisterGameScene();
  UI::RegisterHomeTemplates();
  UI::RegisterLevelPanelTemplates();
  UI::RegisterRewardTemplates();
  UI::RegisterRewardPanelTemplates();
  UI::RegisterWinPanelTemplates();
}

engine::GameObject* StartBoot(bool debugMode) {
  auto* boot = engine::GameObject::Create("Splash");
  // The flag arrives after AddComponent returns, so Splash's constructor cannot see it.
  boot->AddComponent<Controllers::Splash>()->debugMode = debugMode;
  return boot;
}

}  // namespace Tolvane
