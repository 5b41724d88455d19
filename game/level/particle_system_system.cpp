/*
 * Turns an effect type into its name and passes the request to the base player, which takes
 * effects by name.
 */
#include "game/level/particle_system_system.h"

#include <array>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "game/foundation/addressables_utility.h"

namespace Tolvane::Systems {

namespace {
// Indexed by the enum's value, so the order must match ParticleType: 3 gives "Fireworks".
constexpr std::array<std::string_view, 9> kNames = {
    "Paired_UI", "ADLockerBreak", "ChainBreak", "Fireworks", "Fireworks_Ball",
    "BlackHole", "MoreTime",      "Magic_Bar",  "Blink",
};
}  // namespace

std::string_view ParticleTypeName(ParticleType type) {
  // A negative value becomes a huge index here, so the one upper bound check covers it too.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view{};
}

void ParticleSystemSystem::Init() {
  // Set before the base Init runs, as Loader() hands out this pointer.
  loader_ = GetUtility<Utility::AddressablesUtility>();
  AbstractParticleSystemSystem::Init();
}

void ParticleSystemSystem::AddParticle(ParticleType type, engine::Vector3 pos, float scale, BeforePlay beforePlay) {
  const std::string_view name = ParticleTypeName(type);
  if (name.empty()) {
    engine::Log::Warning("ParticleSystemSystem: no effect " + std::to_string(static_cast<int>(type)));
    return;
  }
  AbstractParticleSystemSystem::AddParticle(std::string(name), pos, scale, std::move(beforePlay));
}

void ParticleSystemSystem::AddParticles(engine::Vector3 pos, const std::vector<ParticleType>& types) {
  for (ParticleType type : types) AddParticle(type, pos, 1, nullptr);
}

}  // namespace Tolvane::Systems
