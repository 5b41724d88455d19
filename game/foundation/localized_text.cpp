/*
 * Fills a text element from its key on waking and again whenever the model's current language
 * changes, with the string coming from the language system's table.
 */
#include "game/foundation/localized_text.h"

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/foundation/language_model.h"
#include "game/foundation/language_system.h"
#include "game/foundation/main.h"

namespace Tolvane::Localization {

engine::IArchitecture& LocalizedText::GetArchitecture() const {
  return Tolvane::Architectures::Main::Interface();
}

void LocalizedText::Awake() {
  languageModel_ = GetModel<LanguageModel>();
  languageSystem_ = GetSystem<LanguageSystem>();
  text_ = engine::Handle<engine::Text>(GetComponent<engine::Text>());
  if (!languageModel_ || !languageSystem_) {
    engine::Log::Warning("LocalizedText on " + GetGameObject()->GetName() + ": no language services");
    return;
  }
  // Registering runs the callback at once, so the text handle and both services must be set before
  // this line.
  languageChanged_ = languageModel_->CurrentLanguage.RegisterWithInitValue([this](const TolvaneLanguage&) { UpdateText(); });
}

// The callback captures this, so it must not outlive the component.
void LocalizedText::OnDestroy() { languageChanged_.UnRegister(); }

void LocalizedText::UpdateText() {
  engine::Text* text = text_.Get();
  if (!text || !languageSystem_) return;
  if (!args.empty()) objs_.assign(args.begin(), args.end());
  // Arguments count only with the flag set; with it clear, two arguments are ignored and the plain
  // lookup runs.
  if (format && !args.empty()) {
    text->SetText(languageSystem_->GetWithArgs(key, objs_));
  } else {
    text->SetText(languageSystem_->Get(key));
  }
}

}  // namespace Tolvane::Localization
