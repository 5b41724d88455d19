/*
 * Books a won level into the models as the panel opens, animates the result, then leads on to the
 * next level or the menu. OnAnimationIn resets the showing's state and calls Book before its first
 * wait. Next and the double button both end in OnNextAsync, which runs the level chest, the
 * interstitial and the choice of destination in turn; leaving_ lets one of the two routes through
 * per showing. The opening sets starCountOnWin_ and levelChestFull_ for those later steps. The
 * rank helpers compile to nothing where their types lack the expected operations.
 */
#include "game/level/ui_win.h"

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/awaits.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/main.h"
#include "game/home/rank_system.h"
#include "game/home/reward_system.h"
#include "game/home/tween_num_text.h"
#include "game/home/ui_main.h"
#include "game/home/ui_manager_extension.h"
#include "game/level/board_system.h"
#include "game/level/cheer_anim.h"
#include "game/level/game_system.h"
#include "game/level/internal/level_calls.h"
#include "game/level/ui_game_services.h"
#include "game/level/ui_rewards.h"
#include "game/level/win_widgets.h"
#include "game/models/coin_model.h"
#include "game/models/level_model.h"
#include "game/models/piggy_bank_model.h"
#include "game/models/special_cargo_model.h"
#include "game/models/star_model.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_manager.h"

// The rank ladder's climb on this panel. Include its header above once it exists; until
// then nothing climbs and its wait ends at once.
namespace Tolvane::Rank {
class RankUpAnim;
}

