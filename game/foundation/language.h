#pragma once
// The fifteen interface languages, and the one a device language starts the game in.

#include <string>

#include "game/foundation/system_language.h"

namespace Tolvane::Localization {

enum class TolvaneLanguage {
  English = 0,
  French = 1,
  German = 2,
  Spanish = 3,
  Italian = 4,
  Portuguese = 5,
  Hindi = 6,
  Japanese = 7,
  Korean = 8,
  Russian = 9,
  Thai = 10,
  Malay = 11,
  ChineseSimplified = 12,
  ChineseTraditional = 13,
  Vietnamese = 14,
};

inline constexpr int LanguageCount = 15;

inline bool IsValidLanguage(TolvaneLanguage language) {
  return static_cast<int>(language) >= 0 && static_cast<int>(language) < LanguageCount;
}

// The enumeration's name ("ChineseTraditional"), which is also its language file's name;
// the number as text outside the enumeration.
std::string ToString(TolvaneLanguage language);

// First-run language for a device language: its own where the game has it, Chinese of
// Hong Kong and Taiwan in traditional characters, English for everything else.
TolvaneLanguage LanguageForDevice(Fennix::Android::SystemLanguage device);

}  // namespace Tolvane::Localization
