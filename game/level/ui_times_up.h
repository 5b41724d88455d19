#pragma once
// The time-up pop-up: restart, or more time for a rewarded ad. Leaving goes through the
// confirmation in normal levels; the back key restarts.

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UITimesUp final : public Fennix::UI::Panels::PopUIPanel {
 public:
  // Template wiring, before the panel wakes.
  void SetParts(engine::Button* restart, engine::Button* addTime) {
    btnRestart_ = restart;
    btnAddTime_ = addTime;
  }

  void OnRestartClick();
  // Rewarded ad "timeout_add_time"; an earned reward closes this and adds the time.
  void OnAddTimeClick();
  // Normal levels: the leave confirmation over this; daily challenge: back to the menu.
  void OnBackClick() override;
  // The back key presses restart.
  void OnESCClick() override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Button> btnRestart_;
  engine::Handle<engine::Button> btnAddTime_;
};

}  // namespace Tolvane::UI::UIPanel
