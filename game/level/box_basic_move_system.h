#pragma once
// Sliding shelves: boxes whose layout says so move steadily along one world axis and
// come back in at the opposite edge of the play area.

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "game/level/box_data.h"

namespace Tolvane::Game {
class AbstractBoxCtrl;
}

namespace Tolvane::Systems {

class BoxBasicMoveSystem : public engine::ISystem {
 public:
  // World units per second.
  static constexpr float MoveSpeed = 0.38f;
  // The play area a sliding box wraps around in.
  static constexpr engine::Vector2 min{-4.9375f, -8.1900005f};
  static constexpr engine::Vector2 max{4.9375f, 8.1900005f};

  void Init() override {}

  // Slides the box by one frame of game time. The box views call it every frame while
  // they are not flying off after a win.
  void OnMove(Game::AbstractBoxCtrl* box);

  // Where a box at `position` moving `moveType` is `dt` seconds later.
  static engine::Vector3 Step(engine::Vector3 position, Models::MoveType moveType, float dt);
};

}  // namespace Tolvane::Systems
