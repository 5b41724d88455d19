/*
 * Decides what the player sees after the launcher. A stored flag separates the first launch, which
 * opens the game screen and starts a prepared board, from later ones, which open the main menu.
 * ReadFirstBoard loads and checks the board, and StartFirstBoard falls back to the current level
 * when reading or building it fails.
 */
#include "game/home/handle_main.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/player_pref_prefs_utility.h"
#include "game/home/ui_main.h"
#include "game/level/game_save.h"
#include "game/level/game_system.h"
#include "game/level/ui_game.h"
#include "game/level/ui_game_services.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI {

using Fennix::UI::UIManager;
using PanelCalls::Arch;

namespace {

// The prepared board, or nothing (with the reason logged).
std::optional<Models::GameSave> ReadFirstBoard() {
  auto* loader = Arch().GetUtility<Utility::AddressablesUtility>();
  std::optional<Fennix::Interface::TextAsset> asset =
      loader ? loader->Load<Fennix::Interface::TextAsset>(FirstBoardKey) : std::nullopt;
  if (!asset) {
    engine::Log::Error(std::string("HandleMain: the first board ") + FirstBoardKey + " is missing");
    return std::nullopt;
  }
  std::optional<engine::Json> json = engine::TryParseJson(asset->text);
  // Valid JSON that is not an object, such as a list, is refused here too.
  if (!json || !json->is_object()) {
    engine::Log::Error(std::string("HandleMain: the first board ") + FirstBoardKey + " is not readable");
    return std::nullopt;
  }
  // The conversion to GameSave may throw on fields that are missing or of the wrong type; catching
  // it here turns a bad asset into the fallback instead of an exception leaving the boot
  // coroutine.
  try {
    Models::GameSave save = json->get<Models::GameSave>();
    if (save.normalBoxDatas.empty()) {
      engine::Log::Error(std::string("HandleMain: the first board ") + FirstBoardKey + " has no shelves");
      return std::nullopt;
    }
    return save;
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("HandleMain: the first board ") + FirstBoardKey + " is not readable: " + e.what());
    return std::nullopt;
  }
}

// The first board, or the current level the usual way when it cannot be played.
void StartFirstBoard() {
  Systems::GameSystem* game = PanelCalls::Game();
  if (!game) {
    engine::Log::Error("HandleMain: no game system");
    return;
  }
  if (std::optional<Models::GameSave> save = ReadFirstBoard()) {
    game->StartSave(*save);
    // StartSave's success is read from its effect: a board without boxes means that nothing
    // playable was built, and control falls through to the current level.
    if (!game->NormalBoxes().empty()) {
      PanelCalls::LevelStart();
      return;
    }
    engine::Log::Error(std::string("HandleMain: the first board ") + FirstBoardKey + " could not be built");
  }
  engine::Log::Warning("HandleMain: starting the current level instead of the first board");
  game->StartCurrentLevel();
}

}  // namespace

engine::Task<void> HandleMain() {
  auto* prefs = Arch().GetUtility<Utility::IPrefsUtility>();
  // Without a preference store the launch counts as the first.
  const bool firstTime = prefs ? prefs->GetBool(FirstTimeInKey, true) : true;
  UIManager* ui = UIManager::I();
  if (firstTime) {
    // Cleared before the first co_await, so a launch broken off while the screen opens still uses
    // up the first board.
    if (prefs) prefs->SetBool(FirstTimeInKey, false);
    if (ui) co_await ui->ShowUIAsync<UIPanel::UIGame>();
    // Runs after the screen's show has completed. Without a UI manager the board starts all the
    // same.
    StartFirstBoard();
  } else {
    // Static state of the panel, set before the show so that it is in place when the panel opens.
    UIPanel::UIMain::EntryCase = UIPanel::UIMainEntryCase::FirstTimeIn;
    if (ui) co_await ui->ShowUIAsync<UIPanel::UIMain>();
  }
}

}  // namespace Tolvane::UI
