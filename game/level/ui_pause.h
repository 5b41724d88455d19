#pragma once
// The pause pop-up: restart, back to the menu, and the sound, music and vibration
// switches. Closing it lets the level go on.

#include <string>
#include <vector>

#include "engine/app/bindable_property.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"
#include "engine/scene/transform.h"
#include "engine/ui/selectable.h"
#include "game/ui_framework/pop_ui_panel.h"

namespace Tolvane::Models {
class SettingsModel;
}

namespace Tolvane::UI::UIPanel {

class UIPause final : public Fennix::UI::Panels::PopUIPanel {
 public:
  // The switches, in the order of the toggle sprites.
  static constexpr int SoundToggle = 0;
  static constexpr int MusicToggle = 1;
  static constexpr int VibrationToggle = 2;

  struct Parts {
    engine::Button* btnRestart = nullptr;
    engine::Button* btnBackMenu = nullptr;
    // A template whose root holds a toggle and whose first child has an image.
    std::string toggleTemplate;
    engine::Transform* toggleContent = nullptr;
    // Sound, music, vibration.
    std::vector<engine::Sprite> toggleSprites;
  };
  // Template wiring, before the panel wakes.
  void SetParts(Parts parts);

  // Lets the level clocks go on, then closes (back button and back key).
  void OnBackClick() override;
  void OnRestartClick();
  void OnBackMenuClick();

  // The three switches, in order; a switch that is on means its setting is off.
  std::vector<engine::Toggle*> Toggles() const;

 protected:
  void Awake() override;

 private:
  using Setting = engine::BindableProperty<bool> Models::SettingsModel::*;
  void NewToggle(int index, Setting setting, bool reverse);

  engine::Handle<engine::Button> btnRestart_;
  engine::Handle<engine::Button> btnBackMenu_;
  std::string toggleTemplate_;
  engine::Handle<engine::Transform> toggleContent_;
  std::vector<engine::Sprite> toggleSprites_;
  std::vector<engine::Handle<engine::Toggle>> toggles_;
};

}  // namespace Tolvane::UI::UIPanel
