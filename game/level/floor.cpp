/*
 * Supplies ThemedBackdrop with the floor picture that belongs to a theme id.
 */
#include "game/level/floor.h"

#include "game/home/theme_system.h"

namespace Tolvane::Controllers {

const engine::Sprite& Floor::PictureOf(Systems::ThemeSystem& themes, int themeId) const {
  return themes.GetFloorSprite(themeId);
}

}  // namespace Tolvane::Controllers
