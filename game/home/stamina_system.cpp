#include "game/home/stamina_system.h"

#include <cstdint>

#include "engine/base/datetime.h"
#include "game/models/stamina_model.h"

namespace Tolvane::Systems {

using Models::StaminaModel;

namespace {
int64_t NowTicks() { return engine::Clock::Now().Ticks(); }
}  // namespace

void StaminaSystem::Init() { staminaModel = GetModel<StaminaModel>(); }

int StaminaSystem::GetStamina() {
  if (!staminaModel) return StaminaModel::MaxStamina;
  const int64_t now = NowTicks();
  const int64_t full = staminaModel->StaminaFullTicks.Value();
  if (now >= full) return StaminaModel::MaxStamina;
  const float x = static_cast<float>(StaminaModel::MaxStamina) -
                  static_cast<float>(full - now) / static_cast<float>(StaminaModel::StaminaRecoverTime);
  if (x < 0) {
    // Only a clock set back can put the full moment this far ahead.
    staminaModel->StaminaFullTicks.SetValue(now + StaminaModel::MaxStamina * StaminaModel::StaminaRecoverTime);
    return 0;
  }
  return static_cast<int>(x);
}

bool StaminaSystem::IsInfinite() {
  if (!staminaModel) return false;
  const int64_t now = NowTicks();
  if (now >= staminaModel->StaminaInfiniteTicks.Value()) staminaModel->StaminaInfiniteTicks.SetValue(0);
  return staminaModel->StaminaInfiniteTicks.Value() - now > 0;
}

bool StaminaSystem::CanStartGame() { return GetStamina() > 0 || IsInfinite(); }

bool StaminaSystem::CanRestartGame() { return GetStamina() > 1 || IsInfinite(); }

bool StaminaSystem::TryUseStamina(int count) {
  if (IsInfinite()) return true;
  if (!staminaModel) return false;
  const int have = GetStamina();
  if (have < count) return false;
  const int64_t spend = static_cast<int64_t>(count) * StaminaModel::StaminaRecoverTime;
  if (have == StaminaModel::MaxStamina) {
    staminaModel->StaminaFullTicks.SetValue(NowTicks() + spend);
  } else {
    staminaModel->StaminaFullTicks.SetValue(staminaModel->StaminaFullTicks.Value() + spend);
  }
  return true;
}

}  // namespace Tolvane::Systems
