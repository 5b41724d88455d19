/*
 * Loads three sprite lists by key, derives the goods counts from one of them for the board model,
 * and hands out single sprites by index. Init must run before the getters, because until then the
 * lists are empty and each lookup throws. A failed load also gives an empty list, so a missing
 * asset shows up as a logged warning first and as std::out_of_range on a later lookup.
 */
#include "game/home/theme_system.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "game/foundation/addressables_utility.h"
#include "game/level/board_model.h"
#include "game/models/theme_model.h"

namespace Tolvane::Systems {

namespace {
// The key serves only the error text. With 5 sprites, indices 0 to 4 pass, while -1 and 5 throw.
const engine::Sprite& At(const SO::SpriteList& list, int index, const char* key) {
  if (index < 0 || index >= static_cast<int>(list.sprites.size()))
    throw std::out_of_range(std::string(key) + " has no entry " + std::to_string(index));
  return list.sprites[static_cast<size_t>(index)];
}
}  // namespace

SO::SpriteList ThemeSystem::Load(const char* key) {
  std::optional<SO::SpriteList> list;
  // Without the utility the optional stays empty and takes the same path as a failed load.
  if (mAssetUtility) list = mAssetUtility->Load<SO::SpriteList>(key);
  if (!list) {
    engine::Log::Warning(std::string("Load config failed: ") + key);
    return {};
  }
  return std::move(*list);
}

void ThemeSystem::Init() {
  mThemeModel = GetModel<Models::ThemeModel>();
  mAssetUtility = GetUtility<Utility::AddressablesUtility>();
  cargoList = Load(CargoSpritesKey);
  wallList = Load(WallSpritesKey);
  floorList = Load(FloorSpritesKey);

  auto* boardModel = GetModel<Models::BoardModel>();
  // Counts come from the cargo list alone; empty wall or floor lists do not stop Init.
  const int entries = static_cast<int>(cargoList.sprites.size());
  // Without pictures the special good would be -1, the mark of an empty cell; the board
  // model keeps its counts then.
  if (entries == 0) {
    engine::Log::Error(std::string(CargoSpritesKey) + " holds no goods; the kinds of goods stay unset");
    return;
  }
  if (boardModel) {
    // With 12 pictures both values become 11: ordinary goods use ids 0 to 10 and the special good
    // is id 11, the last entry.
    boardModel->NormalTypeCount = entries - 1;
    boardModel->SpecialTypeId = entries - 1;
  }
}

const engine::Sprite& ThemeSystem::GetCargoSprite(int typeId) const { return At(cargoList, typeId, CargoSpritesKey); }
const engine::Sprite& ThemeSystem::GetWallSprite(int id) const { return At(wallList, id, WallSpritesKey); }
const engine::Sprite& ThemeSystem::GetFloorSprite(int id) const { return At(floorList, id, FloorSpritesKey); }

}  // namespace Tolvane::Systems