namespace Tolvane::UI::UIPanel {

using Fennix::UI::InputLockScope;
using Fennix::UI::UIManager;
using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UI::Extensions::TaskExtension::TaskAnimationExtension;
using Fennix::UI::Ease::AnimEase;

namespace {

// sizeof is invalid on a type that is only declared, so the concept is false for it. The answer
// must stay the same throughout a translation unit, so the type's header has to be included above
// this point.
template <class T>
concept Complete = requires { sizeof(T); };

// The system is a template parameter so that the requires test depends on it: a missing OnGameWin
// then drops the body instead of stopping the build.
template <class R = Rank::RankSystem>
void RankOnGameWin(const engine::IArchitecture& arch, int stars) {
  if constexpr (requires(R& r) { r.OnGameWin(stars); }) {
    if (auto* rank = arch.GetSystem<R>()) rank->OnGameWin(stars);
  }
}

template <class R = Rank::RankSystem>
void RankOnDouble(const engine::IArchitecture& arch) {
  if constexpr (requires(R& r) { r.OnDouble(); }) {
    if (auto* rank = arch.GetSystem<R>()) rank->OnDouble();
  }
}

// Returns the base class so the panel can hold a handle without the full type. The downcasts in
// RankUpInit and RankUpPlay rely on rankUpAnim_ being filled from here alone.
template <class A = Rank::RankUpAnim>
engine::Component* FindRankUpAnim(engine::GameObject* object) {
  if constexpr (Complete<A>) {
    if constexpr (std::derived_from<A, engine::Component>) return object->GetComponentInChildren<A>(true);
  }
  return nullptr;
}

template <class A = Rank::RankUpAnim>
void RankUpInit(engine::Component* anim, int stars) {
  if constexpr (Complete<A>) {
    if constexpr (requires(A& a) { a.Init(stars); }) {
      if (anim) static_cast<A*>(anim)->Init(stars);
    }
  }
}

// Accepts either shape of Play: one whose result has AwaitCompletion, or one that returns a task.
// The handle is resolved when the body runs, and a null one ends the wait at once. The closing
// co_return keeps this a coroutine even when both branches are compiled out.
template <class A = Rank::RankUpAnim>
engine::Task<void> RankUpPlay(engine::Handle<engine::Component> anim) {
  if constexpr (Complete<A>) {
    if constexpr (requires(A& a) { a.Play().AwaitCompletion(); }) {
      if (auto* a = static_cast<A*>(anim.Get())) co_await a->Play().AwaitCompletion();
    } else if constexpr (requires(A& a) {
                           { a.Play() } -> std::same_as<engine::Task<void>>;
                         }) {
      if (auto* a = static_cast<A*>(anim.Get())) co_await a->Play();
    }
  }
  co_return;
}

void PlaySfx(Audio::AudioKey key) { Game::LevelCalls::PlaySfx(Architectures::Main::Interface(), key); }

}  // namespace

UIWin::~UIWin() = default;

engine::IArchitecture& UIWin::GetArchitecture() const { return Architectures::Main::Interface(); }

void UIWin::SetParts(const Parts& parts) {
  levelChestProgress_ = parts.levelChestProgress;
  piggyBankProgress_ = parts.piggyBankProgress;
  cheerAnim_ = parts.cheerAnim;
  btnNext_ = parts.btnNext;
  btnDouble_ = parts.btnDouble;
  txtStar_ = parts.txtStar;
  txtCoin_ = parts.txtCoin;
  txtOriginalStar_ = parts.txtOriginalStar;
  txtDoubleStar_ = parts.txtDoubleStar;
  cgPanel_ = parts.cgPanel;
}

void UIWin::Awake() {
  FadeUIPanel::Awake();
  starTweenTxt_ = std::make_unique<Reward::TweenNumText>(txtStar_.Get(), 0);
  coinTweenTxt_ = std::make_unique<Reward::TweenNumText>(txtCoin_.Get(), 0);
  rankUpAnim_ = FindRankUpAnim(GetGameObject());
  if (engine::Button* next = btnNext_.Get()) next->onClick.AddListener([this] { OnNextClick(); });
  if (engine::Button* twice = btnDouble_.Get()) twice->onClick.AddListener([this] { OnDoubleClick(); });
  levelModel_ = GetModel<Models::LevelModel>();
  mBoardSystem_ = GetSystem<Systems::BoardSystem>();
}

// The models receive the full amounts at once, while the counters merely replay them from 0 over
// CountTime, so cutting the animation short costs the player nothing.
void UIWin::Book() {
  if (auto* coins = GetModel<Models::CoinModel>())
    coins->Coin.SetValue(coins->Coin.Value() + Models::CoinModel::CoinPerGame);
  if (coinTweenTxt_) {
    coinTweenTxt_->SetValue(0);
    coinTweenTxt_->Do(0, Models::CoinModel::CoinPerGame, CountTime);
  }

  Systems::GameSystem* game = PanelCalls::Game();
  // Kept for the whole showing, because DoubleAsync adds this same number again after the level
  // has moved on. Without a game system the win counts 0 stars.
  starCountOnWin_ = game ? game->StarCountOnWin() : 0;
  if (auto* stars = GetModel<Models::StarModel>()) stars->AddStar(starCountOnWin_);
  RankOnGameWin(GetArchitecture(), starCountOnWin_);

  if (starTweenTxt_) {
    starTweenTxt_->SetValue(0);
    starTweenTxt_->Do(0, starCountOnWin_, CountTime);
  }
  if (engine::Text* text = txtOriginalStar_.Get()) text->SetText(std::to_string(starCountOnWin_));
  if (engine::Text* text = txtDoubleStar_.Get()) text->SetText(std::to_string(2 * starCountOnWin_));

  RankUpInit(rankUpAnim_.Get(), starCountOnWin_);

  if (auto* bank = GetModel<Models::PiggyBankModel>())
    bank->AddPiggyBankProgress(Models::PiggyBankModel::PiggyBankCoinPerGame);
  if (auto* cargo = GetModel<Models::SpecialCargoModel>()) cargo->SaveInGameSpecialCargo();
  if (mBoardSystem_) {
    mBoardSystem_->NextLevel();
  } else {
    engine::Log::Error("UIWin: no board system, the level stays");
  }
}

engine::Task<void> UIWin::OnAnimationIn(engine::CancellationToken token) {
  leaving_ = false;
  UIComponent::CheerAnim* cheer = cheerAnim_.Get();
  if (cheer) cheer->Clear();
  PlaySfx(Audio::AudioKey::game_win);

  auto* levelChest = levelChestProgress_.Get();
  auto* piggy = piggyBankProgress_.Get();
  // Both read the state before the win is booked.
  levelChestFull_ = levelChest && levelChest->Init();
  if (piggy) piggy->Init();

  // Both groups are made transparent before the first wait, so the panel never shows a frame of
  // finished content ahead of its fades.
  if (engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
  if (engine::CanvasGroup* content = cgPanel_.Get()) content->SetAlpha(0);

  Book();

  co_await TaskAnimationExtension::Fade(CanvasGroup(), 1, FadeTime, AnimEase::Linear, token);
  if (cheer) co_await TaskAnimationExtension::Await(cheer->Play(), token);
  if (engine::CanvasGroup* content = cgPanel_.Get())
    co_await TaskAnimationExtension::Fade(content, 1, FadeTime, AnimEase::Linear, token);

  PlaySfx(Audio::AudioKey::progress_bar);
  // The handles are read again here because the waits above span many frames, in which a row may
  // have been destroyed.
  if (auto* row = levelChestProgress_.Get()) row->Play();
  if (auto* row = piggyBankProgress_.Get()) row->Play();
  // Started without being awaited, so OnAnimationInEnd does not wait for the climb to finish.
  MonoExtension::WrapErrors(RankUpPlay(rankUpAnim_));
  OnAnimationInEnd();
}

void UIWin::OnDoubleClick() {
  // The ad can outlast the panel, so the callback holds a handle and checks it instead of
  // capturing this.
  const engine::Handle<UIWin> self(this);
  PanelCalls::ShowRwdAD(
      [self](bool success) {
        if (UIWin* panel = self.Get()) panel->OnDoubleAdFinish(success);
      },
      "double_star_rank");
}

void UIWin::OnDoubleAdFinish(bool success) {
  if (!success) return;
  // An ad that ends after the player went on must not book again.
  if (leaving_ || !IsShow()) return;
  leaving_ = true;
  MonoExtension::WrapErrors(DoubleAsync());
}

// Adds the booked amount a second time instead of multiplying a total: with 30 stars won, Book
// added 30, this adds 30 more, and the counter runs to 60. Coins are not doubled.
engine::Task<void> UIWin::DoubleAsync() {
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  {
    // The lock covers this block only. It has to be released before OnNextAsync, where a chest
    // reveal may wait for the player to close it.
    InputLockScope lock;
    if (auto* stars = GetModel<Models::StarModel>()) stars->AddStar(starCountOnWin_);
    RankOnDouble(GetArchitecture());
    RankUpInit(rankUpAnim_.Get(), starCountOnWin_);
    if (starTweenTxt_) starTweenTxt_->Do(2 * starCountOnWin_, DoubleCountTime);
    co_await engine::NextFrame(token);
    co_await engine::NextFrame(token);
    co_await TaskAnimationExtension::Await(RankUpPlay(rankUpAnim_), token);
  }
  co_await OnNextAsync();
}

void UIWin::OnNextClick() {
  if (leaving_) return;
  leaving_ = true;
  MonoExtension::WrapErrors(OnNextAsync());
}

// Returns at once when no chest is due, and a missing service is only logged, so OnNextAsync
// carries on in either case.
engine::Task<void> UIWin::HandleLevelChest(engine::CancellationToken token) {
  if (!levelChestFull_) co_return;
  UIManager* ui = UI();
  auto* rewards = GetSystem<Reward::RewardSystem>();
  if (!ui || !rewards) {
    engine::Log::Error("UIWin: no reward system, the level chest stays shut");
    co_return;
  }
  engine::Task<void> reveal = RevealThenBackTo<UIWin>(rewards->GetLevelChestRwds(), true, ChestType::LevelChest, token);
  co_await reveal;
}

engine::Task<void> UIWin::OnNextAsync() {
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  co_await HandleLevelChest(token);
  PanelCalls::ShowInterstitialAD("normal_win");

  // Book has already called NextLevel, so 2 here means level 1 was just won and level 2 starts
  // directly, while 3 goes to the menu. The 0 used without a model goes to the menu too.
  const int level = levelModel_ ? levelModel_->CurrentLevel.Value() : 0;
  if (level > 0 && level <= DirectStartLevel) {
    if (Systems::GameSystem* game = PanelCalls::Game()) game->StartCurrentLevel();
    if (UIManager* ui = UI()) co_await ui->BackAsync();
    co_return;
  }
  // The callback captures nothing and looks up each service itself, so it does not depend on this
  // panel, which ClearAll may remove. EntryCase is set ahead of ShowUI so that it is in place when
  // the menu opens.
  UIManagerExtension::CloudLoad(UI(), [] {
    UIManager* ui = UIManager::Existing();
    if (ui) ui->ClearAll();
    UIMain::EntryCase = UIMainEntryCase::NormalGameWin;
    if (ui) ui->ShowUI<UIMain>();
    if (Systems::GameSystem* game = PanelCalls::Game()) game->OnBackToMenu();
  });
}

}  // namespace Tolvane::UI::UIPanel
