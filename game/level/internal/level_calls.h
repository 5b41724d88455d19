#pragma once
// Calls from level play into its neighbours: sound, toasts, effects, praise, ads,
// analytics, drop mode and the panels. The calls into effects, praise, ads and analytics
// reach their service once it offers the operation and do nothing before, so a board
// plays the same while those services are still being filled in. Nothing here returns a
// made-up result.

#include <functional>
#include <string>
#include <utility>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/tasks/task.h"
#include "game/foundation/audio_key.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/language_system.h"
#include "game/foundation/pop_msg_system.h"
#include "game/level/box_drop_system.h"
#include "game/level/particle_system_system.h"
#include "game/level/praise_system.h"
#include "game/services/ad_system.h"
#include "game/services/firebase_system.h"

namespace Tolvane::Game::LevelCalls {

inline void PlaySfx(const engine::IArchitecture& arch, Tolvane::Audio::AudioKey key) {
  if (auto* audio = arch.GetSystem<Tolvane::Audio::AudioSystem>()) audio->PlaySfx(key);
}

// The combo sound, pitched by the step (1 to 7).
inline void PlayComboSound(const engine::IArchitecture& arch, int step) {
  if (auto* audio = arch.GetSystem<Tolvane::Audio::AudioSystem>()) audio->OnCombo(step);
}

template <class Particles = Systems::ParticleSystemSystem>
void AddParticle(const engine::IArchitecture& arch, Systems::ParticleType type, engine::Vector3 position, float scale) {
  if constexpr (requires(Particles & p) { p.AddParticle(type, position, scale, nullptr); }) {
    if (auto* particles = arch.GetSystem<Particles>()) particles->AddParticle(type, position, scale, nullptr);
  }
}

template <class Praise = Systems::PraiseSystem>
void ShowPraise(const engine::IArchitecture& arch, int combo, engine::Vector3 position) {
  if constexpr (requires(Praise & p) { p.ShowPraise(combo, position); }) {
    if (auto* praise = arch.GetSystem<Praise>()) praise->ShowPraise(combo, position);
  }
}

// The toast with the text of a language key.
inline void ShowToast(const engine::IArchitecture& arch, const std::string& key) {
  auto* language = arch.GetSystem<Tolvane::Localization::LanguageSystem>();
  if (auto* toasts = arch.GetSystem<Tolvane::PopMsg::PopMsgSystem>()) toasts->Show(language ? language->Get(key) : key);
}

template <class Ads = Tolvane::AD::ADSystem>
void ShowInterstitial(const engine::IArchitecture& arch, const std::string& source) {
  if constexpr (requires(Ads & a) { a.ShowInterstitialAD(source); }) {
    if (auto* ads = arch.GetSystem<Ads>()) ads->ShowInterstitialAD(source);
  }
}

// A rewarded ad; `onFinished` hears whether the reward was earned.
template <class Ads = Tolvane::AD::ADSystem>
void ShowRewardedAd(const engine::IArchitecture& arch, std::function<void(bool)> onFinished,
                    const std::string& source) {
  if constexpr (requires(Ads & a) { a.ShowRwdAD(std::move(onFinished), source); }) {
    if (auto* ads = arch.GetSystem<Ads>()) ads->ShowRwdAD(std::move(onFinished), source);
  }
}

// Analytics of a level start: a fresh start without a source, a restart with one.
template <class Analytics = Tolvane::Firebase::FirebaseSystem>
void LevelStarted(const engine::IArchitecture& arch, const std::string& source) {
  if constexpr (requires(Analytics & a) {
                  a.LevelStart();
                  a.LevelRestart(source);
                }) {
    auto* analytics = arch.GetSystem<Analytics>();
    if (!analytics) return;
    if (source.empty()) {
      analytics->LevelStart();
    } else {
      analytics->LevelRestart(source);
    }
  }
}

template <class Analytics = Tolvane::Firebase::FirebaseSystem>
void DailyChallengeStarted(const engine::IArchitecture& arch, const std::string& source) {
  if constexpr (requires(Analytics & a) {
                  a.DailyChallengeStart();
                  a.DailyChallengeRestart(source);
                }) {
    auto* analytics = arch.GetSystem<Analytics>();
    if (!analytics) return;
    if (source.empty()) {
      analytics->DailyChallengeStart();
    } else {
      analytics->DailyChallengeRestart(source);
    }
  }
}

// Drop mode: decided at each normal level start, off for daily and stored boards.
inline void SetDropModeFor(const engine::IArchitecture& arch, int level) {
  if (auto* drop = arch.GetSystem<Systems::BoxDropSystem>()) drop->SetOn(level);
}

inline void TurnDropModeOff(const engine::IArchitecture& arch) {
  if (auto* drop = arch.GetSystem<Systems::BoxDropSystem>()) drop->On.SetValue(false);
}

// Rearranges the loaded board into the drop columns when drop mode is on.
inline void ParseDropBoxLevel(const engine::IArchitecture& arch) {
  if (auto* drop = arch.GetSystem<Systems::BoxDropSystem>()) drop->TryParseDropBoxLevel();
}

inline bool DropModeOn(const engine::IArchitecture& arch) {
  auto* drop = arch.GetSystem<Systems::BoxDropSystem>();
  return drop && drop->On.Value();
}

// The panel steps of a level, through the UI manager when there is one.
// Runs `step` while the clouds cover the screen (at once without the cover).
void RunUnderCloud(std::function<void()> step);
// Clears every panel and shows the in-level screen.
void ShowGameScreen();
void CloseTopPanel();
void ShowLosePanel();
void ShowTimesUpPanel();
// Shows the win panel of the mode and completes when its show has finished.
engine::Task<void> ShowWinPanel(bool dailyChallenge);
// The store-review prompt after some wins; completes once it has closed.
engine::Task<void> TryShowReview(int level);
// The attribution event of a won level.
void SendWinAttribution(int level);

// Where a combo's stars fly: the star icon of the in-level star bar, in UI space, and
// the transform they fly under. Nothing while no in-level screen is up.
struct StarBarTarget {
  engine::Vector3 position;
  engine::Transform* parent = nullptr;
};
bool FindStarBarTarget(StarBarTarget& target);

}  // namespace Tolvane::Game::LevelCalls
