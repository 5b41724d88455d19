#pragma once
// Special goods on the board and in their chest: a tap collects one.

#include <functional>

#include "engine/app/architecture.h"
#include "engine/app/handler_list.h"
#include "engine/app/subscription.h"

namespace Tolvane::Game {
class CargoCtrl;
}

namespace Tolvane::Systems {

class SpecialCargoSystem : public engine::ISystem {
 public:
  void Init() override {}

  // A tap on a special good that may be touched: it leaves its shelf and vanishes, and
  // the collectors hear of it.
  void OnDownCargo(Game::CargoCtrl* cargo);

  // The collector and the special-goods tutorial listen while they live.
  [[nodiscard]] engine::Subscription SubscribeOnCollect(std::function<void(Game::CargoCtrl* const&)> handler) {
    return OnCollectSpecialCargo.Add(std::move(handler));
  }

 private:
  engine::detail::HandlerList<Game::CargoCtrl*> OnCollectSpecialCargo;
};

}  // namespace Tolvane::Systems
