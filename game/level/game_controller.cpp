#include "game/level/game_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/world/world_raycaster.h"
#include "game/level/cam_system.h"
#include "game/level/game_system.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"
#include "game/level/public_pool.h"

namespace Tolvane::Controllers {

engine::IArchitecture& GameController::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

void GameController::Awake() {
  engine::Application::SetTargetFrameRate(TargetFrameRate);
  engine::Input::SetMultiTouchEnabled(false);
  // Presses the UI leaves free reach the goods; shelves stand in front of their goods,
  // so their layer is left out (drops find shelves by overlap).
  raycaster_ = engine::InstallWorldRaycaster(~(1 << Systems::CamSystem::BoxLayer));
  if (auto* pools = GetSystem<Systems::PublicPool>()) pools->SetBin(bin.Get());
  if (auto* game = GetSystem<Systems::GameSystem>()) game->Bind(mPlayArea.Get());
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent&) {
    boardShown_ = true;
    GetGameObject()->SetActive(true);
  });
  back2Main_ = RegisterEvent<Game::Back2MainEvent>([this](const Game::Back2MainEvent&) {
    GetGameObject()->SetActive(false);
  });
}

void GameController::Start() {
  // Hidden until the first board; a board built before this first frame stays up.
  if (!boardShown_) GetGameObject()->SetActive(false);
}

void GameController::LateUpdate() {
  auto* game = GetSystem<Systems::GameSystem>();
  if (!game) return;
  if (game->checkWinLoseLastFrame) game->CheckWinLose();
  game->checkWinLoseLastFrame = false;
}

void GameController::OnDestroy() {
  boardBuilt_.UnRegister();
  back2Main_.UnRegister();
  raycaster_.Reset();
}

}  // namespace Tolvane::Controllers
