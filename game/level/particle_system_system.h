#pragma once
// Plays effects by name.

#include "engine/app/architecture.h"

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

class ParticleSystemSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
