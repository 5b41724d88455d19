/*
 * Records a daily challenge win as the panel opens, plays the celebration and the meters, and on
 * next hands over a due chest before returning to the menu. OnAnimationIn completes the date
 * first, because the resulting firstTimeWin feeds both the chest row and the calendar flag. It
 * leaves dailyChallengeChestFull_ and phase_ behind for HandleDailyChallengeChest, which runs only
 * after the player presses next. The template helpers do nothing where the daily types lack the
 * operation they call.
 */
#include "game/level/ui_win_daily_challenge.h"

#include <functional>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/awaits.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/main.h"
#include "game/home/daily_challenge_model.h"
#include "game/home/daily_challenge_system.h"
#include "game/home/reward_system.h"
#include "game/level/cheer_anim.h"
#include "game/level/internal/level_calls.h"
#include "game/level/ui_game_services.h"
#include "game/level/ui_rewards.h"
#include "game/level/win_widgets.h"
#include "game/models/coin_model.h"
#include "game/models/piggy_bank_model.h"
#include "game/ui_framework/task_animation.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::UI::UIPanel {

using Fennix::UI::UIManager;
using Fennix::UI::Extensions::TaskExtension::MonoExtension;
using Fennix::UI::Extensions::TaskExtension::TaskAnimationExtension;
using Fennix::UI::Ease::AnimEase;

namespace {

// The day won; firstTimeWin stays false while the rules lack the operation.
template <class D = DailyChallenge::DailyChallengeSystem>
void CompleteDate(const engine::IArchitecture& arch, const engine::DateTime& date, bool& firstTimeWin) {
  if constexpr (requires(D& d) { d.CompleteDate(date, firstTimeWin); }) {
    if (auto* daily = arch.GetSystem<D>()) daily->CompleteDate(date, firstTimeWin);
  }
}

// True means that the call was made, not that the system confirmed anything. On false the caller
// shows no rewards, so a chest that could not be marked is not paid out.
template <class D = DailyChallenge::DailyChallengeSystem>
bool CollectChest(const engine::IArchitecture& arch, int phase) {
  if constexpr (requires(D& d) { d.CollectChest(phase); }) {
    if (auto* daily = arch.GetSystem<D>()) {
      daily->CollectChest(phase);
      return true;
    }
  }
  return false;
}

// The calendar tab plays its first-win animation when it next opens.
template <class M = DailyChallenge::DailyChallengeModel>
void SetPlayAnim(const engine::IArchitecture& arch, bool on) {
  if constexpr (requires(M& m) { m.PlayAnim.SetValue(on); }) {
    if (auto* model = arch.GetModel<M>()) model->PlayAnim.SetValue(on);
  }
}

void PlaySfx(Audio::AudioKey key) { Game::LevelCalls::PlaySfx(Architectures::Main::Interface(), key); }

}  // namespace

engine::IArchitecture& UIWinDailyChallenge::GetArchitecture() const { return Architectures::Main::Interface(); }

void UIWinDailyChallenge::SetParts(const Parts& parts) {
  dailyChallengeChestProgress_ = parts.dailyChallengeChestProgress;
  piggyBankProgress_ = parts.piggyBankProgress;
  btnNext_ = parts.btnNext;
  panel_ = parts.panel;
}

void UIWinDailyChallenge::Awake() {
  FadeUIPanel::Awake();
  cheerAnim_ = GetGameObject()->GetComponentInChildren<UIComponent::CheerAnim>(true);
  if (engine::Button* next = btnNext_.Get()) next->onClick.AddListener([this] { OnNextClick(); });
}

