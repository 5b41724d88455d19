#include "game/level/wall.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/world/renderer.h"
#include "game/home/theme_system.h"
#include "game/level/internal/level_services.h"
#include "game/models/theme_model.h"

namespace Tolvane::Controllers {

engine::IArchitecture& Wall::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

void Wall::Awake() {
  if (auto* themes = GetModel<Models::ThemeModel>())
    theme_ = themes->currentThemeId.RegisterWithInitValue([this](const int& id) { OnThemeChanged(id); });
}

void Wall::OnDestroy() { theme_.UnRegister(); }

void Wall::OnThemeChanged(int themeId) {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  auto* themes = GetSystem<Systems::ThemeSystem>();
  if (!renderer || !themes) return;
  try {
    renderer->GetMaterial()->SetMainTexture(themes->GetWallSprite(themeId).texture);
  } catch (const std::out_of_range& e) {
    engine::Log::Error(std::string("Wall: ") + e.what());
  }
}

}  // namespace Tolvane::Controllers
