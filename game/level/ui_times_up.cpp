/*
 * Ties the time-up pop-up's buttons and back actions to the shared panel calls; time is added only
 * from the ad's callback, once the reward is earned.
 */
#include "game/level/ui_times_up.h"

#include "game/level/ui_game_services.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::UIPanel {

using Fennix::UI::UIManager;

void UITimesUp::Awake() {
  PopUIPanel::Awake();
  if (engine::Button* restart = btnRestart_.Get()) restart->onClick.AddListener([this] { OnRestartClick(); });
  if (engine::Button* addTime = btnAddTime_.Get()) addTime->onClick.AddListener([this] { OnAddTimeClick(); });
}

void UITimesUp::OnRestartClick() {
  PanelCalls::Restart("timeout");
}

void UITimesUp::OnAddTimeClick() {
  PanelCalls::ShowRwdAD(
      [](bool earned) {
        if (!earned) return;
        if (UIManager* ui = UIManager::I()) ui->Back();
        PanelCalls::AddTime(PanelCalls::Game());
      },
      "timeout_add_time");
}

void UITimesUp::OnBackClick() { PanelCalls::LeaveLostLevel(); }

// Goes through the button's click event, so the key runs the same listeners as a tap, and does
// nothing without a button.
void UITimesUp::OnESCClick() {
  if (engine::Button* restart = btnRestart_.Get()) restart->onClick.Invoke();
}

}  // namespace Tolvane::UI::UIPanel
