#pragma once
// Plays the game's effects by name through the kit's effect player: one live instance
// per effect, requests queued per name and played one per name each frame.
//
//   particles->AddParticle(ParticleType::Paired_UI, uiPoint, 1, nullptr);

#include <string_view>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "game/foundation/particle_player.h"

namespace Tolvane::Systems {

// The effects of level play; an effect's asset key is its name here.
enum class ParticleType {
  Paired_UI = 0,
  ADLockerBreak = 1,
  ChainBreak = 2,
  Fireworks = 3,
  Fireworks_Ball = 4,
  BlackHole = 5,
  MoreTime = 6,
  Magic_Bar = 7,
  Blink = 8,
};

// The type's name ("Paired_UI"); empty for a value outside the list.
std::string_view ParticleTypeName(ParticleType type);

class ParticleSystemSystem : public engine::ISystem, public Fennix::Particle::AbstractParticleSystemSystem {
 public:
  // Creates the player's driver object; needs a current world.
  void Init() override;

  using AbstractParticleSystemSystem::AddParticle;
  // Queues the effect of `type` at `pos` with `scale`; `beforePlay` (may be empty) gets
  // the effect just before it plays.
  void AddParticle(ParticleType type, engine::Vector3 pos, float scale, BeforePlay beforePlay);
  // Each type at `pos`, scale 1.
  void AddParticles(engine::Vector3 pos, const std::vector<ParticleType>& types);

 protected:
  Fennix::Interface::IAssetLoader* Loader() const override { return loader_; }
  // Effects sit at the top of the asset keys: the key is the name.
  std::string Path() const override { return {}; }

 private:
  Fennix::Interface::IAssetLoader* loader_ = nullptr;
};

}  // namespace Tolvane::Systems
