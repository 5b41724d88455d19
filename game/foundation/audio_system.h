#pragma once
// Sound effects and music.

#include <functional>

#include "engine/app/architecture.h"
#include "game/foundation/addressables_utility.h"

namespace Tolvane::Audio {

class AudioSystem : public engine::ISystem {
 public:
  // `isSoundOn` is asked at every play, so a change of the setting applies at once.
  AudioSystem(Fennix::Interface::IAssetLoader* loader, std::function<bool()> isSoundOn)
      : loader_(loader), isSoundOn_(std::move(isSoundOn)) {}
  void Init() override {}

 protected:
  Fennix::Interface::IAssetLoader* loader_;
  std::function<bool()> isSoundOn_;
};

}  // namespace Tolvane::Audio
