#pragma once
// A board backdrop whose mesh shows the current theme's picture; the wall and the floor
// differ only in which of the theme's pictures that is.

#include <string>

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/sprite.h"

namespace Tolvane::Systems {
class ThemeSystem;
}

namespace Tolvane::Controllers {

class ThemedBackdrop : public engine::Component, public engine::IController {
 public:
  void OnThemeChanged(int themeId);
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  // Throws std::out_of_range for a theme without a picture.
  virtual const engine::Sprite& PictureOf(Systems::ThemeSystem& themes, int themeId) const = 0;
  virtual const char* Name() const = 0;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription theme_;
};

}  // namespace Tolvane::Controllers
