#pragma once
// Translated texts.

#include "engine/app/architecture.h"

namespace Tolvane::Localization {

class LanguageSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Localization
