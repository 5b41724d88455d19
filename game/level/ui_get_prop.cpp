/*
 * Offers one prop for coins or for an ad and reports the outcome. Init stores the offer,
 * OnAnimationIn puts it on screen, and both the coin and the ad route meet in Grant, which records
 * success and starts the close. OnAnimationOutEnd then tells the listener; closing without a grant
 * reports false.
 */
#include "game/level/ui_get_prop.h"

#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "game/home/reward_system.h"
#include "game/level/ui_game_services.h"
#include "game/models/coin_model.h"

namespace Tolvane::UI::UIPanel {

void UIGetProp::SetParts(const Parts& parts) {
  txtTitle_ = parts.txtTitle;
  txtDesc_ = parts.txtDesc;
  txtCost_ = parts.txtCost;
  rwdIcon_ = parts.rwdIcon;
  rwdAmount_ = parts.rwdAmount;
  btnBuy_ = parts.btnBuy;
  btnAd_ = parts.btnAd;
}

void UIGetProp::Init(Reward::Reward reward, std::function<void(bool)> callback) {
  reward_ = reward;
  callback_ = std::move(callback);
}

void UIGetProp::Awake() {
  PopUIPanel::Awake();
  if (engine::Button* buy = btnBuy_.Get()) buy->onClick.AddListener([this] { OnBuyClick(); });
  if (engine::Button* ad = btnAd_.Get()) ad->onClick.AddListener([this] { OnAdClick(); });
}

engine::Task<void> UIGetProp::OnAnimationIn(engine::CancellationToken token) {
  // Cleared on each showing, so a success from an earlier one is not reported again.
  getSuccess_ = false;
  if (engine::Text* cost = txtCost_.Get())
    cost->SetText(PanelCalls::CanPrice() ? engine::Format("{0}", PanelCalls::GetRewardCost(reward_.type)) : "-");
  if (const auto* rewards = PanelCalls::Arch().GetSystem<Reward::RewardSystem>()) {
    if (engine::Text* title = txtTitle_.Get()) title->SetText(rewards->GetRewardTitle(reward_.type));
    if (engine::Text* desc = txtDesc_.Get()) desc->SetText(rewards->GetRewardDesc(reward_.type));
    if (engine::Image* icon = rwdIcon_.Get()) icon->SetSprite(rewards->GetRewardIcon(reward_.type));
  }
  if (engine::Text* amount = rwdAmount_.Get()) amount->SetText(engine::Format("x{0}", reward_.amount));
  // The texts are set first, so the opening animation already shows the offer.
  co_await PopUIPanel::OnAnimationIn(token);
}

void UIGetProp::OnBuyClick() {
  // Without a price list or a way to grant, selling would give props away or take coins
  // for nothing.
  if (!PanelCalls::CanPrice() || !PanelCalls::CanCollect()) {
    engine::Log::Error("UIGetProp: props cannot be sold yet");
    return;
  }
  auto* coins = PanelCalls::Arch().GetModel<Models::CoinModel>();
  const int cost = PanelCalls::GetRewardCost(reward_.type);
  // A price equal to the balance passes: 100 coins at a cost of 100 leave 0. With no reward system
  // the cost reads as 0, and Grant then fails with nothing taken.
  if (!coins || coins->Coin.Value() < cost) {
    PanelCalls::Toast("not_enough_coin");
    return;
  }
  coins->Coin.SetValue(coins->Coin.Value() - cost);
  Grant();
}

void UIGetProp::OnAdClick() {
  // The ad can end after the panel is destroyed; the handle then gives null and nothing is
  // granted.
  const engine::Handle<UIGetProp> self(this);
  PanelCalls::ShowRwdAD(
      [self](bool earned) {
        if (UIGetProp* panel = self.Get(); panel && earned) panel->Grant();
      },
      Reward::RewardSystem::TypeName(reward_.type));
}

void UIGetProp::Grant() {
  if (!PanelCalls::Collect(reward_)) {
    engine::Log::Error("UIGetProp: the prop cannot be granted yet");
    return;
  }
  // Set before closing, because OnAnimationOutEnd reads it.
  getSuccess_ = true;
  OnBackClick();
}

void UIGetProp::OnAnimationOutEnd() {
  // The listener is moved out of callback_ before it is called, so a new one stored by Init during
  // that call is not wiped.
  PopUIPanel::OnAnimationOutEnd();
  // Heard once: a later showing brings its own listener.
  if (std::function<void(bool)> callback = std::exchange(callback_, nullptr)) callback(getSuccess_);
}

}  // namespace Tolvane::UI::UIPanel
