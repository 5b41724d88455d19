/*
 * Hands restarting and leaving over to PanelCalls; the back key fires the restart button's own
 * listeners, so it does nothing when no button is wired.
 */
#include "game/level/ui_lose.h"

#include "game/level/ui_game_services.h"

namespace Tolvane::UI::UIPanel {

void UILose::Awake() {
  PopUIPanel::Awake();
  if (engine::Button* restart = btnRestart_.Get()) restart->onClick.AddListener([this] { OnRestartClick(); });
}

void UILose::OnRestartClick() {
  PanelCalls::Restart("no_place");
}

void UILose::OnBackClick() { PanelCalls::LeaveLostLevel(); }

void UILose::OnESCClick() {
  if (engine::Button* restart = btnRestart_.Get()) restart->onClick.Invoke();
}

}  // namespace Tolvane::UI::UIPanel
