/*
 * Runs the in-level screen from two sources: board events, which lay out the labels for the game
 * mode, and listeners on the shared level, freeze and combo timers. The level timer drives the
 * countdown and reports its end to the game system, the freeze timer's end resumes the other two,
 * and the combo timer clears the combo. Panel show and hide events pause and resume the timers
 * around anything opened on top. SetParts has to come before Awake, which makes all these
 * connections, and OnDestroy releases them.
 */
#include "game/level/ui_game.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/game_object.h"
#include "game/foundation/default_timer.h"
#include "game/foundation/main.h"
#include "game/foundation/time_utils.h"
#include "game/home/daily_challenge_model.h"
#include "game/level/game_system.h"
#include "game/level/level_events.h"
#include "game/level/level_timers.h"
#include "game/level/ui_lose.h"
#include "game/level/ui_pause.h"
#include "game/level/ui_times_up.h"
#include "game/models/level_model.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::UIPanel {

using Fennix::Timer::ITimer;
using Fennix::Timer::TimerEvent;
using Fennix::Timer::TimerListener;
using Fennix::UI::UIManager;
using Fennix::UI::Panels::AbstractUIPanel;
using Game::TimerHelper;

namespace {

// Can drop below zero when a tick overshoots the limit; the places that print it clamp it to 0.
float Remaining(const ITimer& timer) { return timer.TimeLimit() - timer.Time(); }

// Where the level label and the countdown sit in each mode (the star bar takes the room
// on the right in normal levels).
constexpr engine::Vector2 NormalLevelPos{323, -85};
constexpr engine::Vector2 NormalLevelSize{251, 81};
constexpr engine::Vector2 NormalTimerPos{-459, -85};
constexpr engine::Vector2 DailyLevelPos{456, -85};
constexpr engine::Vector2 DailyLevelSize{319, 81};
constexpr engine::Vector2 DailyTimerPos{-231, -85};

}  // namespace

engine::IArchitecture& UIGame::GetArchitecture() const { return Architectures::Main::Interface(); }

void UIGame::SetParts(const Parts& parts) {
  btnSettings_ = parts.btnSettings;
  txtTime_ = parts.txtTime;
  txtLevel_ = parts.txtLevel;
  rtTimer_ = parts.rtTimer;
  rtLevel_ = parts.rtLevel;
  goRedAlert_ = parts.goRedAlert;
  clockAnim_ = parts.clockAnim;
  timerTextAnim_ = parts.timerTextAnim;
  starBar_ = parts.starBar;
}

// One enabled animation is enough, and a missing one counts as not pulsing.
bool UIGame::Pulsing() const {
  const auto* clock = clockAnim_.Get();
  const auto* text = timerTextAnim_.Get();
  return (clock && clock->IsEnabled()) || (text && text->IsEnabled());
}

void UIGame::Awake() {
  FadeUIPanel::Awake();
  mGameSystem = GetSystem<Systems::GameSystem>();
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent&) { OnBoardBuilt(); });
  // A board built before the subscription above sends no event here, so the layout is applied once
  // by hand.
  OnBoardBuilt();
  RegisterTimers();
  if (engine::Button* settings = btnSettings_.Get())
    settings->onClick.AddListener([] {
      if (UIManager* ui = UIManager::I()) ui->ShowUI<UIPause>();
    });
  panelShow_ = UIManager::OnShow().Add([this](AbstractUIPanel* p) { OnPanelShow(p); });
  panelHide_ = UIManager::OnHideEnd().Add([this](AbstractUIPanel* p) { OnPanelHide(p); });
}

void UIGame::OnDestroy() {
  // This clears listeners on the shared timers, while the empty subscriptions below release the
  // callbacks that capture this screen.
  TimerHelper::UnregisterAll();
  panelShow_ = {};
  panelHide_ = {};
  boardBuilt_ = {};
}

// Applies the whole layout for the current mode, both ways, so the same screen can go from a daily
// challenge to a normal level and back. Without a game system it falls back to the normal layout.
void UIGame::OnBoardBuilt() {
  const bool daily = mGameSystem && mGameSystem->GameMode() == Models::GameMode::DailyChallenge;
  if (engine::Text* label = txtLevel_.Get()) {
    if (daily) {
      auto* challenge = GetModel<DailyChallenge::DailyChallengeModel>();
      const engine::DateTime date = challenge ? challenge->CurrentDate.Value() : engine::DateTime();
      // Padded with zeros, so month 3 prints as 03.
      label->SetText(engine::Format("{0:0000}-{1:00}-{2:00}", date.Year(), date.Month(), date.Day()));
    } else {
      auto* level = GetModel<Models::LevelModel>();
      label->SetText(engine::Format("Lv.{0}", level ? level->CurrentLevel.Value() : 1));
    }
  }
  if (engine::GameObject* stars = starBar_.Get()) stars->SetActive(!daily);
  if (engine::RectTransform* level = rtLevel_.Get()) {
    level->SetAnchoredPosition(daily ? DailyLevelPos : NormalLevelPos);
    level->SetSizeDelta(daily ? DailyLevelSize : NormalLevelSize);
  }
  if (engine::RectTransform* timer = rtTimer_.Get()) timer->SetAnchoredPosition(daily ? DailyTimerPos : NormalTimerPos);
  // A new board starts without the alert or pulsing left over from the previous countdown.
  AlertOff();
}

