#pragma once
// Shows one of four praise pictures, drawn at random, in the current language's version,
// at its native size. A new draw each time the component is enabled and at every
// language change.

#include <vector>

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/sprite.h"

namespace engine {
class Image;
}

namespace Tolvane::Localization {

class LanguageModel;

class RandomLocalizedImage : public engine::Component, public engine::IController {
 public:
  // Each indexed by language.
  std::vector<engine::Sprite> wellDone;
  std::vector<engine::Sprite> excellent;
  std::vector<engine::Sprite> goodJob;
  std::vector<engine::Sprite> wonderful;

  // The game's container.
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void UpdateImage();

  engine::Handle<engine::Image> image_;
  LanguageModel* languageModel_ = nullptr;
  engine::Subscription languageChanged_;
};

}  // namespace Tolvane::Localization
