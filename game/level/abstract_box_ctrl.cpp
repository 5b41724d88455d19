/*
 * Looks up the systems a box works with when it wakes, then hands the box to the move system on
 * every update.
 */
#include "game/level/abstract_box_ctrl.h"

#include "game/level/box_basic_move_system.h"
#include "game/level/game_system.h"
#include "game/level/internal/level_services.h"

namespace Tolvane::Game {

engine::IArchitecture& AbstractBoxCtrl::GetArchitecture() const { return LevelServices::ViewArchitecture(); }

void AbstractBoxCtrl::Awake() {
  mBoardSystem = LevelServices::BoardSystemOf(GetArchitecture());
  mBoxBasicMoveSystem = GetSystem<Systems::BoxBasicMoveSystem>();
  mGameSystem = GetSystem<Systems::GameSystem>();
}

void AbstractBoxCtrl::Update() {
  // A flying box, or one without a move system, is left where it is.
  if (Flying || !mBoxBasicMoveSystem) return;
  mBoxBasicMoveSystem->OnMove(this);
}

}  // namespace Tolvane::Game
