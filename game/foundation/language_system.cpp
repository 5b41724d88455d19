/*
 * Looks up and formats interface texts in the current language, and supplies language names and
 * icons. Init loads the icons once and then the language held by the model; SetLanguage swaps the
 * texts before it updates the model. Missing assets and keys are logged and answered with a
 * fallback, such as the key itself or an empty sprite.
 */
#include "game/foundation/language_system.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/config_assets.h"
#include "game/foundation/language_model.h"

namespace Tolvane::Localization {
namespace {

// Each language in its own script, for showing to players; the order must match the enumeration.
constexpr std::array<std::string_view, LanguageCount> kShownNames = {
    "English", "Français", "Deutsch", "Español", "Italiano", "Português", "हिन्दी", "日本語",
    "한국어",  "Русский",  "ไทย",    "Bahasa Melayu", "简体中文", "繁體中文", "Tiếng Việt",
};

// The container's asset loader; the loader keeps no state, so a plain one stands in when
// a small container (tests, tools) registers none.
Fennix::Interface::IAssetLoader& LoaderOf(const LanguageSystem& system) {
  static Fennix::Interface::IAssetLoader fallback;
  Fennix::Interface::IAssetLoader* loader = system.GetUtility<Tolvane::Utility::AddressablesUtility>();
  return loader ? *loader : fallback;
}

}  // namespace

void LanguageSystem::Init() {
  if (auto icons = LoaderOf(*this).Load<Tolvane::SO::SpriteList>(LanguageIconsKey)) {
    languageIcons_ = std::move(icons->sprites);
  } else {
    engine::Log::Warning(std::string("Load config failed: ") + LanguageIconsKey);
  }
  // Without a model the system starts in English, and SetLanguage changes just the texts.
  languageModel_ = GetModel<LanguageModel>();
  LoadLanguage(languageModel_ ? languageModel_->CurrentLanguage.Value() : TolvaneLanguage::English);
}

std::string LanguageSystem::GetWithArgs(std::string_view key, std::span<const engine::FormatArg> args) const {
  auto it = languageDict_.find(std::string(key));
  if (it == languageDict_.end()) {
    engine::Log::Warning("Key not found: " + std::string(key));
    return std::string(key);
  }
  std::string error;
  if (auto text = engine::TryFormatArgs(it->second, args, &error)) return std::move(*text);
  engine::Log::Warning("Text of " + std::string(key) + " does not format (" + error + "); shown as written");
  return it->second;
}

void LanguageSystem::SetLanguage(TolvaneLanguage language) {
  // Texts come first, so a listener on CurrentLanguage already reads the new language.
  LoadLanguage(language);
  if (languageModel_) languageModel_->CurrentLanguage.SetValue(language);
}

std::string LanguageSystem::GetLanguageName(TolvaneLanguage language) {
  if (!IsValidLanguage(language)) return std::to_string(static_cast<int>(language));
  return std::string(kShownNames[static_cast<size_t>(language)]);
}

engine::Sprite LanguageSystem::GetLanguageIcon(TolvaneLanguage language) const {
  const int index = static_cast<int>(language);
  // Bounded by the icons loaded, not by LanguageCount: with 12 icons, ChineseSimplified (12) gets
  // the empty sprite.
  if (index < 0 || index >= static_cast<int>(languageIcons_.size())) {
    engine::Log::Warning("No language icon for " + ToString(language));
    return engine::Sprite{};
  }
  return languageIcons_[static_cast<size_t>(index)];
}

std::vector<TolvaneLanguage> LanguageSystem::GetLanguages() {
  std::vector<TolvaneLanguage> languages;
  for (int i = 0; i < LanguageCount; ++i) languages.push_back(static_cast<TolvaneLanguage>(i));
  return languages;
}

void LanguageSystem::LoadLanguage(TolvaneLanguage language) {
  const std::string name = ToString(language);
  // The enumeration's name completes the key, so renaming a language in ToString also changes
  // which file is loaded.
  auto asset = LoaderOf(*this).Load<Fennix::Interface::TextAsset>(LanguageFolder + name);
  std::optional<engine::Json> json = asset ? engine::TryParseJson(asset->text) : std::nullopt;
  // Cleared even if the new file failed, so lookups then return their keys instead of texts in the
  // previous language.
  languageDict_.clear();
  if (!json || !json->is_object()) {
    engine::Log::Error(engine::Format("Language file not found: {0}", name));
    return;
  }
  for (auto it = json->begin(); it != json->end(); ++it) {
    // Skipping keeps the rest of the file usable; the skipped key later shows as itself.
    if (!it->is_string()) {
      engine::Log::Warning("Language file " + name + ": the value of " + it.key() + " is not a text; skipped");
      continue;
    }
    languageDict_[it.key()] = it->get<std::string>();
  }
}

}  // namespace Tolvane::Localization
