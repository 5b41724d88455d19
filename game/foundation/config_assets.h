#pragma once
// The game's own config assets: the price list and sprite lists (a JSON list of image keys).

#include <vector>

#include "game/foundation/addressables_utility.h"
#include "game/foundation/dic_resource.h"
#include "game/foundation/reward.h"

namespace Tolvane::SO {

class PropPrice : public Fennix::DicResource::DicResource<Tolvane::Reward::RewardType, int> {};

struct SpriteList {
  std::vector<engine::Sprite> sprites;
};

}  // namespace Tolvane::SO

namespace Fennix::Interface {

template <>
struct AssetReader<Tolvane::SO::PropPrice> {
  static std::optional<Tolvane::SO::PropPrice> Read(const std::string& key);
};

// Each entry is an image key; an entry that is not an image fails the list.
template <>
struct AssetReader<Tolvane::SO::SpriteList> {
  static std::optional<Tolvane::SO::SpriteList> Read(const std::string& key);
};

}  // namespace Fennix::Interface
