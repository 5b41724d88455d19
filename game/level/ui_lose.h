#pragma once
// The no-room-left pop-up: restart, or the shuffle offer that revives the level. Leaving
// goes through the confirmation in normal levels; the back key restarts.

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::UI::UIPanel {

class UILose final : public Fennix::UI::Panels::PopUIPanel {
 public:
  // Template wiring, before the panel wakes.
  void SetParts(engine::Button* restart) { btnRestart_ = restart; }

  void OnRestartClick();
  // Normal levels: the leave confirmation over this; daily challenge: back to the menu.
  void OnBackClick() override;
  // The back key presses restart.
  void OnESCClick() override;

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::Button> btnRestart_;
};

}  // namespace Tolvane::UI::UIPanel
