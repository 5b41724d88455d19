#pragma once
// Loads a text asset by key and reads it as JSON into T.

#include <optional>
#include <string>

#include "game/foundation/addressables_utility.h"

namespace Tolvane::Utility {

class JsonConfigUtility : public engine::IUtility {
 public:
  // Nothing (after the warning "Load config failed: " with the key) when the asset is
  // missing. Text that is not JSON, or JSON that is not a T, throws engine::JsonError.
  template <class T>
  std::optional<T> Load(AddressablesUtility& loader, const std::string& path) {
    auto asset = loader.Load<Fennix::Interface::TextAsset>(path);
    if (!asset) {
      engine::Log::Warning("Load config failed: " + path);
      return std::nullopt;
    }
    auto json = engine::TryParseJson(asset->text);
    if (!json) throw engine::JsonError(path, "not valid JSON");
    try {
      return json->template get<T>();
    } catch (const engine::JsonError&) {
      throw;
    } catch (const std::exception& e) {
      throw engine::JsonError(path, e.what());
    }
  }
};

}  // namespace Tolvane::Utility
