#pragma once
// The flow of one level: starts (normal level, daily challenge, stored board), the board
// build with its padlocks, the three level clocks, combos and in-level stars, win, loss
// and time-up, restarts and the way back to the menu, and the fly-away after a win.

#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/base/datetime.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/tasks/task.h"
#include "engine/tween/tween.h"
#include "game/level/cargo_info.h"
#include "game/level/game_mode.h"
#include "game/level/game_save.h"
#include "game/level/game_state.h"

namespace engine {
class Transform;
}

namespace Tolvane::Models {
class BoardModel;
class LevelModel;
class StarModel;
class SpecialCargoModel;
class StartPowerModel;
}  // namespace Tolvane::Models

namespace Tolvane::Game {
class AbstractBoxCtrl;
class CargoCtrl;
class NormalBoxCtrl;
class SingleBoxCtrl;
}  // namespace Tolvane::Game

namespace Tolvane::UI::UIComponent::Game {
class ADLocker;
}

namespace Tolvane::Systems {

class BoardSystem;
class CamSystem;
class DragSystem;

class GameSystem : public engine::ISystem {
 public:
  using ADLocker = UI::UIComponent::Game::ADLocker;

  static constexpr int MaxCombo = 30;

  void Init() override;
  // The parent of the shelf views (the play area of the game scene).
  void Bind(engine::Transform* board);

  // Starting and leaving. An empty source is a first start; a restart names its panel.
  void ClearAllAndStartCurrentLevel(const std::string& source = {});
  void ClearAllAndStartDailyChallenge(const std::string& source = {});
  void StartCurrentLevel(const std::string& source = {});
  void StartDate(const engine::DateTime& date, const std::string& source = {});
  void StartSave(const Models::GameSave& save);
  // A normal restart needs two lives and costs one; the daily challenge restarts free.
  void TryRestartGame(const std::string& source);
  void RestartGame(const std::string& source);
  void OnBackToMenu();
  void Revive();

  // Board building (the shuffle runs these in its own order).
  void InitBoard();
  void TimersInit();
  void ClearBoard();
  void GenerateBoxes();
  void ShakeBoxes();
  void LockNormalBoxes();
  void LockNormalBoxes(const std::vector<int>& lockStates);
  std::vector<int> GetLockState() const;
  void SendOnBoardBuiltEvent();

  // Play.
  void CheckWinLoseLastFrame() { checkWinLoseLastFrame = true; }
  void CheckWinLose();
  void TryStartTimer();
  void OnCombo(engine::Vector3 position, bool startTimer);
  void ClearCombo() { currentCombo = 0; }
  void TryUnlockOneLock();
  void OnADLockerClick(ADLocker* locker);
  void PauseTimers();
  void ResumeTimers();
  engine::Task<void> GameWin();
  void GameLose();
  void GameTimesUp();
  void FlyBoxes();
  // Start boosts of a normal level.
  void HandleStartPowerUps();

  // A box changed in this frame; the scene runs CheckWinLose late in the frame.
  bool checkWinLoseLastFrame = false;
  // The level clock has been started in this level.
  bool TimeStarted = false;
  // Start boosts are playing; until they end the first move does not start the clock.
  bool StartPowerUpRunning = false;

  Models::GameState GameState() const { return gameState_; }
  Models::GameMode GameMode() const { return gameMode_; }
  int CurrentCombo() const { return currentCombo; }
  void SetCurrentCombo(int combo) { currentCombo = combo < MaxCombo ? combo : MaxCombo; }
  // The level's stars, doubled by the double-star boost.
  int StarCountOnWin() const;

  Game::AbstractBoxCtrl* GetBox(const Models::CargoInfo& info) const;
  Game::CargoCtrl* GetCargo(const Models::CargoInfo& info) const;
  Game::NormalBoxCtrl* GetNormalBoxCtrl(int i) const;
  Models::GameSave GetSave() const;

  const std::vector<engine::Handle<Game::NormalBoxCtrl>>& NormalBoxes() const { return mNormalBoxes; }
  const std::vector<engine::Handle<Game::SingleBoxCtrl>>& SingleBoxes() const { return mSingleBoxes; }
  // Padlocks by world y, lowest first.
  const std::vector<engine::Handle<ADLocker>>& Lockers() const { return lockers; }

  // The fly-away of one box: a hop, a short rise, then the fall to y = -10 while turning.
  static engine::Sequence FlyBox(Game::AbstractBoxCtrl* box, float dx, float dy, float rotation);

 private:
  Models::BoardModel* Board() const;
  BoardSystem* BoardSys() const;
  engine::DateTime ChallengeDate() const;
  int CurrentLevel() const;
  void LockBox(Game::NormalBoxCtrl* box, int lockCount);
  template <class E>
  void SendEndEvent();

  std::vector<engine::Handle<Game::NormalBoxCtrl>> mNormalBoxes;
  std::vector<engine::Handle<Game::SingleBoxCtrl>> mSingleBoxes;
  std::vector<engine::Handle<ADLocker>> lockers;
  engine::Handle<engine::Transform> mBoard;

  Models::LevelModel* levelModel = nullptr;
  Models::StartPowerModel* mStartPowerModel = nullptr;
  Models::StarModel* mStarModel = nullptr;
  Models::SpecialCargoModel* mSpecialCargoModel = nullptr;
  CamSystem* mCamSystem = nullptr;
  DragSystem* mDragSystem = nullptr;

  Models::GameState gameState_ = Models::GameState::Play;
  Models::GameMode gameMode_ = Models::GameMode::Normal;
  int currentCombo = 0;
};

}  // namespace Tolvane::Systems
