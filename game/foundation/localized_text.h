#pragma once
// Keeps the text element beside it in the current language: set when the component
// wakes and again at every language change.

#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/base/format.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace Tolvane::Localization {

class LanguageModel;
class LanguageSystem;

class LocalizedText : public engine::Component, public engine::IController {
 public:
  LocalizedText() = default;
  // With `format` and arguments, the text is the key's text filled with them; otherwise
  // the key's text as it stands.
  explicit LocalizedText(std::string key, bool format = false, std::vector<std::string> args = {})
      : key(std::move(key)), format(format), args(std::move(args)) {}

  std::string key;
  bool format = false;
  std::vector<std::string> args;

  // Takes effect at the next language change.
  void SetKey(std::string newKey) { key = std::move(newKey); }

  // The game's container.
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateText();

  std::vector<engine::FormatArg> objs_;
  engine::Handle<engine::Text> text_;
  LanguageSystem* languageSystem_ = nullptr;
  LanguageModel* languageModel_ = nullptr;
  engine::Subscription languageChanged_;
};

}  // namespace Tolvane::Localization
