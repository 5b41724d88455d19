#pragma once
// A reward: a type and an amount (minutes for infinite stamina).

#include "engine/base/json.h"

namespace Tolvane::Reward {

enum class RewardType {
  random = 0,
  coin = 1,
  hammer = 2,
  magic_bar = 3,
  shuffle = 4,
  freeze = 5,
  start_cart = 6,
  start_more_time = 7,
  start_double_star = 8,
  infinite_stamina = 9,
};

struct Reward {
  RewardType type = RewardType::coin;
  int amount = 0;
};
ENGINE_JSON_RECORD(Reward, type, amount)

}  // namespace Tolvane::Reward
