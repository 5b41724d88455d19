/*
 * Converts a stored board to JSON and back, using the same five keys in both directions.
 */
#include "game/level/game_save.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/json.h"

namespace Tolvane::Models {

void to_json(nlohmann::json& j, const GameSave& save) {
  nlohmann::json date;
  engine::to_json(date, save.date);
  // The mode is written as its number: 0 for Normal, 1 for DailyChallenge.
  j = nlohmann::json{{"gameMode", static_cast<int>(save.gameMode)},
                     {"level", save.level},
                     {"date", date},
                     {"normalBoxDatas", save.normalBoxDatas},
                     {"singleBoxDatas", save.singleBoxDatas}};
}

// Absent or null members keep their defaults; a member of the wrong shape throws.
void from_json(const nlohmann::json& j, GameSave& save) {
  // Throwing here leaves `save` untouched; a throw from a later member leaves it partly filled.
  if (!j.is_object()) throw std::invalid_argument("a stored board must be an object");
  // Wipes what the caller's object held, so a list absent from the JSON ends up empty instead of
  // keeping old boxes.
  save = GameSave();
  save.gameMode = static_cast<GameMode>(j.value("gameMode", 0));
  save.level = j.value("level", 0);
  if (auto it = j.find("date"); it != j.end() && !it->is_null()) engine::from_json(*it, save.date);
  if (auto it = j.find("normalBoxDatas"); it != j.end() && !it->is_null())
    save.normalBoxDatas = it->get<std::vector<NormalBoxData>>();
  if (auto it = j.find("singleBoxDatas"); it != j.end() && !it->is_null())
    save.singleBoxDatas = it->get<std::vector<SingleBoxData>>();
}

}  // namespace Tolvane::Models
