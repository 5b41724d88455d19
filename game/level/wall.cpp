/*
 * Picks the wall sprite of the given theme for the shared backdrop code.
 */
#include "game/level/wall.h"

#include "game/home/theme_system.h"

namespace Tolvane::Controllers {

const engine::Sprite& Wall::PictureOf(Systems::ThemeSystem& themes, int themeId) const {
  return themes.GetWallSprite(themeId);
}

}  // namespace Tolvane::Controllers
