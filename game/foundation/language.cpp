/*
 * Gives each interface language its file name and maps device languages onto the fifteen the game
 * has. Whatever has no match falls to English.
 */
#include "game/foundation/language.h"

#include <array>
#include <string_view>

namespace Tolvane::Localization {

std::string ToString(TolvaneLanguage language) {
  // Indexed by the enumeration's value, so the order must follow it. A language added without a
  // name here would yield empty text, since the array is sized by LanguageCount.
  static constexpr std::array<std::string_view, LanguageCount> kNames = {
      "English", "French", "German", "Spanish", "Italian", "Portuguese", "Hindi", "Japanese",
      "Korean",  "Russian", "Thai",  "Malay",   "ChineseSimplified", "ChineseTraditional", "Vietnamese",
  };
  if (IsValidLanguage(language)) return std::string(kNames[static_cast<size_t>(language)]);
  return std::to_string(static_cast<int>(language));
}

TolvaneLanguage LanguageForDevice(Fennix::Android::SystemLanguage device) {
  using S = Fennix::Android::SystemLanguage;
  using T = TolvaneLanguage;
  switch (device) {
    case S::French: return T::French;
    case S::German: return T::German;
    case S::Spanish: return T::Spanish;
    case S::Italian: return T::Italian;
    case S::Portuguese: return T::Portuguese;
    case S::Hindi: return T::Hindi;
    case S::Japanese: return T::Japanese;
    case S::Korean: return T::Korean;
    case S::Russian: return T::Russian;
    case S::Thai: return T::Thai;
    case S::Malay: return T::Malay;
    case S::ChineseSimplified: return T::ChineseSimplified;
    // The bridge reports Hong Kong and Taiwan as their own values; they read traditional characters.
    case S::ChineseTraditional:
    case S::ChineseTW:
    case S::ChineseHK: return T::ChineseTraditional;
    case S::Vietnamese: return T::Vietnamese;
    // Covers English and all device values without a case above, so a new language needs its own
    // case to be picked on a first run.
    default: return T::English;
  }
}

}  // namespace Tolvane::Localization
