#pragma once
// Board themes and the goods pictures: loads the sprite lists, tells the board model how
// many kinds of goods exist, and serves the sprites by index.

#include "engine/app/architecture.h"
#include "engine/scene/sprite.h"
#include "game/foundation/config_assets.h"

namespace Tolvane::Models {
class ThemeModel;
}

namespace Tolvane::Systems {

class ThemeSystem : public engine::ISystem {
 public:
  static constexpr const char* CargoSpritesKey = "CargoSprites";
  static constexpr const char* WallSpritesKey = "WallSprites";
  static constexpr const char* FloorSpritesKey = "FloorSprites";

  // Loads the lists; the last goods picture is the special good, the others are the
  // ordinary kinds.
  void Init() override;

  // The list entry at the index; std::out_of_range outside the list.
  const engine::Sprite& GetCargoSprite(int typeId) const;
  const engine::Sprite& GetWallSprite(int id) const;
  const engine::Sprite& GetFloorSprite(int id) const;

 private:
  SO::SpriteList Load(const char* key);

  Fennix::Interface::IAssetLoader* mAssetUtility = nullptr;
  Models::ThemeModel* mThemeModel = nullptr;
  SO::SpriteList cargoList;
  SO::SpriteList wallList;
  SO::SpriteList floorList;
};

}  // namespace Tolvane::Systems
