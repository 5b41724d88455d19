/*
 * Loads the saved interface language, or the device's when none is usable, then saves later
 * changes.
 */
#include "game/foundation/language_model.h"

#include "engine/base/log.h"
#include "game/foundation/android_utils.h"
#include "game/models/internal/persisted.h"

namespace Tolvane::Localization {

void LanguageModel::Init() {
  auto* prefs = &Tolvane::Models::internal::RequirePrefs(*this);
  const TolvaneLanguage deviceDefault = LanguageForDevice(Fennix::Android::AndroidUtils::SystemLanguage());
  TolvaneLanguage stored = prefs->GetEnum(LanguageKey, deviceDefault);
  if (!IsValidLanguage(stored)) {
    engine::Log::Warning("CurrentLanguage " + ToString(stored) + " names no language; using the device's");
    stored = deviceDefault;
  }
  // Set without an event and before the writer registers, so this assignment saves nothing.
  CurrentLanguage.SetValueWithoutEvent(stored);
  // The writer holds a raw pointer, so prefs must outlive the subscription.
  languageWriter_ = CurrentLanguage.Register([prefs](const TolvaneLanguage& v) { prefs->SetEnum(LanguageKey, v); });
}

}  // namespace Tolvane::Localization
