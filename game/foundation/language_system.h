#pragma once
// Translated texts: the current language's table of key and text, the language icons,
// and switching languages. Texts are composite format strings ("{0}", "{{").

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/base/format.h"
#include "engine/scene/sprite.h"
#include "game/foundation/language.h"

namespace Tolvane::Localization {

class LanguageModel;

class LanguageSystem : public engine::ISystem {
 public:
  // Asset folder of the language files, one "<language name>.json" per language.
  static constexpr const char* LanguageFolder = "Languages/";
  static constexpr const char* LanguageIconsKey = "LanguageIcons";

  // Loads the icons and the current language's table.
  void Init() override;

  // The key's text formatted with the arguments. A missing key logs "Key not found: <key>"
  // and gives the key; a text that does not format with these arguments logs a warning
  // and gives the text unformatted. Never throws.
  template <class... Args>
  std::string Get(std::string_view key, const Args&... args) const {
    const std::array<engine::FormatArg, sizeof...(Args)> list{engine::FormatArg(args)...};
    return GetWithArgs(key, list);
  }
  std::string GetWithArgs(std::string_view key, std::span<const engine::FormatArg> args) const;

  // Loads the language's table, then makes it current (which stores it and updates every
  // listening text).
  void SetLanguage(TolvaneLanguage language);
  // The language's own name ("Deutsch"); the number as text outside the enumeration.
  static std::string GetLanguageName(TolvaneLanguage language);
  // Its icon; an empty sprite (with a warning) when the list has no entry for it.
  engine::Sprite GetLanguageIcon(TolvaneLanguage language) const;
  // All fifteen, in enumeration order.
  static std::vector<TolvaneLanguage> GetLanguages();
  // Replaces the table with the language's file. A missing file, or one that is not a
  // JSON object, logs "Language file not found: <name>" and empties the table; members
  // that are not texts are skipped with a warning.
  void LoadLanguage(TolvaneLanguage language);

 private:
  LanguageModel* languageModel_ = nullptr;
  std::unordered_map<std::string, std::string> languageDict_;
  std::vector<engine::Sprite> languageIcons_;
};

}  // namespace Tolvane::Localization
