/*
 * Moves the win screen's meters from their state before the win to their state after it. Init
 * works out both ends of the move and shows the first; Play then animates bar and text to the
 * second, so Init has to come first. ProgressRow does the drawing, and each row adds its own
 * arithmetic and the check for a full meter. Input is locked during the chests' moves, and for the
 * piggy bank only when it ends up full. The code reads models and systems but writes to none of
 * them.
 */
#include "game/level/win_widgets.h"

#include <algorithm>
#include <concepts>
#include <type_traits>

#include "engine/scene/game_object.h"
#include "engine/tasks/awaits.h"
#include "engine/tween/transform_tweens.h"
#include "game/foundation/main.h"
#include "game/home/daily_challenge_system.h"
#include "game/home/tween_num_text.h"
#include "game/models/level_model.h"
#include "game/models/piggy_bank_model.h"
#include "game/ui_framework/progress_bars.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_manager.h"

// The chests' attention animation. Include its header above once it exists; until then
// the chests stand still.
namespace Tolvane::UI::UIComponent::IdleAnim {
class IdleAnim;
}

namespace Tolvane::UI::UIComponent::UIWin {

using Fennix::UI::InputLockScope;
using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UIComponents::SimpleProgressBar;

namespace {

// Matches ProgressRow::PlayTime, 0.5 seconds, so the lock lasts as long as the bar moves. Change
// the two together.
constexpr int LockMs = 500;
constexpr float IdleInterval = 0.5f;

// sizeof is invalid on a type that is only declared, so this is false until the full definition
// has been included.
template <class T>
concept Complete = requires { sizeof(T); };

// The type is a template parameter, though callers never name it, so that the branches under if
// constexpr are dropped uncompiled while the class is incomplete. Outside a template they would
// have to compile anyway.
template <class A = IdleAnim::IdleAnim>
engine::Component* FindIdleAnim(engine::GameObject* object) {
  if constexpr (Complete<A>) {
    if constexpr (std::derived_from<A, engine::Component>) return object->GetComponentInChildren<A>();
  }
  return nullptr;
}

template <class A = IdleAnim::IdleAnim>
void StopIdle(engine::Component* anim) {
  if constexpr (Complete<A>) {
    if constexpr (requires(A& a) { a.Stop(); }) {
      if (anim) static_cast<A*>(anim)->Stop();
    }
  }
}

// Plays the chest's animation with a pause after it, over and over.
template <class A = IdleAnim::IdleAnim>
void LoopIdle(engine::Component* anim) {
  if constexpr (Complete<A>) {
    if constexpr (requires(A& a) {
                    a.Play();
                    a.SetInterval(IdleInterval);
                    a.Loop();
                  }) {
      if (!anim) return;
      auto* a = static_cast<A*>(anim);
      a->Play();
      a->SetInterval(IdleInterval);
      a->Loop();
    }
  }
}

// The month chest being filled and its progress; false while the rules lack the query.
template <class D = DailyChallenge::DailyChallengeSystem>
bool GetChestProgress(const engine::IArchitecture& arch, int& phase, int& x, int& y) {
  // On false the three outputs are left untouched, so the caller must set them beforehand. A
  // system that is not registered also gives false.
  if constexpr (requires(D& d) { d.GetChestProgress(phase, x, y); }) {
    if (auto* daily = arch.GetSystem<D>()) {
      daily->GetChestProgress(phase, x, y);
      return true;
    }
  }
  return false;
}

// Converts before dividing, so 2 of 5 gives 0.4 and not 0.
float Ratio(int value, int of) { return of > 0 ? static_cast<float>(value) / static_cast<float>(of) : 0.0f; }

}  // namespace

// --- ProgressRow -----------------------------------------------------------------------

ProgressRow::~ProgressRow() = default;

engine::IArchitecture& ProgressRow::GetArchitecture() const { return Architectures::Main::Interface(); }

void ProgressRow::Awake() {
  mProgressBar = GetGameObject()->GetComponent<SimpleProgressBar>();
  mTweenFractionText = std::make_unique<Reward::TweenFractionText>(txtProgress_.Get(), 0);
}

// Also sets the fraction's second number, which MoveTo does not pass to the text. Call it first
// with the same `of`.
void ProgressRow::Show(int value, int of) {
  if (SimpleProgressBar* bar = mProgressBar.Get()) bar->SetProgress(Ratio(value, of));
  if (mTweenFractionText) mTweenFractionText->Set(value, of);
}

void ProgressRow::MoveTo(int value, int of) {
  if (SimpleProgressBar* bar = mProgressBar.Get()) bar->ChangeProgress(Ratio(value, of), PlayTime);
  if (mTweenFractionText) mTweenFractionText->Do(value, PlayTime);
}

// --- LevelChestProgress ----------------------------------------------------------------

void LevelChestProgress::Awake() {
  ProgressRow::Awake();
  mIdleAnim = FindIdleAnim(GetGameObject());
}

bool LevelChestProgress::Init() {
  StopIdle(mIdleAnim.Get());
  auto* level = GetModel<Models::LevelModel>();
  // Level 7 gives (7 - 1) % 5 = 1, so the row moves from 1 to 2. Level 5 gives 4, moves to 5 and
  // is full; level 6 starts again at 0. With no model, level 1 is assumed.
  const int won = level ? level->CurrentLevel.Value() : 1;
  // A level below 1 is not in the game; it counts as the first of a round.
  const int a = ((std::max(won, 1) - 1) % Target);
  from_ = a;
  to_ = a + 1;
  full_ = a == Target - 1;
  Show(from_, Target);
  return full_;
}

void LevelChestProgress::Play() { MonoExtension::WrapErrors(PlayAsync()); }

engine::Task<void> LevelChestProgress::PlayAsync() {
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  MoveTo(to_, Target);
  // The scope releases the lock however the coroutine ends, and the token stops the wait if the
  // row is destroyed.
  InputLockScope lock;
  co_await engine::Delay(LockMs, token);
  if (full_) LoopIdle(mIdleAnim.Get());
}

// --- DailyChallengeChestProgress -------------------------------------------------------

void DailyChallengeChestProgress::Awake() {
  ProgressRow::Awake();
  mIdleAnim = FindIdleAnim(GetGameObject());
}

bool DailyChallengeChestProgress::Init(bool firstTimeWin, int& phase) {
  StopIdle(mIdleAnim.Get());
  phase = 0;
  int x = 0;
  int y = 0;
  const bool known = GetChestProgress(GetArchitecture(), phase, x, y);
  GetGameObject()->SetActive(known);
  to_ = x;
  y_ = y;
  // The day is already counted, so a first win steps back by one: 10 of 10 moves from 9 to 10 and
  // can be collected. A repeat win stays at 10 and collects nothing. The y_ > 0 test keeps 0 of 0
  // from counting as full.
  from_ = firstTimeWin ? std::max(0, to_ - 1) : to_;
  canCollect_ = known && firstTimeWin && y_ > 0 && to_ == y_;
  Show(from_, y_);
  return canCollect_;
}

void DailyChallengeChestProgress::Play() {
  // A hidden row skips the whole play, so it does not lock input for a move nobody sees.
  if (GetGameObject()->ActiveInHierarchy()) MonoExtension::WrapErrors(PlayAsync());
}

engine::Task<void> DailyChallengeChestProgress::PlayAsync() {
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  MoveTo(to_, y_);
  InputLockScope lock;
  co_await engine::Delay(LockMs, token);
  if (canCollect_) LoopIdle(mIdleAnim.Get());
}

// --- PiggyBankProgress -----------------------------------------------------------------

void PiggyBankProgress::Init() {
  auto* bank = GetModel<Models::PiggyBankModel>();
  from_ = bank ? bank->PiggyBankProgress.Value() : 0;
  // Both ends are equal until Play adds the win's share, so To() is not the final value before
  // then.
  to_ = from_;
  full_ = from_ >= Models::PiggyBankModel::PiggyBankMax;
  Show(from_, Models::PiggyBankModel::PiggyBankMax);
}

void PiggyBankProgress::Play() { MonoExtension::WrapErrors(PlayAsync()); }

engine::Task<void> PiggyBankProgress::PlayAsync() {
  constexpr int max = Models::PiggyBankModel::PiggyBankMax;
  // The cap makes a bank that is less than one share short land exactly on the maximum, which the
  // equality test below relies on.
  to_ = std::min(from_ + Models::PiggyBankModel::PiggyBankCoinPerGame, max);
  full_ = to_ == max;
  if (engine::GameObject* mark = goFull_.Get()) mark->SetActive(full_);
  MoveTo(to_, max);
  if (!full_) co_return;
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  InputLockScope lock;
  co_await engine::Delay(LockMs, token);
}

// --- CoinArea --------------------------------------------------------------------------

CoinArea::~CoinArea() = default;

void CoinArea::Awake() {
  // The argument includes inactive children, so a text that starts hidden is found too.
  text_ = GetGameObject()->GetComponentInChildren<engine::Text>(true);
  tweenNumText_ = std::make_unique<Reward::TweenNumText>(text_.Get(), 0);
}

void CoinArea::Init() {
  // A pop still running would otherwise overwrite the zero scale set next.
  mTween.Kill();
  GetTransform()->SetLocalScale(engine::Vector3::Zero());
  if (tweenNumText_) tweenNumText_->SetValue(0);
}

void CoinArea::Show(int coin) {
  mTween.Kill();
  // OutBack overshoots full size a little before settling, while the number counts up over the
  // same 0.3 seconds.
  mTween = engine::Tweens::Scale(GetTransform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  mTween.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
  if (tweenNumText_) tweenNumText_->Do(coin, 0.3f);
}

// Only the scale changes; the number stays until the next Init sets it to 0.
void CoinArea::Hide() {
  mTween.Kill();
  mTween = engine::Tweens::Scale(GetTransform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack);
  mTween.SetTarget(engine::Handle<engine::Object>(GetGameObject()));
}

}  // namespace Tolvane::UI::UIComponent::UIWin
