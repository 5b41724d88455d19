/*
 * Reads and writes layout records as JSON and turns each into an empty board box of the matching
 * kind.
 */
#include "game/level/box_config.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Tolvane::Models {

// Any id other than Single yields a shelf. Only position and movement are carried over.
std::variant<NormalBoxData, SingleBoxData> BoxConfig::ParseToBoxData() const {
  auto fill = [this](BoxData& box) {
    box.initX = x;
    box.initY = y;
    box.moveType = moveType;
  };
  if (id == BoxType::Single) {
    SingleBoxData single;
    fill(single);
    return single;
  }
  NormalBoxData normal;
  fill(normal);
  return normal;
}

void to_json(nlohmann::json& j, const BoxConfig& config) {
  j = nlohmann::json{{"id", static_cast<int>(config.id)},
                     {"moveType", static_cast<int>(config.moveType)},
                     {"x", config.x},
                     {"y", config.y}};
}

// A missing key takes its default, so {"id": 1, "x": -1.5} is a still single box at (-1.5, 0). A
// key holding the wrong type makes value() throw.
void from_json(const nlohmann::json& j, BoxConfig& config) {
  if (!j.is_object()) throw std::invalid_argument("box config must be an object");
  config.id = static_cast<BoxType>(j.value("id", 0));
  config.moveType = static_cast<MoveType>(j.value("moveType", 0));
  config.x = j.value("x", 0.0f);
  config.y = j.value("y", 0.0f);
}

}  // namespace Tolvane::Models
