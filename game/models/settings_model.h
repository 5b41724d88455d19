#pragma once
// Sound, music and vibration switches.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class SettingsModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