// Both thresholds are strict: at 20 seconds nothing happens, at 15 the clock pulses, at 9.9 the
// red alert joins in. Each state is set on every call, not just switched on, so a countdown that
// gains time loses its warnings again.
void UIGame::ShowRemaining(float remaining) {
  if (engine::Text* time = txtTime_.Get()) time->SetText(Utility::TimeUtils::SecondsToTime(std::max(0.0f, remaining)));
  if (engine::GameObject* alert = goRedAlert_.Get()) alert->SetActive(remaining < RedAlertSeconds);
  const bool pulse = remaining < PulseSeconds;
  if (auto* clock = clockAnim_.Get()) clock->SetEnabled(pulse);
  if (auto* text = timerTextAnim_.Get()) text->SetEnabled(pulse);
}

void UIGame::AlertOff() {
  if (engine::GameObject* alert = goRedAlert_.Get()) alert->SetActive(false);
  if (auto* clock = clockAnim_.Get()) clock->SetEnabled(false);
  if (auto* text = timerTextAnim_.Get()) text->SetEnabled(false);
}

void UIGame::RegisterTimers() {
  // The clocks outlive this screen while a level is being left; listeners that find it
  // gone do nothing.
  const engine::Handle<UIGame> self(this);
  auto level = TimerHelper::GetLevelTimer();
  auto freeze = TimerHelper::GetFreezeTimer();
  auto combo = TimerHelper::GetComboTimer();

  level->AddListener(TimerListener([self](ITimer& t, float) {
    if (UIGame* game = self.Get()) game->ShowRemaining(Remaining(t));
  }), {TimerEvent::Init, TimerEvent::Tick});
  level->AddListener(TimerListener([self](ITimer& t, float) {
    // A fresh two-minute clock reads 02:00 at its init and 01:59 as soon as it runs.
    if (UIGame* game = self.Get())
      if (engine::Text* time = game->txtTime_.Get())
        time->SetText(Utility::TimeUtils::SecondsToTime(std::max(0.0f, Remaining(t) - 0.001f)));
  }), TimerEvent::Start);
  level->AddListener(TimerListener([self](ITimer&, float) {
    UIGame* game = self.Get();
    if (!game) return;
    // Ending the level may take this screen down, so the handle is checked again before the alert
    // is touched.
    if (game->mGameSystem) game->mGameSystem->GameTimesUp();
    if (self) game->AlertOff();
  }), TimerEvent::Finish);
  level->AddListener(TimerListener([self](ITimer&, float) {
    if (UIGame* game = self.Get()) game->AlertOff();
  }), TimerEvent::Pause);

  // The freeze timer's end lets the level and combo timers run on. Once the screen is gone they
  // are left alone.
  freeze->AddListener(TimerListener([self](ITimer&, float) {
    if (!self) return;
    TimerHelper::GetLevelTimer()->Resume();
    TimerHelper::GetComboTimer()->Resume();
  }), TimerEvent::Finish);

  // Listening to Init as well as Finish means that restarting the combo timer also clears the
  // combo.
  combo->AddListener(TimerListener([self](ITimer&, float) {
    if (UIGame* game = self.Get())
      if (game->mGameSystem) game->mGameSystem->ClearCombo();
  }), {TimerEvent::Init, TimerEvent::Finish});

  // These calls come after the listeners are added, so the Init listeners above hear them.
  level->Init(0);
  freeze->Init(0);
  combo->Init(0);
}

void UIGame::OnPanelShow(AbstractUIPanel* panel) {
  // This screen's own opening is ignored, or it would pause its own timers.
  if (dynamic_cast<UIGame*>(panel)) return;
  if (mGameSystem) mGameSystem->PauseTimers();
}

void UIGame::OnPanelHide(AbstractUIPanel* panel) {
  // Closing either of these two panels does not resume the timers; whatever follows has to start
  // them.
  if (dynamic_cast<UITimesUp*>(panel) || dynamic_cast<UILose*>(panel)) return;
  UIManager* ui = UIManager::Existing();
  // The timers resume only when this screen is the current panel again. If one of two stacked
  // panels closes, the other keeps them paused.
  if (ui && dynamic_cast<UIGame*>(ui->CurrentAbstractUIPanel()) && mGameSystem) mGameSystem->ResumeTimers();
}

}  // namespace Tolvane::UI::UIPanel
