/*
 * Runs a level from its start to its end. Each start method sets the mode, has the board system
 * load the records and then calls InitBoard, which resets counters and timers, replaces the pooled
 * box views and opens play. OnCombo scores during play, and CheckWinLose or GameTimesUp ends it.
 * Endings happen only while gameState_ is Play and move it on, so a level ends once unless Revive
 * reopens it. The two box lists run parallel to the board's records: the same index means the same
 * box in both.
 */
#include "game/level/game_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/vibration_system.h"
#include "game/home/daily_challenge_model.h"
#include "game/home/stamina_system.h"
#include "game/level/ad_locker.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"
#include "game/level/cam_system.h"
#include "game/level/drag_system.h"
#include "game/level/fly_object_system.h"
#include "game/level/game_model_helper.h"
#include "game/level/internal/board_pools.h"
#include "game/level/internal/level_calls.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"
#include "game/level/level_timers.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_ctrl.h"
#include "game/models/level_model.h"
#include "game/models/special_cargo_model.h"
#include "game/models/star_model.h"
#include "game/models/start_power_model.h"

namespace Tolvane::Systems {

using Fennix::Timer::TimerState;
using Game::AbstractBoxCtrl;
using Game::CargoCtrl;
using Game::NormalBoxCtrl;
using Game::SingleBoxCtrl;
using Game::TimerHelper;

namespace {
// Shared by the combined fly-away and each box's own flight, so ClearBoard can stop them all with
// one Kill.
constexpr const char* BoxFlyId = "boxFly";
}  // namespace

void GameSystem::Init() {
  // These pointers are looked up once and may be null; later uses test them first, so a missing
  // model or system costs its own feature and not the level.
  levelModel = GetModel<Models::LevelModel>();
  mStartPowerModel = GetModel<Models::StartPowerModel>();
  mStarModel = GetModel<Models::StarModel>();
  mSpecialCargoModel = GetModel<Models::SpecialCargoModel>();
  mCamSystem = GetSystem<CamSystem>();
  mDragSystem = GetSystem<DragSystem>();
  // The board asks the flow which mode the level on it plays in.
  if (BoardSystem* board = BoardSys()) board->GetHooks().getGameMode = [this] { return gameMode_; };
}

// GameController hands over the play area here in its Awake; GenerateBoxes parents the box views
// to it.
void GameSystem::Bind(engine::Transform* board) { mBoard = board; }

Models::BoardModel* GameSystem::Board() const { return Game::LevelServices::BoardModelOf(GetArchitecture()); }
BoardSystem* GameSystem::BoardSys() const { return Game::LevelServices::BoardSystemOf(GetArchitecture()); }

// Counts as level 1 when there is no level model.
int GameSystem::CurrentLevel() const { return levelModel ? levelModel->CurrentLevel.Value() : 1; }

engine::DateTime GameSystem::ChallengeDate() const {
  auto* daily = GetModel<DailyChallenge::DailyChallengeModel>();
  return daily ? daily->CurrentDate.Value() : engine::DateTime();
}

// --- Starting and leaving --------------------------------------------------------------

void GameSystem::ClearAllAndStartCurrentLevel(const std::string& source) {
  // `source` is captured by value, so the work does not depend on the caller's string if it runs
  // later.
  Game::LevelCalls::RunUnderCloud([this, source] {
    Game::LevelCalls::ShowGameScreen();
    StartCurrentLevel(source);
  });
}

void GameSystem::ClearAllAndStartDailyChallenge(const std::string& source) {
  Game::LevelCalls::RunUnderCloud([this, source] {
    Game::LevelCalls::ShowGameScreen();
    // The date is read when the work runs, not when it was requested.
    StartDate(ChallengeDate(), source);
  });
}

void GameSystem::StartCurrentLevel(const std::string& source) {
  const engine::IArchitecture& arch = GetArchitecture();
  const int level = CurrentLevel();
  // Set before the load, while the drop-mode data is parsed after it and before InitBoard builds
  // the views.
  Game::LevelCalls::SetDropModeFor(arch, level);
  gameMode_ = Models::GameMode::Normal;
  BoardSystem* board = BoardSys();
  // A failed load returns before InitBoard, so the box views stay as they are and no start event
  // goes out.
  if (!board || !board->LoadNormalLevel(level, BoardSystem::DefaultLoopFrom)) {
    engine::Log::Error("Level " + std::to_string(level) + " could not be loaded");
    return;
  }
  Game::LevelCalls::ParseDropBoxLevel(arch);
  InitBoard();
  HandleStartPowerUps();
  SendEvent(Game::OnGameStartEvent{level, engine::DateTime(), Models::GameMode::Normal});
  Game::LevelCalls::LevelStarted(arch, source);
}

void GameSystem::StartDate(const engine::DateTime& date, const std::string& source) {
  const engine::IArchitecture& arch = GetArchitecture();
  Game::LevelCalls::TurnDropModeOff(arch);
  gameMode_ = Models::GameMode::DailyChallenge;
  BoardSystem* board = BoardSys();
  if (!board || !board->LoadDailyChallengeLevel(date)) {
    engine::Log::Error("The daily challenge of " + date.ToIsoString() + " could not be loaded");
    return;
  }
  InitBoard();
  // A daily challenge is known by its date, so the level is sent as 0; a normal start does the
  // reverse and sends an empty date.
  SendEvent(Game::OnGameStartEvent{0, date, Models::GameMode::DailyChallenge});
  Game::LevelCalls::DailyChallengeStarted(arch, source);
}

void GameSystem::StartSave(const Models::GameSave& save) {
  Game::LevelCalls::TurnDropModeOff(GetArchitecture());
  // The mode, and the level and date in the start event, come from the save and not from the
  // models.
  gameMode_ = save.gameMode;
  BoardSystem* board = BoardSys();
  if (!board || !board->LoadSave(save)) {
    engine::Log::Error("The stored board could not be loaded");
    return;
  }
  InitBoard();
  SendEvent(Game::OnGameStartEvent{save.level, save.date, gameMode_});
}

void GameSystem::TryRestartGame(const std::string& source) {
  // Restarting a daily challenge costs nothing; a normal level costs one stamina and the win
  // streak.
  if (gameMode_ == Models::GameMode::DailyChallenge) {
    Game::LevelCalls::CloseTopPanel();
    RestartGame(source);
    return;
  }
  auto* stamina = GetSystem<StaminaSystem>();
  // A refusal, which a missing stamina system also brings, leaves the panel open and the streak
  // unchanged.
  if (!stamina || !stamina->CanRestartGame()) {
    Game::LevelCalls::ShowToast(GetArchitecture(), "not_enough_stamina");
    return;
  }
  Game::LevelCalls::CloseTopPanel();
  stamina->TryUseStamina(1);
  if (levelModel) levelModel->WinStreak.SetValue(0);
  RestartGame(source);
}

void GameSystem::RestartGame(const std::string& source) {
  Game::LevelCalls::ShowInterstitial(GetArchitecture(), source);
  if (mStartPowerModel) mStartPowerModel->PowerUpsOff();
  // gameMode_ still holds the mode of the board being left; the start that follows sets it anew.
  if (gameMode_ == Models::GameMode::DailyChallenge) {
    ClearAllAndStartDailyChallenge(source);
  } else {
    ClearAllAndStartCurrentLevel(source);
  }
}

void GameSystem::OnBackToMenu() {
  // The views go back to their pools before the event, on which GameController hides the scene
  // root.
  ClearBoard();
  SendEvent<Game::Back2MainEvent>();
}

// Reopens play and nothing else: the boxes and timers stay as the loss left them.
void GameSystem::Revive() { gameState_ = Models::GameState::Play; }

// --- Board building --------------------------------------------------------------------

void GameSystem::InitBoard() {
  engine::Input::SetMultiTouchEnabled(false);
  if (mSpecialCargoModel) mSpecialCargoModel->ClearInGameSpecialCargo();
  if (mStarModel) mStarModel->ClearInGameStar();
  // The order from here on matters. The records must be loaded already, since the time limit, box
  // counts and lock count come from them. Old views go back before new ones are taken, and locks
  // can only be dealt to shelves that exist.
  TimersInit();
  ClearBoard();
  GenerateBoxes();
  LockNormalBoxes();
  // A finished level left this at Win or Lose, in which CheckWinLose returns at once.
  gameState_ = Models::GameState::Play;
  SendOnBoardBuiltEvent();
}

void GameSystem::TimersInit() {
  // Lets TryStartTimer start the level clock once for this board; nothing in this method starts a
  // timer.
  TimeStarted = false;
  auto levelTimer = TimerHelper::GetLevelTimer();
  if (Models::BoardModel* board = Board()) levelTimer->SetTimeLimit(static_cast<float>(board->TimeLimit()));
  levelTimer->Init(0);
  TimerHelper::GetFreezeTimer()->Init(0);
  TimerHelper::GetComboTimer()->Init(0);
}

void GameSystem::ClearBoard() {
  // Comes first, because a flight still running would go on moving views that are already back in
  // the pool.
  engine::Tweens::Kill(BoxFlyId);
  // A good still in the hand has no box to go back to once the board goes.
  if (mDragSystem) mDragSystem->DropCarriedCargo();
  const engine::IArchitecture& arch = GetArchitecture();
  for (auto& box : mNormalBoxes)
    if (NormalBoxCtrl* b = box.Get()) Game::BoardPools::ReturnNormalBox(arch, b);
  for (auto& box : mSingleBoxes)
    if (SingleBoxCtrl* b = box.Get()) Game::BoardPools::ReturnSingleBox(arch, b);
  // GenerateBoxes appends, so lists that were not emptied would shift every index away from its
  // record.
  mNormalBoxes.clear();
  mSingleBoxes.clear();
  lockers.clear();
}

void GameSystem::GenerateBoxes() {
  Models::BoardModel* board = Board();
  if (!board) return;
  const engine::IArchitecture& arch = GetArchitecture();
  engine::Transform* parent = mBoard.Get();
  // A view the pool could not make keeps its place in the list, so view i still shows record i.
  for (int id = 0; id < board->NormalBoxCount(); ++id) {
    NormalBoxCtrl* box = Game::BoardPools::TakeNormalBox(arch);
    mNormalBoxes.emplace_back(box);
    if (box) {
      // The list index becomes the view's id, which LockNormalBoxes later uses to find the shelf's
      // record and GetBox to find the view.
      box->Init(id, parent);
    } else {
      engine::Log::Error("No shelf view for shelf " + std::to_string(id));
    }
  }
  for (int id = 0; id < board->SingleBoxCount(); ++id) {
    SingleBoxCtrl* box = Game::BoardPools::TakeSingleBox(arch);
    mSingleBoxes.emplace_back(box);
    if (box) {
      box->Init(id, parent);
    } else {
      engine::Log::Error("No single box view for box " + std::to_string(id));
    }
  }
}

void GameSystem::ShakeBoxes() {
  for (auto& box : mNormalBoxes)
    if (NormalBoxCtrl* b = box.Get()) b->ShakeCargos();
  for (auto& box : mSingleBoxes)
    if (SingleBoxCtrl* b = box.Get()) b->ShakeCargos();
}

void GameSystem::LockNormalBoxes() {
  Models::BoardModel* board = Board();
  // Each lock starts with a count of 4, so a lock count of 2 gives {4, 4}; a negative count, like
  // a missing board, gives no locks.
  LockNormalBoxes(std::vector<int>(board ? std::max(0, board->LockCount()) : 0, 4));
}

// Deals the given lock counts to randomly drawn shelves. With three counts and two eligible
// shelves, two are locked and the third count is dropped.
void GameSystem::LockNormalBoxes(const std::vector<int>& lockStates) {
  lockers.clear();
  BoardSystem* board = BoardSys();
  if (!board) return;
  std::vector<NormalBoxCtrl*> candidates;
  for (auto& handle : mNormalBoxes) {
    NormalBoxCtrl* box = handle.Get();
    // A shelf qualifies when all three slots of its front layer are filled.
    if (box && Models::GameModelHelper::NormalLayerIsFull(board->GetNormalBoxData(box->id).GetLayer(0)))
      candidates.push_back(box);
  }
  for (int lockCount : lockStates) {
    if (candidates.empty()) break;
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    NormalBoxCtrl* box = candidates[pick];
    // Taken out of the draw so that no shelf gets two padlocks.
    candidates.erase(candidates.begin() + pick);
    LockBox(box, lockCount);
  }
}

void GameSystem::LockBox(NormalBoxCtrl* box, int lockCount) {
  ADLocker* locker = Game::BoardPools::TakeLocker(GetArchitecture());
  if (!locker) {
    engine::Log::Error("No padlock for shelf " + std::to_string(box->id));
    return;
  }
  lockers.emplace_back(locker);
  box->BindLocker(locker, lockCount);
  // Keeps the lowest padlock first, because TryUnlockOneLock works from the front of the list.
  // Padlocks at equal height keep the order they were added in, and one that no longer exists
  // sorts as height 0.
  std::stable_sort(lockers.begin(), lockers.end(), [](const auto& a, const auto& b) {
    const float ya = a ? a->GetTransform()->Position().y : 0.0f;
    const float yb = b ? b->GetTransform()->Position().y : 0.0f;
    return ya < yb;
  });
}

// Lists the counts in padlock order without saying which shelf each belongs to, so passing them to
// LockNormalBoxes draws the shelves afresh.
std::vector<int> GameSystem::GetLockState() const {
  std::vector<int> states;
  for (const auto& handle : lockers)
    if (ADLocker* locker = handle.Get()) states.push_back(locker->LockCount());
  return states;
}

// Must follow GenerateBoxes, as it sends the lists as they stand; GameCamCtrl refits the view on
// this event and GameController shows the root.
void GameSystem::SendOnBoardBuiltEvent() { SendEvent(Game::OnBoardBuiltEvent{mNormalBoxes, mSingleBoxes}); }

// --- Play ------------------------------------------------------------------------------

void GameSystem::CheckWinLose() {
  // GameController calls this in LateUpdate when checkWinLoseLastFrame is set. After an ending it
  // does nothing, so the same win is not reported twice.
  if (gameState_ != Models::GameState::Play) return;
  BoardSystem* board = BoardSys();
  if (!board) return;
  // The win is tested first, so a cleared board can never count as a loss.
  if (board->GetTotalCargoCount() <= 0) {
    // Nobody waits for the win panels here; GameWin moves the state to Win before its first
    // co_await.
    GameWin().Forget();
  } else if (board->GetEmptyAndSpecialCount() == 0) {
    GameLose();
  }
}

void GameSystem::TryStartTimer() {
  auto freeze = TimerHelper::GetFreezeTimer();
  // While a start power-up or the freeze timer runs, TimeStarted stays false, so a later call can
  // still start the clock.
  if (StartPowerUpRunning || TimeStarted || freeze->State() == TimerState::Running) return;
  TimeStarted = true;
  TimerHelper::GetLevelTimer()->Start(false);
  auto combo = TimerHelper::GetComboTimer();
  // Picks up a combo timer that OnCombo had started and paused before the clock was running.
  if (combo->State() == TimerState::Paused) combo->Resume();
}

void GameSystem::OnCombo(engine::Vector3 position, bool startTimer) {
  const engine::IArchitecture& arch = GetArchitecture();
  SetCurrentCombo(currentCombo + 1);
  const int c = currentCombo;
  Game::LevelCalls::ShowPraise(arch, c, position);

  auto combo = TimerHelper::GetComboTimer();
  // The time to keep a combo alive shrinks by 2 with each step: 28 for combo 1, 26 for combo 2,
  // down to 4 at combo 13 and beyond.
  combo->SetTimeLimit(static_cast<float>(std::clamp(28 - (2 * c - 2), 4, 28)));
  combo->Start(true);
  // Started and then paused at once, so the new limit is in place but does not run down until the
  // timer is resumed.
  if (!startTimer || TimerHelper::GetFreezeTimer()->State() == TimerState::Running) combo->Pause();

  // One more star for every three combos: combos 1 to 3 give 1, 4 to 6 give 2, 7 gives 3.
  const int stars = (c + 2) / 3;
  const int total = mStarModel ? mStarModel->AddInGameStar(stars) : stars;
  // Limits the sound, the flying icons and the vibration, not the score: combo 22 earns 8 stars
  // but shows 7.
  const int n = std::clamp(stars, 1, 7);
  Game::LevelCalls::PlayComboSound(arch, n);

  if (auto* fly = GetSystem<FlyObjectSystem>()) {
    const engine::Vector3 from = mCamSystem ? mCamSystem->Game2UI(position) : position;
    // Starts out as the combo's own place with no parent. Where FindStarBarTarget changes nothing,
    // the stars stay around there, on the fly layer.
    Game::LevelCalls::StarBarTarget target{from, nullptr};
    Game::LevelCalls::FindStarBarTarget(target);
    // The callback runs when the flight ends, so it holds the architecture's address and a copy of
    // `total`. It reports the total as of this combo, even if later combos have raised it since.
    const engine::IArchitecture* container = &arch;
    fly->FlyStarsQuickly(n, from, target.position, target.parent, false,
                         [container, total] { container->SendEvent(Game::ComboUIChangeEvent{total}); });
  }
  if (auto* vibration = GetSystem<VibrationSystem>()) vibration->VibrateTimes(50, n, 0.15f, 0.6f);
  TryUnlockOneLock();
}

void GameSystem::TryUnlockOneLock() {
  // Drops padlocks from the front that are gone or already open, then takes one step off the first
  // locked one. A single padlock thus gets every combo until it opens, and then the next one up
  // has its turn.
  while (!lockers.empty()) {
    ADLocker* locker = lockers.front().Get();
    if (locker && locker->Locked()) {
      locker->UnlockOnce();
      return;
    }
    lockers.erase(lockers.begin());
  }
}

void GameSystem::OnADLockerClick(ADLocker* locker) {
  // An opened padlock stays in the list until TryUnlockOneLock reaches it.
  if (locker) locker->UnlockAll();
}

void GameSystem::PauseTimers() {
  TimerHelper::GetLevelTimer()->Pause();
  TimerHelper::GetFreezeTimer()->Pause();
  TimerHelper::GetComboTimer()->Pause();
}

void GameSystem::ResumeTimers() {
  auto freeze = TimerHelper::GetFreezeTimer();
  freeze->Resume();
  // While a freeze still has time left, the level and combo timers stay paused; they resume here
  // only when no freeze is running.
  if (freeze->TimeLeft() <= 0 || freeze->State() != TimerState::Running) {
    TimerHelper::GetLevelTimer()->Resume();
    TimerHelper::GetComboTimer()->Resume();
  }
}

// E is the win, loss or times-up event, all built from the same three values. Level and date are
// both filled in whatever the mode, so a receiver has to look at the mode to know which one
// applies.
template <class E>
void GameSystem::SendEndEvent() {
  SendEvent(E{CurrentLevel(), ChallengeDate(), gameMode_});
}

engine::Task<void> GameSystem::GameWin() {
  PauseTimers();
  // Set before the event and the first wait, so a check in a later frame cannot win the level
  // again.
  gameState_ = Models::GameState::Win;
  SendEndEvent<Game::OnGameWinEvent>();
  if (gameMode_ == Models::GameMode::Normal) {
    const int level = CurrentLevel();
    if (levelModel) levelModel->WinStreak.SetValue(levelModel->WinStreak.Value() + 1);
    Game::LevelCalls::SendWinAttribution(level);
    // The boxes stay in place until this has finished, then fly off as the win panel is called up.
    co_await Game::LevelCalls::TryShowReview(level);
    FlyBoxes();
    co_await Game::LevelCalls::ShowWinPanel(false);
  } else {
    // A daily challenge leaves the win streak alone and goes straight to the fly-away.
    FlyBoxes();
    co_await Game::LevelCalls::ShowWinPanel(true);
  }
}

void GameSystem::GameLose() {
  // Tested here as well as in CheckWinLose, so a direct call cannot turn a finished level into a
  // loss.
  if (gameState_ != Models::GameState::Play) return;
  gameState_ = Models::GameState::Lose;
  SendEndEvent<Game::OnGameLoseEvent>();
  Game::LevelCalls::ShowLosePanel();
}

void GameSystem::GameTimesUp() {
  if (gameState_ != Models::GameState::Play) return;
  // The same state as a full board; the two losses differ in their event and panel.
  gameState_ = Models::GameState::Lose;
  SendEndEvent<Game::OnGameTimesUpEvent>();
  Game::LevelCalls::ShowTimesUpPanel();
}

void GameSystem::HandleStartPowerUps() {
  // TODO(boosts): the cart, more time, double star and win-streak bonus start here; with
  // none running the flag goes up and down at once.
  StartPowerUpRunning = true;
  StartPowerUpRunning = false;
}

// --- Fly-away --------------------------------------------------------------------------

void GameSystem::FlyBoxes() {
  if (Game::LevelCalls::DropModeOn(GetArchitecture())) return;
  std::vector<AbstractBoxCtrl*> boxes;
  for (auto& handle : mNormalBoxes)
    if (NormalBoxCtrl* box = handle.Get()) boxes.push_back(box);
  for (auto& handle : mSingleBoxes)
    if (SingleBoxCtrl* box = handle.Get()) boxes.push_back(box);
  // Marked on all boxes up front, because their flights start at different times.
  for (AbstractBoxCtrl* box : boxes) box->Flying = true;
  // Highest first, which is also the order they leave in.
  std::stable_sort(boxes.begin(), boxes.end(), [](AbstractBoxCtrl* a, AbstractBoxCtrl* b) {
    return a->GetTransform()->Position().y > b->GetTransform()->Position().y;
  });

  std::vector<engine::Sequence> flights;
  float a = 1;
  for (AbstractBoxCtrl* box : boxes) {
    const engine::Vector3 p = box->GetTransform()->Position();
    // A narrow band around x = 0 picks out the middle column.
    const bool centre = p.x > -0.01f && p.x < 0.1f;
    // Boxes right of the middle go 5 to the right, others 5 to the left. Middle boxes take turns
    // through `a`: at x = 0 the first goes left, the next right.
    const float dx = (p.x > 0 ? 5.0f : -5.0f) * (centre ? a : 1.0f);
    // A box tilts towards the side it flies to.
    const float rotation = dx > 0 ? -35.0f : 35.0f;
    // The vertical distance brings every box to y = -10, whatever its height: from y = 3 it is
    // -13.
    flights.push_back(FlyBox(box, dx, -10 - p.y, rotation));
    if (centre) a = -a;
  }
  engine::Sequence all = engine::Sequence::Create();
  const float count = static_cast<float>(flights.size());
  // Spreads the starts over less than a second however many boxes there are: ten leave at 0.5, 0.6
  // and so on up to 1.4. With no boxes the loop, and so the division by zero, never runs.
  for (size_t i = 0; i < flights.size(); ++i) all.Insert(static_cast<float>(i) / count + 0.5f, flights[i]);
  all.SetId(BoxFlyId);
}

engine::Sequence GameSystem::FlyBox(AbstractBoxCtrl* box, float dx, float dy, float rotation) {
  engine::Transform* t = box->GetTransform();
  // The sound callback runs later, so it keeps the architecture's address and not the box.
  const engine::IArchitecture* arch = &box->GetArchitecture();
  engine::Tween crouch = engine::Tweens::ScaleY(t, 0.85f, 0.25f);
  engine::Tween stand = engine::Tweens::ScaleY(t, 1.0f, 0.25f);
  engine::Tween turn = engine::Tweens::LocalRotate(t, {0, 0, rotation}, 1);
  turn.SetRelative();
  // Blendable moves add up, which lets the sideways, rising and falling parts work on the same
  // position while they overlap.
  engine::Tween aside = engine::Tweens::BlendableMoveBy(t, {dx, 0, 0}, 1);
  // Rise and fall together make exactly dy: for dy = -13 the box climbs 3.9, then drops 16.9.
  engine::Tween rise = engine::Tweens::BlendableMoveBy(t, {0, -0.3f * dy, 0}, 0.3f).SetEase(engine::Ease::OutSine);
  engine::Tween fall = engine::Tweens::BlendableMoveBy(t, {0, 1.3f * dy, 0}, 0.7f).SetEase(engine::Ease::InSine);
  engine::Sequence s = engine::Sequence::Create();
  // Crouching and standing up fill the first 0.5 s. The sound, turn, sideways move and rise then
  // start together, and the fall takes over at 0.8, just as the rise ends. Everything finishes at
  // 1.5 s.
  s.Append(crouch)
      .Append(stand)
      .AppendCallback([arch] { Game::LevelCalls::PlaySfx(*arch, Audio::AudioKey::fly_box); })
      .Append(turn)
      .Join(aside)
      .Join(rise)
      .Insert(0.8f, fall)
      .SetId(BoxFlyId)
      .SetTarget(engine::Handle<engine::Object>(t));
  return s;
}

// --- Queries ---------------------------------------------------------------------------

int GameSystem::StarCountOnWin() const {
  // Doubled on reading, so the stored count stays as earned: 12 stars are reported as 24 with the
  // double-star start.
  const int stars = mStarModel ? mStarModel->InGameStarCount.Value() : 0;
  const bool doubled = mStartPowerModel && mStartPowerModel->IsStartWithDoubleStar.Value();
  return stars * (doubled ? 2 : 1);
}

// Null for an index outside its list, a box type other than the two, or a view that no longer
// exists, so callers must test the result.
AbstractBoxCtrl* GameSystem::GetBox(const Models::CargoInfo& info) const {
  if (info.box < 0) return nullptr;
  const size_t i = static_cast<size_t>(info.box);
  if (info.boxType == Models::BoxType::Single) return i < mSingleBoxes.size() ? mSingleBoxes[i].Get() : nullptr;
  if (info.boxType == Models::BoxType::Normal) return i < mNormalBoxes.size() ? mNormalBoxes[i].Get() : nullptr;
  return nullptr;
}

CargoCtrl* GameSystem::GetCargo(const Models::CargoInfo& info) const {
  AbstractBoxCtrl* box = GetBox(info);
  if (!box) return nullptr;
  // The cast holds because GetBox chose the list by the same boxType.
  if (info.boxType == Models::BoxType::Single) return static_cast<SingleBoxCtrl*>(box)->GetCargo();
  auto* shelf = static_cast<NormalBoxCtrl*>(box);
  // Layer 0 is the front row and layer 1 the goods standing by behind it; for anything deeper the
  // result is null.
  if (info.layer == 0) return shelf->GetCargo(info.index);
  if (info.layer == 1) return shelf->GetStandByCargo(info.index);
  return nullptr;
}

NormalBoxCtrl* GameSystem::GetNormalBoxCtrl(int i) const {
  return i >= 0 && static_cast<size_t>(i) < mNormalBoxes.size() ? mNormalBoxes[i].Get() : nullptr;
}

Models::GameSave GameSystem::GetSave() const {
  BoardSystem* board = BoardSys();
  // The board supplies the boxes; the mode, level and date are known to the flow and are written
  // over its copy afterwards. Without a board the lists stay empty.
  Models::GameSave save = board ? board->GetSave() : Models::GameSave{};
  save.gameMode = gameMode_;
  save.level = CurrentLevel();
  save.date = ChallengeDate();
  return save;
}

}  // namespace Tolvane::Systems
