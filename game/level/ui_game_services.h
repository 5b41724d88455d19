#pragma once
// What the level and menu panels ask of their neighbours. Calls into services whose
// operation is not in the build yet do nothing (an ad that cannot be shown earns no
// reward); none of them makes up a result.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/tasks/task.h"
#include "game/foundation/language_system.h"
#include "game/foundation/pop_msg_system.h"
#include "game/foundation/reward.h"
#include "game/home/reward_system.h"
#include "game/level/game_mode.h"
#include "game/level/game_system.h"
#include "game/services/ad_system.h"
#include "game/services/firebase_system.h"
#include "game/tutorials/guide_system.h"

namespace Tolvane::UI::PanelCalls {

// The game's container.
engine::IArchitecture& Arch();

// The level flow; null only without a container.
Systems::GameSystem* Game();

// The container's language system; without one an empty table, whose texts are their keys.
Localization::LanguageSystem& Lang();

// The toast with the text of a language key.
void Toast(std::string_view key);

// "normal_" or "daily_" before the reason of a restart or an interstitial.
std::string SourcePrefix(Models::GameMode mode);

// Restarts the level for `reason` ("pause", "timeout", "no_place"), named after the mode.
void Restart(const std::string& reason);

// A rewarded ad; `onFinished` hears whether the reward was earned.
template <class Ads = AD::ADSystem>
void ShowRwdAD(std::function<void(bool)> onFinished, const std::string& source) {
  if constexpr (requires(Ads& a) { a.ShowRwdAD(std::move(onFinished), source); }) {
    if (auto* ads = Arch().GetSystem<Ads>()) ads->ShowRwdAD(std::move(onFinished), source);
  }
}

template <class Ads = AD::ADSystem>
void ShowInterstitialAD(const std::string& source) {
  if constexpr (requires(Ads& a) { a.ShowInterstitialAD(source); }) {
    if (auto* ads = Arch().GetSystem<Ads>()) ads->ShowInterstitialAD(source);
  }
}

// The analytics of a level start.
template <class Analytics = Firebase::FirebaseSystem>
void LevelStart() {
  if constexpr (requires(Analytics& a) { a.LevelStart(); }) {
    if (auto* analytics = Arch().GetSystem<Analytics>()) analytics->LevelStart();
  }
}

// Ends a running tutorial.
template <class Guides = Guide::GuideSystem>
void ClearGuide() {
  if constexpr (requires(Guides& g) { g.Clear(); }) {
    if (auto* guides = Arch().GetSystem<Guides>()) guides->Clear();
  }
}

// The more-time bonus after a time-up; runs on by itself.
template <class G = Systems::GameSystem>
void AddTime(G* game) {
  if constexpr (requires(G& g) { g.AddTime(); }) {
    if (game) {
      if constexpr (requires(G& g) { g.AddTime().Forget(); }) {
        game->AddTime().Forget();
      } else {
        game->AddTime();
      }
    }
  }
}

// The reward operations the prop panel and the free gift use; each answers whether the
// reward system offers it.
template <class R = Reward::RewardSystem>
bool CanPrice() {
  return requires(R& r, Reward::RewardType t) { r.GetRewardCost(t); };
}
template <class R = Reward::RewardSystem>
int GetRewardCost(Reward::RewardType type) {
  if constexpr (requires(R& r) { r.GetRewardCost(type); }) {
    if (auto* rewards = Arch().GetSystem<R>()) return rewards->GetRewardCost(type);
  }
  return 0;
}
template <class R = Reward::RewardSystem>
bool CanCollect() {
  return requires(R& r, const Reward::Reward& reward) { r.Collect(reward); };
}
template <class R = Reward::RewardSystem>
bool Collect(const Reward::Reward& reward) {
  if constexpr (requires(R& r) { r.Collect(reward); }) {
    if (auto* rewards = Arch().GetSystem<R>()) {
      rewards->Collect(reward);
      return true;
    }
  }
  return false;
}
template <class R = Reward::RewardSystem>
bool GetFreeStartProp(Reward::Reward& out) {
  if constexpr (requires(R& r) { out = r.GetFreeStartProp(); }) {
    if (auto* rewards = Arch().GetSystem<R>()) {
      out = rewards->GetFreeStartProp();
      return true;
    }
  }
  return false;
}

// Grants rewards the player won through the reward reveal (no chest, no double), whose
// icons fly to `flyTarget` (world position).
void ShowRewards(const std::vector<Reward::Reward>& rewards, engine::Vector3 flyTarget);


// Back to the menu from a daily-challenge level, under the clouds: free, the win streak
// untouched, the menu opens on the daily-challenge tab.
void ReturnToMenuFromDaily();
// The back action of the time-up and no-room panels: the leave confirmation over them in
// normal levels, straight back to the menu in the daily challenge.
void LeaveLostLevel();
// Giving a normal level up (after the confirmation): the interstitial, one life, the win
// streak reset, then back to the menu under the clouds.
void GiveUpNormalLevel();

}  // namespace Tolvane::UI::PanelCalls
