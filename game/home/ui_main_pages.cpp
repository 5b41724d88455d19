/*
 * Keeps the home page's level text current and decides what its start button does. The text is
 * rewritten when the page appears and when the language changes; a start request passes the
 * stamina check before the level number chooses the route.
 */
#include "game/home/ui_main_pages.h"

#include "game/foundation/language_model.h"
#include "game/foundation/main.h"
#include "game/home/stamina_system.h"
#include "game/level/game_system.h"
#include "game/level/ui_game_entry.h"
#include "game/level/ui_game_services.h"
#include "game/models/level_model.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::UISubPanel {

using PanelCalls::Lang;

engine::IArchitecture& SubUIHome::GetArchitecture() const { return Architectures::Main::Interface(); }

void SubUIHome::Awake() {
  SubPanel::Awake();
  if (engine::Button* start = btnStart_.Get()) start->onClick.AddListener([this] { OnStartClick(); });
  // The subscription is kept in a member, tying it to the page whose pointer the callback
  // captures.
  if (auto* language = GetModel<Localization::LanguageModel>())
    languageChanged_ = language->CurrentLanguage.Register([this](Localization::TolvaneLanguage) { UpdateLevelText(); });
}

void SubUIHome::OnAnimationIn() {
  SubPanel::OnAnimationIn();
  // Level changes are not subscribed to here, so each appearance picks up the present number.
  UpdateLevelText();
}

void SubUIHome::UpdateLevelText() {
  engine::Text* text = txtLevel_.Get();
  auto* level = GetModel<Models::LevelModel>();
  if (text && level) text->SetText(engine::Format("{0} {1}", Lang().Get("level"), level->CurrentLevel.Value()));
}

void SubUIHome::OnStartClick() {
  auto* stamina = GetSystem<Systems::StaminaSystem>();
  // A missing stamina system counts as having no life, so the start is refused.
  if (!stamina || !stamina->CanStartGame()) {
    PanelCalls::Toast("not_enough_stamina");
    return;
  }
  auto* level = GetModel<Models::LevelModel>();
  // Level 2 starts directly; level 3 goes on to the UIGameEntry panel, as does a missing level
  // model.
  if (level && level->CurrentLevel.Value() <= 2) {
    if (auto* game = GetSystem<Systems::GameSystem>()) game->ClearAllAndStartCurrentLevel();
    return;
  }
  if (Fennix::UI::UIManager* ui = Fennix::UI::UIManager::I()) ui->ShowUI<UIPanel::UIGameEntry>();
}

}  // namespace Tolvane::UI::UISubPanel
