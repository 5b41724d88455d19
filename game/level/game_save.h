#pragma once
// A stored board: the prepared first board ships as one of these.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/datetime.h"
#include "game/level/box_data.h"
#include "game/level/game_mode.h"

namespace Tolvane::Models {

struct GameSave {
  GameMode gameMode = GameMode::Normal;
  int level = 0;
  engine::DateTime date;
  std::vector<NormalBoxData> normalBoxDatas;
  std::vector<SingleBoxData> singleBoxDatas;

  bool operator==(const GameSave&) const = default;
};

void to_json(nlohmann::json& j, const GameSave& save);
void from_json(const nlohmann::json& j, GameSave& save);

}  // namespace Tolvane::Models
