#include "game/foundation/random_localized_image.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/foundation/language_model.h"
#if __has_include("game/foundation/main.h")
#include "game/foundation/main.h"
#define TOLVANE_HAS_MAIN 1
#else
#include <stdexcept>
#endif

namespace Tolvane::Localization {

engine::IArchitecture& RandomLocalizedImage::GetArchitecture() const {
#ifdef TOLVANE_HAS_MAIN
  return Tolvane::Architectures::Main::Interface();
#else
  throw std::logic_error("the game's container is not built yet");
#endif
}

void RandomLocalizedImage::Awake() {
  languageModel_ = GetModel<LanguageModel>();
  image_ = engine::Handle<engine::Image>(GetComponent<engine::Image>());
}

void RandomLocalizedImage::OnEnable() {
  if (!languageModel_) return;
  languageChanged_ = languageModel_->CurrentLanguage.RegisterWithInitValue([this](const TolvaneLanguage&) { UpdateImage(); });
}

void RandomLocalizedImage::OnDisable() { languageChanged_.UnRegister(); }

void RandomLocalizedImage::UpdateImage() {
  engine::Image* image = image_.Get();
  if (!image || !languageModel_) return;
  const std::vector<engine::Sprite>* sets[] = {&wellDone, &excellent, &goodJob, &wonderful};
  const std::vector<engine::Sprite>& set = *sets[engine::Random::Range(0, 4)];
  const int index = static_cast<int>(languageModel_->CurrentLanguage.Value());
  if (index < 0 || index >= static_cast<int>(set.size())) {
    engine::Log::Warning("RandomLocalizedImage on " + GetGameObject()->GetName() + ": no picture for language " +
                         ToString(languageModel_->CurrentLanguage.Value()));
    return;
  }
  image->SetSprite(set[static_cast<size_t>(index)]);
  image->SetNativeSize();
}

}  // namespace Tolvane::Localization
