#pragma once
// The floor strip under the board: it shows the current theme's floor picture.

#include "game/level/themed_backdrop.h"

namespace Tolvane::Controllers {

class Floor final : public ThemedBackdrop {
 protected:
  const engine::Sprite& PictureOf(Systems::ThemeSystem& themes, int themeId) const override;
  const char* Name() const override { return "Floor"; }
};

}  // namespace Tolvane::Controllers
