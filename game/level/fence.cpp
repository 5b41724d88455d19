/*
 * Asks the board system after each build whether the fence is needed and switches its object on or
 * off; without a board system it is hidden.
 */
#include "game/level/fence.h"

#include "engine/scene/game_object.h"
#include "game/level/board_system.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"

namespace Tolvane::Controllers {

engine::IArchitecture& Fence::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

void Fence::Awake() {
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent& e) { OnBoardBuilt(e); });
}

// Ended here and not on hiding, so a hidden fence can be shown again.
void Fence::OnDestroy() { boardBuilt_.UnRegister(); }

void Fence::OnBoardBuilt(const Game::OnBoardBuiltEvent&) {
  auto* board = Game::LevelServices::BoardSystemOf(GetArchitecture());
  GetGameObject()->SetActive(board && board->NeedFence());
}

}  // namespace Tolvane::Controllers
