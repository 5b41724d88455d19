#pragma once
// The wall behind the board: it shows the current theme's wall picture.

#include "game/level/themed_backdrop.h"

namespace Tolvane::Controllers {

class Wall final : public ThemedBackdrop {
 protected:
  const engine::Sprite& PictureOf(Systems::ThemeSystem& themes, int themeId) const override;
  const char* Name() const override { return "Wall"; }
};

}  // namespace Tolvane::Controllers
