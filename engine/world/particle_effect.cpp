/*
 * Emits, moves, ages and draws particles. Update runs Simulate, which first advances and removes
 * the existing particles and then emits for the time that passed; LateUpdate applies the stop
 * action once the effect and its children are empty, and CollectDrawItems turns the particles into
 * quads that face the camera. Three flags link these steps: Play sets playing, emitting and the
 * pending stop action, while Stop clears only the first two, so the action still follows when the
 * last particle dies.
 */
#include "engine/world/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/internal/draw_sink.h"

namespace engine {
namespace {

// Effects draw from a stream of their own, swapped into the global generator for the
// draws, so a seeded board replays the same whatever effects happened to be on screen.
class EffectRandomScope {
 public:
  EffectRandomScope() : saved_(Random::GetState()) { Random::SetState(Stream()); }
  ~EffectRandomScope() {
    // Store the advanced effect state before restoring the caller's. In the reverse order the
    // effect stream would be overwritten with the global one.
    Stream() = Random::GetState();
    Random::SetState(saved_);
  }
  EffectRandomScope(const EffectRandomScope&) = delete;
  EffectRandomScope& operator=(const EffectRandomScope&) = delete;

 private:
  static Random::State& Stream() {
    static Random::State stream = [] {
      // Seeding goes through the global generator, so its state is saved and put back around the
      // one-time set-up.
      Random::State saved = Random::GetState();
      Random::InitState(0x9e3779b9u);
      Random::State s = Random::GetState();
      Random::SetState(saved);
      return s;
    }();
    return stream;
  }
  Random::State saved_;
};

float Draw(ParticleRange r) { return Random::Range(r.min, r.max); }

// The x axis stands for the whole scale, and the absolute value keeps sizes positive on a mirrored
// object.
float UniformScale(const Transform& t) { return std::fabs(t.LossyScale().x); }

}  // namespace

std::vector<ParticleEffect*> ParticleEffect::Subtree(bool withChildren) {
  if (!withChildren) return {this};
  std::vector<ParticleEffect*> all = GetGameObject()->GetComponentsInChildren<ParticleEffect>(true);
  // Makes sure the effect itself is handled even if the search did not return it.
  if (std::find(all.begin(), all.end(), this) == all.end()) all.insert(all.begin(), this);
  return all;
}

void ParticleEffect::Play(bool withChildren) {
  for (ParticleEffect* e : Subtree(withChildren)) {
    e->playing_ = true;
    e->emitting_ = true;
    // Rearms the stop action, which fires at most once for each Play.
    e->stopActionPending_ = true;
    e->time_ = 0;
    e->nextBurst_ = 0;
    e->rateCarry_ = 0;
  }
}

void ParticleEffect::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleEffect* e : Subtree(withChildren)) {
    e->playing_ = false;
    e->emitting_ = false;
    // Without the clear, particles already in flight live on, since Simulate moves them whether or
    // not the effect is playing.
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) e->particles_.clear();
  }
}

void ParticleEffect::Clear(bool withChildren) {
  for (ParticleEffect* e : Subtree(withChildren)) e->particles_.clear();
}

bool ParticleEffect::IsAlive(bool withChildren) const {
  if (IsEmitting() || !particles_.empty()) return true;
  if (!withChildren) return false;
  // The search already covers the descendants, so each one is asked about itself only.
  for (const ParticleEffect* e : GetGameObject()->GetComponentsInChildren<ParticleEffect>(true))
    if (e != this && e->IsAlive(false)) return true;
  return false;
}

void ParticleEffect::OnEnable() {
  if (settings_.playOnAwake) Play(false);
}

void ParticleEffect::OnDisable() {
  // An effect switched off comes back fresh rather than resuming old particles.
  particles_.clear();
  // Dropping the pending action keeps a disabled effect from running its stop action when it is
  // enabled again without playing.
  playing_ = emitting_ = stopActionPending_ = false;
}

void ParticleEffect::Update() { Simulate(engine::Time::DeltaTime()); }

void ParticleEffect::Simulate(float dt) {
  if (dt < 0) dt = 0;
  const bool world = settings_.simulationSpace == ParticleSimulationSpace::World;
  // Gravity is in world units; local particles are scaled by the effect when drawn.
  float pull = settings_.gravity * dt;
  // Cancels the scale applied at drawing: at scale 2, a pull of 10 is stored as 5 and shows as 10.
  // The floor avoids dividing by zero.
  if (!world) pull /= std::max(UniformScale(*GetTransform()), 1e-6f);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= pull;
    p.position += p.velocity * dt;
  }
  // Expired particles go before new ones are emitted, which frees their places under maxParticles.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (playing_ && emitting_) {
    // e0 and e1 bound this step in emission time, which is negative while the start delay runs.
    float e0 = time_ - settings_.startDelay;
    time_ += dt;
    float e1 = time_ - settings_.startDelay;
    if (e1 >= 0) {
      const float end = settings_.looping ? std::numeric_limits<float>::infinity() : settings_.duration;
      // Catches up on each cycle start the step has reached: with a looping duration of 5, a step
      // from 4 to 11 fires the bursts due at 5 and 10. The test for 0 lets the first burst through
      // even when a non-looping duration is 0.
      while (settings_.burstCount > 0 && nextBurst_ <= e1 && (nextBurst_ == 0 || nextBurst_ < end)) {
        Emit(settings_.burstCount);
        if (settings_.duration <= 0) {
          // With no positive duration the burst time would never move forward and the loop would
          // not end, so such an effect bursts once per Play.
          nextBurst_ = std::numeric_limits<float>::infinity();
          break;
        }
        nextBurst_ += settings_.duration;
      }
      // Counts only the part of the step inside the emission window: with a delay of 1, a step
      // from 0.5 to 1.5 earns 0.5 seconds of rate.
      float span = std::min(e1, end) - std::max(e0, 0.0f);
      if (span > 0 && settings_.rateOverTime > 0) {
        // Carries the fraction over, so low rates work at short steps: 10 per second over 0.016
        // seconds adds 0.16, and the seventh step reaches 1.12, emits one and keeps 0.12.
        rateCarry_ += settings_.rateOverTime * span;
        int n = int(rateCarry_);
        rateCarry_ -= float(n);
        Emit(n);
      }
      if (!settings_.looping && e1 >= settings_.duration) emitting_ = false;
    }
  }
  FinishIfDone();
}

