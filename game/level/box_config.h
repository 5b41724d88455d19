#pragma once
// One record of a shelf-layout file.

#include <variant>

#include <nlohmann/json_fwd.hpp>

#include "game/level/box_data.h"

namespace Tolvane::Models {

struct BoxConfig {
  BoxType id = BoxType::Normal;
  MoveType moveType = MoveType::None;
  float x = 0.0f;
  float y = 0.0f;

  // A single box for id 1, a shelf otherwise; both start without goods.
  std::variant<NormalBoxData, SingleBoxData> ParseToBoxData() const;

  bool operator==(const BoxConfig&) const = default;
};

void to_json(nlohmann::json& j, const BoxConfig& config);
void from_json(const nlohmann::json& j, BoxConfig& config);

}  // namespace Tolvane::Models
