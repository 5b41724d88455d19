#pragma once
// The interface language.

#include "engine/app/architecture.h"

namespace Tolvane::Localization {

class LanguageModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Localization
