#include "game/foundation/addressables_utility.h"

#include "engine/tasks/awaits.h"

namespace Tolvane::Utility {

engine::Task<void> AddressablesUtility::Init() {
  if (!engine::AssetCatalogue::IsInitialised()) engine::AssetCatalogue::Init(engine::AssetCatalogue::DefaultRoot());
  co_await engine::NextFrame();
}

void AddressablesUtility::InitTextSettings() {
  // The desktop text renderer takes its fonts from the system; the settings asset only
  // names the defaults, so a missing one changes nothing.
  if (engine::AssetCatalogue::LoadJson("TextSettings")) engine::Log::Debug("Text settings loaded");
}

std::shared_ptr<engine::SceneLoadOperation> AddressablesUtility::LoadScene(const std::string& sceneName) {
  return engine::SceneManager::LoadSceneAsync(sceneName, 100);
}

}  // namespace Tolvane::Utility
