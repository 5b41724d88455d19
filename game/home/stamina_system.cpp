/*
 * Works out lives from the stored moment of full stamina, and unlimited play from a second stored
 * moment, both in clock ticks. Spending moves the full moment later and gaining moves it earlier,
 * by one recovery time per life. Init has to find the model first: without it GetStamina reports
 * full, while spending outside an infinite period fails and gains are ignored.
 */
#include "game/home/stamina_system.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/log.h"
#include "game/foundation/sec_ticker_utility.h"
#include "game/models/stamina_model.h"

namespace Tolvane::Systems {

using engine::DateTime;
using engine::TimeSpan;
using Models::StaminaModel;

namespace {
int64_t NowTicks() { return engine::Clock::Now().Ticks(); }
}  // namespace

void StaminaSystem::Init() {
  staminaModel = GetModel<StaminaModel>();
  if (auto* ticker = GetUtility<Utility::SecTickerUtility>()) {
    // The handler captures this, so its token is kept in a member to tie the registration to the
    // system.
    secTick_ = ticker->Register([this](const DateTime& now) { Tick(now); });
  } else {
    engine::Log::Warning("StaminaSystem: no one-second ticker; the stamina widgets update only on changes");
  }
}

int StaminaSystem::GetStamina() {
  if (!staminaModel) return StaminaModel::MaxStamina;
  const int64_t now = NowTicks();
  const int64_t full = staminaModel->StaminaFullTicks.Value();
  if (now >= full) return StaminaModel::MaxStamina;
  // With full stamina 1.5 recovery times away, 5 - 1.5 = 3.5 is cut to 3 lives: a partly recovered
  // life does not count yet.
  const float x = static_cast<float>(StaminaModel::MaxStamina) -
                  static_cast<float>(full - now) / static_cast<float>(StaminaModel::StaminaRecoverTime);
  // This read can therefore write to the model, capping the wait at one complete refill.
  if (x < 0) {
    // Only a clock set back can put the full moment this far ahead.
    staminaModel->StaminaFullTicks.SetValue(now + StaminaModel::MaxStamina * StaminaModel::StaminaRecoverTime);
    return 0;
  }
  return static_cast<int>(x);
}

TimeSpan StaminaSystem::TimeToFull(DateTime now) const {
  if (!staminaModel) return TimeSpan::Zero();
  return TimeSpan(staminaModel->StaminaFullTicks.Value()) - TimeSpan(now.Ticks());
}

TimeSpan StaminaSystem::TimeForInfinite(DateTime now) const {
  if (!staminaModel) return TimeSpan::Zero();
  return TimeSpan(staminaModel->StaminaInfiniteTicks.Value()) - TimeSpan(now.Ticks());
}

bool StaminaSystem::IsInfinite() {
  if (!staminaModel) return false;
  const DateTime now = engine::Clock::Now();
  if (now.Ticks() >= staminaModel->StaminaInfiniteTicks.Value()) staminaModel->StaminaInfiniteTicks.SetValue(0);
  return TimeForInfinite(now) > TimeSpan::Zero();
}

bool StaminaSystem::IsFull() { return GetStamina() == StaminaModel::MaxStamina || IsInfinite(); }

bool StaminaSystem::CanStartGame() { return GetStamina() > 0 || IsInfinite(); }

bool StaminaSystem::CanRestartGame() { return GetStamina() > 1 || IsInfinite(); }

bool StaminaSystem::TryUseStamina(int count) {
  // Checked first, so play during an infinite period leaves the full moment untouched.
  if (IsInfinite()) return true;
  if (!staminaModel) return false;
  const int have = GetStamina();
  if (have < count) return false;
  // One life spent from full puts the moment one recovery time ahead, which reads as 4. Below full
  // the stored moment is pushed instead, so progress survives: 3.5 becomes 2.5.
  const int64_t spend = static_cast<int64_t>(count) * StaminaModel::StaminaRecoverTime;
  const DateTime now = engine::Clock::Now();
  if (have == StaminaModel::MaxStamina) {
    // The recovery clock starts now, not at a full moment long past.
    staminaModel->StaminaFullTicks.SetValue(now.Ticks() + spend);
  } else {
    staminaModel->StaminaFullTicks.SetValue(staminaModel->StaminaFullTicks.Value() + spend);
  }
  Tick(now);
  return true;
}

void StaminaSystem::GainStamina(int count) {
  if (!staminaModel) return;
  if (GetStamina() < StaminaModel::MaxStamina) {
    // The moment may fall into the past, which reads as full.
    const int64_t gain = static_cast<int64_t>(count) * StaminaModel::StaminaRecoverTime;
    staminaModel->StaminaFullTicks.SetValue(staminaModel->StaminaFullTicks.Value() - gain);
  }
  Tick(engine::Clock::Now());
}

void StaminaSystem::AddInfiniteStamina(int minutes) {
  if (!staminaModel) return;
  // Zero lies before any current time, so GetStamina reads it as full.
  staminaModel->StaminaFullTicks.SetValue(0);
  // Time still left is extended, not replaced.
  const int64_t from = std::max(NowTicks(), staminaModel->StaminaInfiniteTicks.Value());
  staminaModel->StaminaInfiniteTicks.SetValue(from + static_cast<int64_t>(minutes) * TimeSpan::TicksPerMinute);
}

engine::Subscription StaminaSystem::RegisterOnTick(TickHandler handler) {
  // Calling an empty std::function would throw, so it is never added.
  if (!handler) return {};
  // The list passes a single value, so this wrapper unpacks it into the handler's three arguments.
  engine::Subscription token = onTick_.Add([handler](const TickValues& v) {
    handler(v.stamina, v.timeToFull, v.timeForInfinite);
  });
  const DateTime now = engine::Clock::Now();
  handler(GetStamina(), TimeToFull(now), TimeForInfinite(now));
  return token;
}

void StaminaSystem::Tick(DateTime now) {
  onTick_.Invoke(TickValues{GetStamina(), TimeToFull(now), TimeForInfinite(now)});
}

}  // namespace Tolvane::Systems
