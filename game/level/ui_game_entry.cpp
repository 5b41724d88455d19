/*
 * Runs the window shown before a level: it displays the level number and stamina state, starts the
 * level if stamina allows, and offers a free boost for watching an ad. The stamina icons follow a
 * tick registered in Awake and are also set on each opening. The ad path goes from OnFreeGiftClick
 * through OnADFinished to the reward panel, with FreeGiftTarget choosing where the boost lands.
 * SetParts must run before Awake, since the buttons are wired there.
 */
#include "game/level/ui_game_entry.h"

#include <string>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/home/stamina_system.h"
#include "game/level/ui_game_services.h"
#include "game/models/level_model.h"
#include "game/models/start_power_model.h"

namespace Tolvane::UI::UIPanel {

using PanelCalls::Arch;
using PanelCalls::Lang;

void UIGameEntry::SetParts(const Parts& parts) {
  txtLevel_ = parts.txtLevel;
  btnStart_ = parts.btnStart;
  btnFreeGift_ = parts.btnFreeGift;
  goInfiniteStamina_ = parts.goInfiniteStamina;
  goStamina_ = parts.goStamina;
  // Cleared first, so a second call replaces the slots. Their order matters, because
  // FreeGiftTarget finds a slot by its index.
  propBtns_.clear();
  for (engine::Transform* t : parts.propBtns) propBtns_.emplace_back(t);
}

void UIGameEntry::Awake() {
  PopUIPanel::Awake();
  if (engine::Button* start = btnStart_.Get()) start->onClick.AddListener([this] { OnStartClick(); });
  if (engine::Button* gift = btnFreeGift_.Get()) gift->onClick.AddListener([this] { OnFreeGiftClick(); });
  // Called at once, then every second until the panel goes.
  if (auto* stamina = Arch().GetSystem<Systems::StaminaSystem>())
    tick_ = stamina->RegisterOnTick(
        [this](int, engine::TimeSpan, engine::TimeSpan forInfinite) { OnTick(forInfinite.TotalSeconds() > 0); });
}

// Ends the tick, whose callback captures this panel.
void UIGameEntry::OnDestroy() { tick_ = {}; }

// Exactly one of the two icons is on at a time.
void UIGameEntry::OnTick(bool infinite) {
  if (engine::GameObject* icon = goInfiniteStamina_.Get()) icon->SetActive(infinite);
  if (engine::GameObject* icon = goStamina_.Get()) icon->SetActive(!infinite);
}

engine::Task<void> UIGameEntry::OnAnimationIn(engine::CancellationToken token) {
  auto* level = Arch().GetModel<Models::LevelModel>();
  if (engine::Text* text = txtLevel_.Get())
    text->SetText(engine::Format("{0} {1}", Lang().Get("level"), level ? level->CurrentLevel.Value() : 1));
  if (auto* boosts = Arch().GetModel<Models::StartPowerModel>()) boosts->AdjustStartPowerUps();
  // Sets the icons before the animation starts, so a reopened window doesn't wait for the next
  // tick.
  if (auto* stamina = Arch().GetSystem<Systems::StaminaSystem>()) OnTick(stamina->IsInfinite());
  co_await PopUIPanel::OnAnimationIn(token);
}

void UIGameEntry::OnStartClick() {
  auto* stamina = Arch().GetSystem<Systems::StaminaSystem>();
  // A missing stamina system counts as not enough stamina. This is only a check; no stamina is
  // deducted in this method.
  if (!stamina || !stamina->CanStartGame()) {
    PanelCalls::Toast("not_enough_stamina");
    return;
  }
  if (Systems::GameSystem* game = PanelCalls::Game()) game->ClearAllAndStartCurrentLevel();
}

void UIGameEntry::OnFreeGiftClick() {
  // The ad reports back later, when the panel may be gone; a handle then yields null and the
  // result is dropped.
  const engine::Handle<UIGameEntry> self(this);
  PanelCalls::ShowRwdAD(
      [self](bool earned) {
        if (UIGameEntry* panel = self.Get()) panel->OnADFinished(earned);
      },
      "free_gift");
}

engine::Transform* UIGameEntry::FreeGiftTarget(int rewardType) const {
  // Slots follow the reward types from start_cart on, so start_cart + 2 maps to index 2, the third
  // slot. A type outside the range or a slot whose object is gone gives an error and null.
  const int slot = rewardType - static_cast<int>(Reward::RewardType::start_cart);
  if (slot < 0 || slot >= static_cast<int>(propBtns_.size()) || !propBtns_[static_cast<size_t>(slot)]) {
    engine::Log::Error("UIGameEntry: no boost slot for reward type " + std::to_string(rewardType));
    return nullptr;
  }
  return propBtns_[static_cast<size_t>(slot)].Get();
}

void UIGameEntry::OnADFinished(bool earned) {
  if (!earned) return;
  Reward::Reward reward;
  // The boost is drawn only after the ad was earned; when none can be drawn, nothing is granted.
  if (!PanelCalls::GetFreeStartProp(reward)) {
    engine::Log::Error("UIGameEntry: no free boost can be drawn yet");
    return;
  }
  // The reward panel flies the boost to its slot (or the window's centre) and grants it.
  engine::Transform* target = FreeGiftTarget(static_cast<int>(reward.type));
  // Without a slot the boost flies to the window, or to this object if there is no window, so a
  // missing slot never costs the player the reward.
  if (!target) target = Panel() ? Panel() : GetTransform();
  PanelCalls::ShowRewards({reward}, target->Position());
}

}  // namespace Tolvane::UI::UIPanel
