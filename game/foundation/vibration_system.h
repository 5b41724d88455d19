#pragma once
// Vibrations, behind the player's vibration switch.

#include <cstdint>

#include "engine/app/architecture.h"
#include "engine/scene/object.h"

namespace Tolvane::Models {
class SettingsModel;
}

namespace Tolvane::Systems {

class VibrationRunner;

class VibrationSystem : public engine::ISystem {
 public:
  void Init() override;

  // One buzz when vibration is on.
  void Vibrate(int milliseconds);
  // Fire and forget: after `delay` seconds of game time, `times` buzzes `interval`
  // seconds apart (both truncated to whole milliseconds). The switch is read once, at
  // the call. Needs a current world.
  void VibrateTimes(int vibrateMilliseconds, int times, float interval, float delay);

 private:
  Tolvane::Models::SettingsModel* settings_ = nullptr;
  engine::Handle<VibrationRunner> runner_;
};

}  // namespace Tolvane::Systems
