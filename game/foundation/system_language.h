#pragma once
// The device languages the bridge reports, and how a locale's language and country codes
// map onto them.

#include <string>
#include <string_view>

namespace Fennix::Android {

enum class SystemLanguage {
  Afrikaans = 0,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,  // 10
  Estonian,
  Faroese,
  Finnish,
  French,  // 14
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,  // 20
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,  // 28
  Romanian,
  Russian,  // 30
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,  // 34
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,  // 39
  ChineseSimplified,
  ChineseTraditional,
  Unknown,  // 42
  Hindi,
  ChineseHK,
  ChineseTW,  // 45
  Croatian,
  Luxembourgish,
  Malay,  // 48
};

// The enumeration's name ("ChineseTW"); the number as text for a value outside it.
std::string ToString(SystemLanguage language);

// `language` is the lower-case code of a locale ("zh", "pt"), `country` its upper-case
// region ("TW"). Exact codes only: anything unlisted, or no code, is Unknown. Chinese is
// ChineseTW in Hong Kong and Taiwan, ChineseSimplified elsewhere.
SystemLanguage SystemLanguageFromLocale(std::string_view language, std::string_view country);

}  // namespace Fennix::Android
