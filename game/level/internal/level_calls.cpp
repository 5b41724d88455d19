#include "game/level/internal/level_calls.h"

#include "engine/tasks/awaits.h"
#include "game/home/ui_manager_extension.h"
#include "game/level/ui_game.h"
#include "game/level/ui_lose.h"
#include "game/level/ui_times_up.h"
#include "game/level/ui_win.h"
#include "game/level/ui_win_daily_challenge.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::Game::LevelCalls {

using Fennix::UI::UIManager;

// Without a UI manager (tools, headless tests) the steps act on the board alone: a start
// runs at once and no panel shows.

void RunUnderCloud(std::function<void()> step) {
  if (UIManager* ui = UIManager::Existing()) {
    Tolvane::UI::UIManagerExtension::CloudLoad(ui, std::move(step));
  } else if (step) {
    step();
  }
}

void ShowGameScreen() {
  if (UIManager* ui = UIManager::Existing()) {
    ui->ClearAll();
    ui->ShowUI<Tolvane::UI::UIPanel::UIGame>();
  }
}

void CloseTopPanel() {
  if (UIManager* ui = UIManager::Existing()) ui->Back();
}

void ShowLosePanel() {
  if (UIManager* ui = UIManager::Existing()) ui->ShowUI<Tolvane::UI::UIPanel::UILose>();
}

void ShowTimesUpPanel() {
  if (UIManager* ui = UIManager::Existing()) ui->ShowUI<Tolvane::UI::UIPanel::UITimesUp>();
}

engine::Task<void> ShowWinPanel(bool dailyChallenge) {
  UIManager* ui = UIManager::Existing();
  if (!ui) return engine::CompletedTask();
  if (dailyChallenge) return ui->ShowUIAsync<Tolvane::UI::UIPanel::UIWinDailyChallenge>();
  return ui->ShowUIAsync<Tolvane::UI::UIPanel::UIWin>();
}

// TODO(ui): the review prompt, the attribution event and the star bar's icon join here
// once they are built; until then a win waits for no review and the combo's stars fly
// where they start.

engine::Task<void> TryShowReview(int /*level*/) { return engine::CompletedTask(); }

void SendWinAttribution(int /*level*/) {}

bool FindStarBarTarget(StarBarTarget& /*target*/) { return false; }

}  // namespace Tolvane::Game::LevelCalls
