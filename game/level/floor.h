#pragma once
// The floor strip under the board: its mesh shows the current theme's floor picture.

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"

namespace Tolvane::Controllers {

class Floor : public engine::Component, public engine::IController {
 public:
  void OnThemeChanged(int themeId);
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription theme_;
};

}  // namespace Tolvane::Controllers