void ParticleEffect::Emit(int count) {
  // Particles beyond the limit are dropped, not owed: the caller has already taken them off the
  // carry.
  count = std::min(count, settings_.maxParticles - int(particles_.size()));
  if (count <= 0) return;
  const Transform& t = *GetTransform();
  const bool world = settings_.simulationSpace == ParticleSimulationSpace::World;
  const float scale = UniformScale(t);
  Vector3 base = settings_.direction.Normalized();
  if (base == Vector3::Zero()) base = Vector3::Up();

  EffectRandomScope randomScope;
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.lifetime = std::max(Draw(settings_.startLifetime), 1e-3f);
    float speed = Draw(settings_.startSpeed);
    p.size = Draw(settings_.startSize);
    p.color = settings_.startColor;
    float turn = Random::Range(-settings_.spreadDegrees * 0.5f, settings_.spreadDegrees * 0.5f);
    Vector3 dir = Quaternion::AngleAxis(turn, Vector3::Forward()) * base;
    Vector3 offset;
    if (settings_.radius > 0) {
      // The square root spreads particles evenly over the disc; a plain random radius would crowd
      // the centre. A draw of 0.25 gives half the radius, whose disc holds a quarter of the area.
      float r = settings_.radius * std::sqrt(Random::Value());
      float a = Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
      offset = {r * std::cos(a), r * std::sin(a), 0};
    }
    if (world) {
      p.position = t.TransformPoint(offset);
      // World particles are drawn at scale 1, so the effect's scale is fixed into speed and size
      // here, and later scaling leaves them as they are.
      p.velocity = t.TransformDirection(dir) * (speed * scale);
      p.size *= scale;
    } else {
      // Local particles live in the effect's own units; its matrix scales them when drawn.
      p.position = offset;
      p.velocity = dir * speed;
    }
    particles_.push_back(p);
  }
}

void ParticleEffect::FinishIfDone() {
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleEffect::LateUpdate() {
  // After every effect's Update, so a root sees its children's particles of this frame.
  if (!stopActionPending_ || IsAlive(true)) return;
  // Cleared before the action runs, so the action is not repeated on later frames.
  stopActionPending_ = false;
  switch (settings_.stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      GetGameObject()->SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      Destroy(GetGameObject());
      break;
  }
}

void ParticleEffect::CollectDrawItems(internal::DrawSink& sink) const {
  if (particles_.empty()) return;
  const CameraView& view = sink.View();
  const bool world = settings_.simulationSpace == ParticleSimulationSpace::World;
  Matrix4x4 toWorld = GetTransform()->LocalToWorldMatrix();
  float scale = world ? 1.0f : UniformScale(*GetTransform());

  internal::DrawSink::Quad q;
  q.kind = WorldDrawKind::Particle;
  Color tint = Color::White();
  if (const auto& m = SharedMaterial()) {
    tint = m->GetColor();
    q.texture = &m->MainTexture();
  }
  // The effect's own texture wins over the material's, but the material's colour still tints it.
  if (!settings_.texture.empty()) q.texture = &settings_.texture;

  for (const Particle& p : particles_) {
    float life = p.lifetime > 0 ? p.age / p.lifetime : 1;
    Vector3 c = world ? p.position : toWorld.MultiplyPoint3x4(p.position);
    // Size blends from 1 to endSizeScale over life: a particle of size 1 with an end scale of 0
    // has a half size of 0.375 at a quarter of its life, at scale 1.
    float half = 0.5f * p.size * scale * Mathf::LerpUnclamped(1, settings_.endSizeScale, life);
    // Built from the camera's axes, so turning the effect moves local particles around but never
    // tilts their quads.
    Vector3 r = view.right * half, u = view.up * half;
    q.world[0] = c - r - u;
    q.world[1] = c - r + u;
    q.world[2] = c + r + u;
    q.world[3] = c + r - u;
    q.color = p.color * Color::Lerp(settings_.colorOverLifeStart, settings_.colorOverLifeEnd, life) * tint;
    sink.Add(q);
  }
}

}  // namespace engine
