#include "game/foundation/game_boot.h"

#include "engine/scene/game_object.h"
#include "game/foundation/splash.h"

namespace Tolvane {

void RegisterGameContent() {}

engine::GameObject* StartBoot(bool debugMode) {
  auto* boot = engine::GameObject::Create("Splash");
  boot->AddComponent<Controllers::Splash>()->debugMode = debugMode;
  return boot;
}

}  // namespace Tolvane
