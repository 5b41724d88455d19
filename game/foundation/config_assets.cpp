/*
 * Builds price lists and sprite lists from catalogue JSON by asset key. An asset that is missing
 * or has the wrong shape gives nothing, so callers get a complete list or none.
 */
#include "game/foundation/config_assets.h"

namespace Fennix::Interface {

std::optional<Tolvane::SO::PropPrice> AssetReader<Tolvane::SO::PropPrice>::Read(const std::string& key) {
  auto json = engine::AssetCatalogue::LoadJson(key);
  if (!json) return std::nullopt;
  try {
    Tolvane::SO::PropPrice price;
    // The cast picks the base's reader, which fills dict in place. Repeated keys pass here; only
    // ToDictionary rejects them.
    from_json(*json, static_cast<Fennix::DicResource::DicResource<Tolvane::Reward::RewardType, int>&>(price));
    return price;
  } catch (const std::exception& e) {
    engine::Log::Error("Asset " + key + " is not a price list: " + e.what());
    return std::nullopt;
  }
}

std::optional<Tolvane::SO::SpriteList> AssetReader<Tolvane::SO::SpriteList>::Read(const std::string& key) {
  auto json = engine::AssetCatalogue::LoadJson(key);
  if (!json) return std::nullopt;
  if (!json->is_array()) {
    engine::Log::Error("Asset " + key + " is not a list of image keys");
    return std::nullopt;
  }
  Tolvane::SO::SpriteList list;
  for (const auto& entry : *json) {
    // A number or object joins a missing image in the failure path; a bad third entry discards the
    // two sprites already read.
    auto sprite = entry.is_string() ? engine::SpriteFromImage(entry.get<std::string>()) : std::nullopt;
    if (!sprite) {
      engine::Log::Error("Sprite list " + key + " names a missing image: " + entry.dump());
      return std::nullopt;
    }
    list.sprites.push_back(*sprite);
  }
  return list;
}

}  // namespace Fennix::Interface
