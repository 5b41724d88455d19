#pragma once
// The interface language, kept under "CurrentLanguage". The first run takes the device's.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"
#include "game/foundation/language.h"

namespace Tolvane::Localization {

class LanguageModel : public engine::IModel {
 public:
  static constexpr const char* LanguageKey = "CurrentLanguage";

  engine::BindableProperty<TolvaneLanguage> CurrentLanguage;

  // A stored value that names no language falls back to the device's, as on a first run.
  void Init() override;

 private:
  engine::Subscription languageWriter_;
};

}  // namespace Tolvane::Localization
