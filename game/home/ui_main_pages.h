#pragma once
// The main menu's five tab pages. Each page's own features land on these classes; the
// home page already shows the level and starts it.

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/home/sub_panel.h"

namespace Tolvane::UI::UISubPanel {

class SubUIShop final : public SubPanel {};
class SubUIDailyChallenge final : public SubPanel {};
class SubUITheme final : public SubPanel {};
class SubUIRank final : public SubPanel {};

class SubUIHome final : public SubPanel, public engine::IController {
 public:
  engine::IArchitecture& GetArchitecture() const override;

  // Template wiring, before the page wakes.
  void SetParts(engine::Button* start, engine::Text* level) {
    btnStart_ = start;
    txtLevel_ = level;
  }

  // Without a life: the toast and nothing else; levels 1 and 2 start at once, later
  // levels open the boost offer first.
  void OnStartClick();
  // "Level 12" in the current language.
  void UpdateLevelText();

 protected:
  void Awake() override;
  void OnAnimationIn() override;

 private:
  engine::Handle<engine::Button> btnStart_;
  engine::Handle<engine::Text> txtLevel_;
  engine::Subscription languageChanged_;
};

}  // namespace Tolvane::UI::UISubPanel
