/*
 * Bundles calls that several level panels share, looking up systems and models in the container at
 * the moment of use and skipping those that are absent. Both exits to the menu, from the daily
 * challenge and from a normal level given up, end in BackToMenu and differ in the entry case and
 * in what is spent beforehand.
 */
#include "game/level/ui_game_services.h"

#include "engine/base/log.h"
#include "game/foundation/main.h"
#include "game/home/stamina_system.h"
#include "game/home/ui_main.h"
#include "game/home/ui_manager_extension.h"
#include "game/level/ui_exit_confirm.h"
#include "game/level/ui_rewards.h"
#include "game/models/level_model.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::PanelCalls {

using Fennix::UI::UIManager;
using UIPanel::UIMain;
using UIPanel::UIMainEntryCase;

engine::IArchitecture& Arch() { return Architectures::Main::Interface(); }

Systems::GameSystem* Game() { return Arch().GetSystem<Systems::GameSystem>(); }

Localization::LanguageSystem& Lang() {
  if (auto* languageSystem = Arch().GetSystem<Localization::LanguageSystem>()) return *languageSystem;
  // Static, so the returned reference stays valid after the call.
  static Localization::LanguageSystem empty;
  return empty;
}

void Toast(std::string_view key) {
  if (auto* toasts = Arch().GetSystem<PopMsg::PopMsgSystem>()) toasts->Show(Lang().Get(key));
}

// Modes other than DailyChallenge get "normal_", so a restart from pause there is reported as
// "normal_pause".
std::string SourcePrefix(Models::GameMode mode) {
  return mode == Models::GameMode::DailyChallenge ? "daily_" : "normal_";
}

void Restart(const std::string& reason) {
  Systems::GameSystem* game = Game();
  if (!game) return;
  const std::string source = SourcePrefix(game->GameMode()) + reason;
  engine::Log::Debug("Level panels: restart " + source);
  game->TryRestartGame(source);
}

// Both arguments are copied into the initialiser, so it does not depend on the caller's objects.
void ShowRewards(const std::vector<Reward::Reward>& rewards, engine::Vector3 flyTarget) {
  UIManager* ui = UIManager::I();
  if (!ui) return;
  // The reveal grants them as it is set up.
  ui->ShowUI<UIPanel::UIRewards>([rewards, flyTarget](UIPanel::UIRewards* panel) {
    panel->Init(rewards, false, UIPanel::ChestType::None, std::nullopt, {}, flyTarget);
  });
}

namespace {

// Under the clouds: every panel goes, the menu comes with the entry case, the board goes.
void BackToMenu(UIMainEntryCase entryCase) {
  UIManager* ui = UIManager::I();
  Tolvane::UI::UIManagerExtension::CloudLoad(ui, [entryCase] {
    UIManager* manager = UIManager::I();
    // The order matters: clearing after ShowUI would take the new menu away too, and the entry
    // case has to be set before UIMain is shown to count for this showing.
    if (manager) manager->ClearAll();
    UIMain::EntryCase = entryCase;
    if (manager) manager->ShowUI<UIMain>();
    if (Systems::GameSystem* game = Game()) game->OnBackToMenu();
  });
}

}  // namespace

void ReturnToMenuFromDaily() { BackToMenu(UIMainEntryCase::DailyChallenge); }

void LeaveLostLevel() {
  Systems::GameSystem* game = Game();
  if (game && game->GameMode() == Models::GameMode::DailyChallenge) {
    ReturnToMenuFromDaily();
    return;
  }
  // A missing game system also ends up here, on the normal route.
  if (UIManager* ui = UIManager::I()) ui->ShowUI<UIPanel::UIExitConfirm>();
}

void GiveUpNormalLevel() {
  const std::string source = SourcePrefix(Models::GameMode::Normal) + "pause";
  engine::Log::Debug("Level panels: leave " + source);
  ShowInterstitialAD(source);
  // Without a life left nothing is spent, and the player still leaves.
  if (auto* stamina = Arch().GetSystem<Systems::StaminaSystem>()) stamina->TryUseStamina(1);
  // The daily exit does not pass through here, so it costs neither a life nor the streak.
  if (auto* level = Arch().GetModel<Models::LevelModel>()) level->WinStreak.SetValue(0);
  BackToMenu(UIMainEntryCase::NormalGameLose);
}

}  // namespace Tolvane::UI::PanelCalls
