/*
 * Turns a device locale into a SystemLanguage and a SystemLanguage into its name. Both directions
 * work from constant tables: a name list indexed by the enumeration's numeric value, and a list of
 * language codes searched from the front. Chinese is settled in code before the search, because it
 * is the one language whose result depends on the country.
 */
#include "game/foundation/system_language.h"

#include <array>
#include <utility>

namespace Fennix::Android {
namespace {

// The position is the key: entry n must be the name of the enumerator with value n, so "Unknown"
// sits at 42 and "Malay" at 48. A new enumerator needs its name at the same place and a larger
// array size, or later names shift.
constexpr std::array<std::string_view, 49> kNames = {
    "Afrikaans",  "Arabic",     "Basque",     "Belarusian",    "Bulgarian",         "Catalan",
    "Chinese",    "Czech",      "Danish",     "Dutch",         "English",           "Estonian",
    "Faroese",    "Finnish",    "French",     "German",        "Greek",             "Hebrew",
    "Hungarian",  "Icelandic",  "Indonesian", "Italian",       "Japanese",          "Korean",
    "Latvian",    "Lithuanian", "Norwegian",  "Polish",        "Portuguese",        "Romanian",
    "Russian",    "SerboCroatian", "Slovak",  "Slovenian",     "Spanish",           "Swedish",
    "Thai",       "Turkish",    "Ukrainian",  "Vietnamese",    "ChineseSimplified", "ChineseTraditional",
    "Unknown",    "Hindi",      "ChineseHK",  "ChineseTW",     "Croatian",          "Luxembourgish",
    "Malay",
};

using L = SystemLanguage;
// Android still reports a few retired codes ("in" for Indonesian); they are listed as
// the device gives them.
constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
    {"af", L::Afrikaans},  {"ar", L::Arabic},     {"be", L::Belarusian}, {"bg", L::Bulgarian},
    {"ca", L::Catalan},    {"cs", L::Czech},      {"da", L::Danish},     {"de", L::German},
    {"el", L::Greek},      {"en", L::English},    {"es", L::Spanish},    {"et", L::Estonian},
    {"eu", L::Basque},     {"fi", L::Finnish},    {"fo", L::Faroese},    {"fr", L::French},
    {"he", L::Hebrew},     {"hi", L::Hindi},      {"hr", L::Croatian},   {"hu", L::Hungarian},
    {"id", L::Indonesian}, {"in", L::Indonesian}, {"is", L::Icelandic},  {"it", L::Italian},
    {"ja", L::Japanese},   {"ko", L::Korean},     {"lt", L::Lithuanian}, {"lv", L::Latvian},
    {"ms", L::Malay},      {"nb", L::Norwegian},  {"nn", L::Norwegian},  {"nl", L::Dutch},
    {"pl", L::Polish},     {"pt", L::Portuguese}, {"ro", L::Romanian},   {"ru", L::Russian},
    {"sk", L::Slovak},     {"sl", L::Slovenian},  {"sr", L::SerboCroatian}, {"sv", L::Swedish},
    {"th", L::Thai},       {"tr", L::Turkish},    {"uk", L::Ukrainian},  {"vi", L::Vietnamese},
};

}  // namespace

std::string ToString(SystemLanguage language) {
  // A negative value becomes a huge size_t here, so the one upper bound check below rejects it as
  // well; -1 gives "-1" and 49 gives "49".
  const auto index = static_cast<size_t>(language);
  if (index < kNames.size()) return std::string(kNames[index]);
  return std::to_string(static_cast<int>(language));
}

SystemLanguage SystemLanguageFromLocale(std::string_view language, std::string_view country) {
  // "zh" is absent from kCodes, so it has to be answered here. With "HK" or "TW" it gives
  // ChineseTW, with "CN" or an empty country ChineseSimplified.
  if (language == "zh") return (country == "HK" || country == "TW") ? L::ChineseTW : L::ChineseSimplified;
  // The country plays no part from here on: "pt" gives Portuguese whether the region is "BR" or
  // "PT".
  for (const auto& [code, result] : kCodes)
    if (code == language) return result;
  return L::Unknown;
}

}  // namespace Fennix::Android
