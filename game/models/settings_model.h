#pragma once
// Sound, music and vibration switches, and the addresses the settings panel uses.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class SettingsModel : public engine::IModel {
 public:
  static constexpr const char* SoundKey = "Sound";
  static constexpr const char* VibrationKey = "Vibration";
  static constexpr const char* MusicKey = "Music";
  // Recipient of the feedback mail.
  static constexpr const char* EmailAddress = "feedback@tolvane.example";
  static constexpr const char* PrivacyPolicyURL = "https://tolvane.example/privacy";

  engine::BindableProperty<bool> Sound{true};
  engine::BindableProperty<bool> Vibration{true};
  engine::BindableProperty<bool> Music{true};

  void Init() override;

 private:
  engine::Subscription soundWriter_;
  engine::Subscription vibrationWriter_;
  engine::Subscription musicWriter_;
};

}  // namespace Tolvane::Models
