/*
 * Picks one of four picture sets at random and shows its entry for the current language. The
 * subscription made in OnEnable drives every draw and is dropped in OnDisable, so a disabled
 * component does not react to language changes.
 */
#include "game/foundation/random_localized_image.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/foundation/language_model.h"
#include "game/foundation/main.h"

namespace Tolvane::Localization {

engine::IArchitecture& RandomLocalizedImage::GetArchitecture() const {
  return Tolvane::Architectures::Main::Interface();
}

void RandomLocalizedImage::Awake() {
  languageModel_ = GetModel<LanguageModel>();
  image_ = engine::Handle<engine::Image>(GetComponent<engine::Image>());
}

void RandomLocalizedImage::OnEnable() {
  if (!languageModel_) return;
  // Registering with the initial value calls the listener at once, which gives the draw on
  // enabling without a separate call.
  languageChanged_ = languageModel_->CurrentLanguage.RegisterWithInitValue([this](const TolvaneLanguage&) { UpdateImage(); });
}

void RandomLocalizedImage::OnDisable() { languageChanged_.UnRegister(); }

void RandomLocalizedImage::UpdateImage() {
  engine::Image* image = image_.Get();
  if (!image || !languageModel_) return;
  const std::vector<engine::Sprite>* sets[] = {&wellDone, &excellent, &goodJob, &wonderful};
  // The upper bound is exclusive: the draw gives 0 to 3, matching the four entries of `sets`.
  const std::vector<engine::Sprite>& set = *sets[engine::Random::Range(0, 4)];
  const int index = static_cast<int>(languageModel_->CurrentLanguage.Value());
  // The language's integer value is the index, so a set of two pictures has none for value 2; the
  // old picture then stays and a warning is logged.
  if (index < 0 || index >= static_cast<int>(set.size())) {
    engine::Log::Warning("RandomLocalizedImage on " + GetGameObject()->GetName() + ": no picture for language " +
                         ToString(languageModel_->CurrentLanguage.Value()));
    return;
  }
  image->SetSprite(set[static_cast<size_t>(index)]);
  // Must follow SetSprite, since the size is taken from the picture now set.
  image->SetNativeSize();
}

}  // namespace Tolvane::Localization
