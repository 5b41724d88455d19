/*
 * Keeps a mesh's main texture matched to the current theme. Awake registers with the initial value
 * included, so the picture is set without waiting for a theme change, and each subclass chooses
 * its picture through PictureOf.
 */
#include "game/level/themed_backdrop.h"

#include <stdexcept>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/world/renderer.h"
#include "game/home/theme_system.h"
#include "game/level/internal/level_services.h"
#include "game/models/theme_model.h"

namespace Tolvane::Controllers {

engine::IArchitecture& ThemedBackdrop::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

void ThemedBackdrop::Awake() {
  if (auto* themes = GetModel<Models::ThemeModel>())
    theme_ = themes->currentThemeId.RegisterWithInitValue([this](const int& id) { OnThemeChanged(id); });
}

void ThemedBackdrop::OnDestroy() { theme_.UnRegister(); }

void ThemedBackdrop::OnThemeChanged(int themeId) {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  auto* themes = GetSystem<Systems::ThemeSystem>();
  if (!renderer || !themes) return;
  try {
    // PictureOf throws before the texture is assigned, so a theme without a picture leaves the old
    // one in place and only logs an error.
    renderer->GetMaterial()->SetMainTexture(PictureOf(*themes, themeId).texture);
  } catch (const std::out_of_range& e) {
    engine::Log::Error(std::string(Name()) + ": " + e.what());
  }
}

}  // namespace Tolvane::Controllers
