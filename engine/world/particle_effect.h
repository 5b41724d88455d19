#pragma once
// A small particle system: emits camera-facing quads of one texture that fly, fall,
// shrink or fade over their life. Enough for sparkles, breaks and trails; effects are
// built by their templates from these settings.

#include <string>
#include <vector>

#include "engine/world/renderer.h"

namespace engine {

enum class ParticleSimulationSpace {
  Local,  // live particles move with the effect
  World,  // live particles stay where they were emitted when the effect moves
};

enum class ParticleStopAction {
  None,
  Disable,  // deactivates the effect's object once stopped and empty
  Destroy,  // destroys the effect's object once stopped and empty
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

// Drawn uniformly, both ends included.
struct ParticleRange {
  float min = 1, max = 1;
};

struct ParticleEffectSettings {
  float duration = 5;  // seconds of one emission cycle
  bool looping = true;
  float startDelay = 0;
  bool playOnAwake = true;  // plays each time the object becomes active
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  ParticleStopAction stopAction = ParticleStopAction::None;
  int maxParticles = 1000;

  ParticleRange startLifetime{5, 5};  // seconds
  ParticleRange startSpeed{5, 5};     // units per second, times the effect's scale
  ParticleRange startSize{1, 1};      // units, times the effect's scale
  Color startColor;
  // Each particle's colour is its start colour times this blend over its life.
  Color colorOverLifeStart = Color::White();
  Color colorOverLifeEnd = Color::White();
  float endSizeScale = 1;  // size at the end of life, relative to the start size
  float gravity = 0;       // units per second squared, pulling down

  float rateOverTime = 10;  // particles per second while emitting
  int burstCount = 0;       // particles at the start of each cycle

  // Particles leave from within `radius` of the effect, heading along `direction` (the
  // effect's local axes) turned by up to half of `spreadDegrees` either way about z.
  Vector3 direction{0, 1, 0};
  float spreadDegrees = 360;
  float radius = 0;

  std::string texture;  // asset key; empty: the material's main texture
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0;
  float lifetime = 1;
  float size = 1;
  Color color;
};

class ParticleEffect final : public Renderer {
 public:
  ParticleEffectSettings& Settings() { return settings_; }
  const ParticleEffectSettings& Settings() const { return settings_; }

  // Starts the emission cycle from the beginning, also while already playing (live
  // particles stay). `withChildren` does the same for effects on child objects.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  // Removes every live particle.
  void Clear(bool withChildren = true);

  // From Play until Stop, or until a non-looping cycle ended and its particles died.
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return playing_ && emitting_; }
  // Emitting, waiting for its start delay, or holding live particles.
  bool IsAlive(bool withChildren = true) const;
  int ParticleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& Particles() const { return particles_; }
  // Seconds since Play, start delay included.
  float Time() const { return time_; }

  // Advances by `seconds`; Update calls it with the frame's game time.
  void Simulate(float seconds);

  void CollectDrawItems(internal::DrawSink& sink) const override;
  bool WantsUpdate() const override { return true; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

 private:
  std::vector<ParticleEffect*> Subtree(bool withChildren);
  void Emit(int count);
  void FinishIfDone();

  ParticleEffectSettings settings_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool stopActionPending_ = false;
  float time_ = 0;
  float nextBurst_ = 0;  // emission time of the next burst
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
};

}  // namespace engine
