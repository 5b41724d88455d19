/*
 * Wires the pause pop-up's buttons and builds its switches from one template, binding each to a
 * settings flag through a pointer to member. SetParts has to run before Awake, which reads the
 * buttons and the template name. Closing resumes the level timers, restarting is handed to
 * PanelCalls, and the way to the menu depends on the game mode.
 */
#include "game/level/ui_pause.h"

#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/level/ui_exit_confirm.h"
#include "game/level/ui_game_services.h"
#include "game/models/settings_model.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::UIPanel {

using Fennix::UI::UIManager;

void UIPause::SetParts(Parts parts) {
  btnRestart_ = parts.btnRestart;
  btnBackMenu_ = parts.btnBackMenu;
  toggleTemplate_ = std::move(parts.toggleTemplate);
  toggleContent_ = parts.toggleContent;
  toggleSprites_ = std::move(parts.toggleSprites);
}

void UIPause::Awake() {
  PopUIPanel::Awake();
  if (engine::Button* restart = btnRestart_.Get()) restart->onClick.AddListener([this] { OnRestartClick(); });
  if (engine::Button* menu = btnBackMenu_.Get()) menu->onClick.AddListener([this] { OnBackMenuClick(); });
  NewToggle(SoundToggle, &Models::SettingsModel::Sound, true);
  NewToggle(MusicToggle, &Models::SettingsModel::Music, true);
  NewToggle(VibrationToggle, &Models::SettingsModel::Vibration, true);
}

namespace {

// Object names are fixed words; the translated text comes from SwitchLabel.
const char* SwitchName(int index) {
  switch (index) {
    case UIPause::SoundToggle: return "Sound";
    case UIPause::MusicToggle: return "Music";
    case UIPause::VibrationToggle: return "Vibration";
  }
  return "Switch";
}

std::string SwitchLabel(int index) {
  switch (index) {
    case UIPause::SoundToggle: return PanelCalls::Lang().Get("sound");
    case UIPause::MusicToggle: return PanelCalls::Lang().Get("music");
    case UIPause::VibrationToggle: return PanelCalls::Lang().Get("vibration");
  }
  return {};
}

}  // namespace

// Builds one switch: copy, name, picture, label, then listener and starting state. A template
// without a toggle logs an error and adds nothing to toggles_, so that list can be shorter than
// three.
void UIPause::NewToggle(int index, Setting setting, bool reverse) {
  engine::GameObject* copy = engine::Templates::Instantiate(toggleTemplate_, toggleContent_.Get());
  auto* toggle = copy ? copy->GetComponent<engine::Toggle>() : nullptr;
  if (!toggle) {
    engine::Log::Error("UIPause: the switch template " + toggleTemplate_ + " has no toggle");
    return;
  }
  toggles_.emplace_back(toggle);
  copy->SetName(SwitchName(index));
  engine::Transform* first = copy->GetTransform()->ChildCount() > 0 ? copy->GetTransform()->GetChild(0) : nullptr;
  if (auto* image = first ? first->GetGameObject()->GetComponent<engine::Image>() : nullptr) {
    if (static_cast<size_t>(index) < toggleSprites_.size()) {
      image->SetSprite(toggleSprites_[static_cast<size_t>(index)]);
      image->SetNativeSize();
    } else {
      engine::Log::Warning("UIPause: no sprite for switch " + std::to_string(index));
    }
    // A switch without its picture still reads by its label.
    image->SetEnabled(image->HasSprite());
  }
  if (engine::Transform* label = copy->GetTransform()->Find("Label"))
    if (auto* text = label->GetGameObject()->GetComponent<engine::Text>()) text->SetText(SwitchLabel(index));
  // The model is looked up when the switch changes, not captured. With reverse, isOn = true stores
  // false.
  toggle->onValueChanged.AddListener([setting, reverse](bool isOn) {
    if (auto* settings = PanelCalls::Arch().GetModel<Models::SettingsModel>())
      (settings->*setting).SetValue(reverse ? !isOn : isOn);
  });
  auto* settings = PanelCalls::Arch().GetModel<Models::SettingsModel>();
  // With reverse, a setting of true shows the switch off. Should SetIsOn fire the listener added
  // above, it writes back !(!value), the same value. Without a settings model the value counts as
  // true.
  const bool value = settings ? (settings->*setting).Value() : true;
  toggle->SetIsOn(reverse ? !value : value);
}

std::vector<engine::Toggle*> UIPause::Toggles() const {
  std::vector<engine::Toggle*> out;
  // A toggle destroyed since then gives a null entry and is not dropped, so the later ones keep
  // their index.
  for (const auto& t : toggles_) out.push_back(t.Get());
  return out;
}

void UIPause::OnBackClick() {
  // The base close does not know about the level clocks; this override is what sets them going
  // again.
  if (Systems::GameSystem* game = PanelCalls::Game()) game->ResumeTimers();
  PopUIPanel::OnBackClick();
}

void UIPause::OnRestartClick() {
  PanelCalls::Restart("pause");
}

void UIPause::OnBackMenuClick() {
  // Called before the mode is looked at, so it applies to both routes.
  PanelCalls::ClearGuide();
  Systems::GameSystem* game = PanelCalls::Game();
  if (game && game->GameMode() == Models::GameMode::DailyChallenge) {
    PanelCalls::ReturnToMenuFromDaily();
    return;
  }
  // Here the confirmation takes this panel's place, while LeaveLostLevel shows it over the panel
  // that asked. A missing game system also leads here.
  if (UIManager* ui = UIManager::I()) ui->CloseThenShowUI<UIExitConfirm>();
}

}  // namespace Tolvane::UI::UIPanel