engine::Task<void> UIWinDailyChallenge::OnAnimationIn(engine::CancellationToken token) {
  leaving_ = false;
  UIComponent::CheerAnim* cheer = cheerAnim_.Get();
  if (cheer) cheer->Clear();
  PlaySfx(Audio::AudioKey::game_win);

  bool firstTimeWin = false;
  auto* dailyModel = GetModel<DailyChallenge::DailyChallengeModel>();
  if (dailyModel) CompleteDate(GetArchitecture(), dailyModel->CurrentDate.Value(), firstTimeWin);

  // Reset for each showing and passed to the chest row's Init; the value it holds afterwards
  // selects both the chest to collect and the rewards to reveal.
  phase_ = 0;
  auto* chestRow = dailyChallengeChestProgress_.Get();
  dailyChallengeChestFull_ = chestRow && chestRow->Init(firstTimeWin, phase_);
  // Written on every win, so a repeat win stores false and clears a flag still set from an earlier
  // one.
  SetPlayAnim(GetArchitecture(), firstTimeWin);

  // Init has to come before AddPiggyBankProgress below, so that the row reads the progress as it
  // stood before this win.
  if (auto* piggy = piggyBankProgress_.Get()) piggy->Init();
  if (engine::CanvasGroup* group = CanvasGroup()) group->SetAlpha(0);
  // The content starts at scale zero and grows after the cheer, unlike the panel as a whole, which
  // fades in.
  if (engine::Transform* content = panel_.Get()) content->SetLocalScale(engine::Vector3::Zero());

  // Coins and piggy-bank progress do not depend on firstTimeWin, so winning the same date again
  // pays them too. Both are booked before the first wait, so a cancelled animation cannot lose
  // them.
  if (auto* coins = GetModel<Models::CoinModel>())
    coins->Coin.SetValue(coins->Coin.Value() + Models::CoinModel::CoinPerGame);
  if (auto* bank = GetModel<Models::PiggyBankModel>())
    bank->AddPiggyBankProgress(Models::PiggyBankModel::PiggyBankCoinPerGame);

  co_await TaskAnimationExtension::Fade(CanvasGroup(), 1, FadeTime, AnimEase::Linear, token);
  if (cheer) co_await TaskAnimationExtension::Await(cheer->Play(), token);
  if (engine::Transform* content = panel_.Get())
    co_await TaskAnimationExtension::Scale(content, engine::Vector3::One(), FadeTime, AnimEase::OutBack, token);

  PlaySfx(Audio::AudioKey::progress_bar);
  if (auto* row = dailyChallengeChestProgress_.Get()) row->Play();
  if (auto* row = piggyBankProgress_.Get()) row->Play();
  OnAnimationInEnd();
}

void UIWinDailyChallenge::OnNextClick() {
  // A second press while the chest or the ad is being handled stops here; otherwise the leaving
  // sequence would run twice. The flag is cleared only by the next opening.
  if (leaving_) return;
  leaving_ = true;
  MonoExtension::WrapErrors(OnNextAsync());
}

engine::Task<void> UIWinDailyChallenge::HandleDailyChallengeChest(engine::CancellationToken token) {
  if (!dailyChallengeChestFull_) co_return;
  // Marked collected before its rewards show, so it is never offered twice.
  if (!CollectChest(GetArchitecture(), phase_)) co_return;
  UIManager* ui = UI();
  auto* rewards = GetSystem<Reward::RewardSystem>();
  if (!ui || !rewards) {
    engine::Log::Error("UIWinDailyChallenge: no reward system, the month chest gave nothing");
    co_return;
  }
  // The false means the reveal offers no doubling. The wait ends once a panel of this class is
  // current again, so the interstitial does not cover the rewards.
  engine::Task<void> reveal = RevealThenBackTo<UIWinDailyChallenge>(rewards->GetDailyChallengeRewards(phase_), false,
                                                                     ChestType::DailyChallengeChest, token);
  co_await reveal;
}

engine::Task<void> UIWinDailyChallenge::OnNextAsync() {
  // Ties the wait for the reveal to this panel's lifetime, so it does not go on polling after the
  // panel is destroyed.
  const engine::CancellationToken token = MonoExtension::GetCancellationTokenOnDestroy(this);
  co_await HandleDailyChallengeChest(token);
  PanelCalls::ShowInterstitialAD("daily_win");
  PanelCalls::ReturnToMenuFromDaily();
}

}  // namespace Tolvane::UI::UIPanel
