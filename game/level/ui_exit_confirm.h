#pragma once
// Leaving a normal level: shows what it costs (a life, and the stars and special goods
// collected in the level) and, when confirmed, goes back to the menu.

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UIExitConfirm final : public Fennix::UI::Panels::PopUIPanel {
 public:
  struct Parts {
    engine::Button* btnYes = nullptr;
    // Each carries one text among its children.
    engine::GameObject* goKey = nullptr;
    engine::GameObject* goStamina = nullptr;
    engine::GameObject* goStar = nullptr;
  };
  // Template wiring, before the panel wakes.
  void SetParts(const Parts& parts);

  // The interstitial, one life (when there is one), the win streak reset, then the menu.
  void OnYesClick();

 protected:
  void Awake() override;
  engine::Task<void> OnAnimationIn(engine::CancellationToken token) override;

 private:
  engine::Handle<engine::Button> btnYes_;
  engine::Handle<engine::GameObject> goKey_;
  engine::Handle<engine::GameObject> goStamina_;
  engine::Handle<engine::GameObject> goStar_;
};

}  // namespace Tolvane::UI::UIPanel
