#include "game/foundation/particle_effects.h"

#include <cmath>
#include <string>

#include "engine/assets/templates.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/particle_effect.h"

namespace Tolvane::Effects {
namespace {

using engine::Color;
using engine::GameObject;
using engine::ParticleEffect;
using engine::ParticleEffectSettings;
using engine::Transform;
using engine::Vector3;

constexpr const char* kGlow = "Sprites/Effects/glow";
constexpr const char* kSparkle = "Sprites/Effects/sparkle";
constexpr const char* kStar = "Sprites/Effects/star";
constexpr const char* kConfetti = "Sprites/Effects/confetti";
constexpr const char* kRing = "Sprites/Effects/ring";
constexpr const char* kCloud = "Sprites/Effects/cloud";
constexpr const char* kChainLink = "Sprites/Board/chain_link";
constexpr const char* kShackle = "Sprites/Board/padlock_shackle";
constexpr const char* kHalfLeft = "Sprites/Board/padlock_half_l";
constexpr const char* kHalfRight = "Sprites/Board/padlock_half_r";

constexpr Color Rgb(int r, int g, int b, float a = 1) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }
constexpr Color kFadeOut{1, 1, 1, 0};

// A one-shot burst: `count` particles at the start of a short cycle, nothing after.
ParticleEffectSettings Burst(const char* texture, int count, float lifeMin, float lifeMax, float speedMin,
                             float speedMax, float sizeMin, float sizeMax, Color color) {
  ParticleEffectSettings s;
  s.texture = texture;
  s.looping = false;
  s.playOnAwake = false;
  s.duration = 0.1f;
  s.rateOverTime = 0;
  s.burstCount = count;
  s.maxParticles = count;
  s.startLifetime = {lifeMin, lifeMax};
  s.startSpeed = {speedMin, speedMax};
  s.startSize = {sizeMin, sizeMax};
  s.startColor = color;
  s.colorOverLifeEnd = kFadeOut;
  s.simulationSpace = engine::ParticleSimulationSpace::World;
  return s;
}

// A part of an effect: its own object (a child of `parent`, or a root) with one emitter.
ParticleEffect* Part(const char* name, Transform* parent, const ParticleEffectSettings& settings,
                     Vector3 localPosition = {}) {
  GameObject* object = GameObject::Create(name, parent);
  object->GetTransform()->SetLocalPosition(localPosition);
  ParticleEffect* effect = object->AddComponent<ParticleEffect>();
  effect->Settings() = settings;
  return effect;
}

Transform* T(ParticleEffect* effect) { return effect->GetTransform(); }

// A flash of light behind a burst.
ParticleEffectSettings Flash(float size, float life, Color color, float grow = 1.6f) {
  ParticleEffectSettings s = Burst(kGlow, 1, life, life, 0, 0, size, size, color);
  s.endSizeScale = grow;
  return s;
}

// A ring that widens and fades.
ParticleEffectSettings Shockwave(float size, float life, Color color, float grow = 3) {
  ParticleEffectSettings s = Burst(kRing, 1, life, life, 0, 0, size, size, color);
  s.endSizeScale = grow;
  return s;
}

// Interface effects, in UI pixels.

GameObject* BuildPairedUI(Transform* parent) {
  // Golden stars pop out of the vanished good, over a warm flash and a ring.
  ParticleEffectSettings stars = Burst(kStar, 12, 0.35f, 0.6f, 260, 560, 22, 44, Rgb(255, 214, 90));
  stars.endSizeScale = 0.2f;
  stars.gravity = 700;
  ParticleEffect* root = Part("Paired_UI", parent, stars);
  ParticleEffectSettings sparks = Burst(kSparkle, 8, 0.25f, 0.45f, 120, 320, 30, 56, Color::White());
  sparks.endSizeScale = 0.3f;
  Part("Sparks", T(root), sparks);
  Part("Flash", T(root), Flash(150, 0.22f, Rgb(255, 240, 200, 0.9f)));
  Part("Ring", T(root), Shockwave(70, 0.3f, Rgb(255, 226, 140, 0.8f), 3.2f));
  return root->GetGameObject();
}

GameObject* BuildMoreTime(Transform* parent) {
  // Fresh green-cyan stars and a ring around the clock.
  ParticleEffectSettings stars = Burst(kStar, 14, 0.45f, 0.75f, 200, 460, 20, 40, Rgb(110, 240, 170));
  stars.endSizeScale = 0.2f;
  stars.gravity = 300;
  ParticleEffect* root = Part("MoreTime", parent, stars);
  ParticleEffectSettings sparks = Burst(kSparkle, 6, 0.3f, 0.5f, 60, 180, 36, 64, Rgb(200, 255, 250));
  sparks.endSizeScale = 0.2f;
  Part("Sparks", T(root), sparks);
  Part("Flash", T(root), Flash(170, 0.3f, Rgb(150, 255, 220, 0.8f)));
  Part("Ring", T(root), Shockwave(90, 0.4f, Rgb(120, 240, 210, 0.85f), 2.8f));
  return root->GetGameObject();
}

GameObject* BuildMagicBar(Transform* parent) {
  // Pink and violet glitter drifts up while the good changes.
  ParticleEffectSettings glitter = Burst(kSparkle, 12, 0.5f, 0.85f, 80, 260, 36, 70, Rgb(255, 150, 235));
  glitter.spreadDegrees = 140;
  glitter.radius = 30;
  glitter.gravity = -120;  // floats upwards
  glitter.endSizeScale = 0.1f;
  ParticleEffect* root = Part("Magic_Bar", parent, glitter);
  ParticleEffectSettings violet = glitter;
  violet.texture = kStar;
  violet.burstCount = violet.maxParticles = 6;
  violet.startColor = Rgb(170, 120, 255);
  violet.startSize = {22, 40};
  Part("Stars", T(root), violet);
  Part("Flash", T(root), Flash(200, 0.35f, Rgb(240, 170, 255), 1.3f));
  return root->GetGameObject();
}

GameObject* BuildBlink(Transform* parent) {
  // A few twinkles around a gift: they appear big and close to nothing.
  ParticleEffectSettings twinkle = Burst(kSparkle, 5, 0.45f, 0.7f, 0, 25, 60, 110, Rgb(255, 250, 220));
  twinkle.radius = 70;
  twinkle.endSizeScale = 0;
  ParticleEffect* root = Part("Blink", parent, twinkle);
  Part("Glow", T(root), Flash(160, 0.4f, Rgb(255, 236, 170, 0.7f), 1.2f));
  return root->GetGameObject();
}

GameObject* BuildFireworks(Transform* parent) {
  // A bloom of sparks; its caller tints it through the start colour.
  ParticleEffectSettings bloom = Burst(kGlow, 36, 0.8f, 1.2f, 260, 420, 16, 28, Color::White());
  bloom.gravity = 160;
  bloom.endSizeScale = 0.3f;
  ParticleEffect* root = Part("Fireworks", parent, bloom);
  ParticleEffectSettings glints = Burst(kSparkle, 12, 0.6f, 1.0f, 150, 300, 24, 40, Color::White());
  glints.gravity = 120;
  glints.endSizeScale = 0.2f;
  Part("Glints", T(root), glints);
  // Paper bits that flutter down after the bloom, in party colours.
  const Color paper[] = {Rgb(255, 95, 126), Rgb(74, 163, 255), Rgb(255, 201, 60), Rgb(95, 211, 91)};
  for (int i = 0; i < 4; ++i) {
    ParticleEffectSettings confetti = Burst(kConfetti, 6, 1.0f, 1.5f, 120, 260, 14, 22, paper[i]);
    confetti.gravity = 220;
    confetti.colorOverLifeStart = Color::White();
    Part(("Confetti" + std::to_string(i)).c_str(), T(root), confetti);
  }
  return root->GetGameObject();
}

GameObject* BuildFireworksBall(Transform* parent) {
  // The bright heart of a firework and its shock ring.
  ParticleEffect* root = Part("Fireworks_Ball", parent, Flash(140, 0.3f, Color::White(), 1.8f));
  Part("Ring", T(root), Shockwave(80, 0.45f, Rgb(255, 255, 255, 0.7f), 4));
  return root->GetGameObject();
}

// Board effects, in board units.

GameObject* BuildADLockerBreak(Transform* parent) {
  // The padlock bursts: shackle up, halves apart, all falling and fading, with gold sparks.
  constexpr float kPiece = 0.74f;  // the padlock's height on the board
  ParticleEffectSettings shackle = Burst(kShackle, 1, 0.7f, 0.7f, 2.6f, 3.0f, kPiece, kPiece, Color::White());
  shackle.spreadDegrees = 30;
  shackle.gravity = 9;
  shackle.endSizeScale = 0.85f;
  shackle.colorOverLifeStart = Color::White();
  ParticleEffect* root = Part("ADLockerBreak", parent, shackle);
  ParticleEffectSettings left = shackle;
  left.texture = kHalfLeft;
  left.direction = {-1, 0.6f, 0};
  left.spreadDegrees = 20;
  left.startSpeed = {1.8f, 2.3f};
  Part("HalfL", T(root), left);
  ParticleEffectSettings right = left;
  right.texture = kHalfRight;
  right.direction = {1, 0.6f, 0};
  Part("HalfR", T(root), right);
  ParticleEffectSettings sparks = Burst(kStar, 16, 0.3f, 0.6f, 2, 4.5f, 0.08f, 0.16f, Rgb(255, 208, 80));
  sparks.gravity = 6;
  sparks.endSizeScale = 0.3f;
  Part("Sparks", T(root), sparks);
  Part("Flash", T(root), Flash(1.3f, 0.22f, Rgb(255, 236, 180, 0.9f)));
  return root->GetGameObject();
}

GameObject* BuildChainBreak(Transform* parent) {
  // A chain snaps: loose links tumble down with a few cold sparks.
  ParticleEffectSettings links = Burst(kChainLink, 10, 0.55f, 0.8f, 1.5f, 3, 0.2f, 0.28f, Color::White());
  links.gravity = 8;
  links.endSizeScale = 0.8f;
  ParticleEffect* root = Part("ChainBreak", parent, links);
  ParticleEffectSettings sparks = Burst(kSparkle, 10, 0.2f, 0.4f, 1.5f, 3.5f, 0.16f, 0.3f, Rgb(220, 235, 255));
  sparks.endSizeScale = 0.2f;
  Part("Sparks", T(root), sparks);
  Part("Flash", T(root), Flash(0.8f, 0.18f, Rgb(230, 240, 255, 0.7f)));
  return root->GetGameObject();
}

GameObject* BuildBlackHole(Transform* parent) {
  // The shuffle's vortex: violet rings close in one after another over a dark heart.
  ParticleEffectSettings rings = Burst(kRing, 5, 0.6f, 0.6f, 0, 0, 4.2f, 4.6f, Rgb(150, 90, 255, 0.85f));
  rings.burstCount = 0;
  rings.rateOverTime = 7;
  rings.duration = 0.7f;
  rings.maxParticles = 8;
  rings.endSizeScale = 0.05f;
  rings.colorOverLifeStart = {1, 1, 1, 0.3f};
  rings.colorOverLifeEnd = {1, 1, 1, 1};
  ParticleEffect* root = Part("BlackHole", parent, rings);
  ParticleEffectSettings heart = Flash(2.4f, 1.0f, Rgb(60, 20, 110, 0.9f), 0.2f);
  heart.colorOverLifeStart = Color::White();
  Part("Heart", T(root), heart);
  ParticleEffectSettings glitter = Burst(kSparkle, 0, 0.4f, 0.7f, 0.2f, 0.6f, 0.15f, 0.3f, Rgb(230, 190, 255));
  glitter.burstCount = 0;
  glitter.rateOverTime = 30;
  glitter.duration = 0.8f;
  glitter.maxParticles = 40;
  glitter.radius = 2.2f;
  glitter.endSizeScale = 0;
  Part("Glitter", T(root), glitter);
  Part("Flash", T(root), Flash(1.5f, 0.5f, Rgb(200, 160, 255, 0.7f), 2.5f));
  return root->GetGameObject();
}

// The loading cover's clouds, in the cover's own canvas units.

ParticleEffectSettings Puffs(int count, float life, float speedMin, float speedMax, float sizeMin, float sizeMax) {
  ParticleEffectSettings s = Burst(kCloud, count, life * 0.85f, life, speedMin, speedMax, sizeMin, sizeMax,
                                   Color::White());
  s.simulationSpace = engine::ParticleSimulationSpace::Local;
  s.endSizeScale = 1.5f;
  s.spreadDegrees = 50;
  s.radius = 120;
  return s;
}

GameObject* BuildCloudIn(Transform* parent) {
  // Clouds roll in from every side towards the middle while the white rises.
  ParticleEffectSettings centre = Puffs(4, 1.1f, 40, 120, 520, 760);
  centre.spreadDegrees = 360;
  ParticleEffect* root = Part("CloudIn", parent, centre);
  constexpr int kSides = 10;
  for (int i = 0; i < kSides; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSides;
    const Vector3 out{std::cos(angle), std::sin(angle), 0};
    ParticleEffectSettings side = Puffs(3, 1.1f, 700, 1000, 500, 800);
    side.direction = -out;
    Part(("Side" + std::to_string(i)).c_str(), T(root), side, Vector3{out.x * 900, out.y * 1300, 0});
  }
  return root->GetGameObject();
}

GameObject* BuildCloudOut(Transform* parent) {
  // The cover breaks into clouds that drift off to every side and thin out.
  ParticleEffectSettings centre = Puffs(4, 1.0f, 150, 300, 700, 900);
  centre.spreadDegrees = 360;
  centre.endSizeScale = 1.8f;
  ParticleEffect* root = Part("CloudOut", parent, centre);
  constexpr int kRing = 10;
  for (int i = 0; i < kRing; ++i) {
    const float angle = 6.2831853f * (static_cast<float>(i) + 0.5f) / kRing;
    const Vector3 out{std::cos(angle), std::sin(angle), 0};
    ParticleEffectSettings puff = Puffs(3, 1.0f, 800, 1200, 600, 850);
    puff.direction = out;
    Part(("Ring" + std::to_string(i)).c_str(), T(root), puff, Vector3{out.x * 380, out.y * 600, 0});
  }
  return root->GetGameObject();
}

}  // namespace

void RegisterParticleEffectTemplates() {
  engine::Templates::Register("Paired_UI", BuildPairedUI);
  engine::Templates::Register("ADLockerBreak", BuildADLockerBreak);
  engine::Templates::Register("ChainBreak", BuildChainBreak);
  engine::Templates::Register("Fireworks", BuildFireworks);
  engine::Templates::Register("Fireworks_Ball", BuildFireworksBall);
  engine::Templates::Register("BlackHole", BuildBlackHole);
  engine::Templates::Register("MoreTime", BuildMoreTime);
  engine::Templates::Register("Magic_Bar", BuildMagicBar);
  engine::Templates::Register("Blink", BuildBlink);
  engine::Templates::Register(kCloudInEffect, BuildCloudIn);
  engine::Templates::Register(kCloudOutEffect, BuildCloudOut);
}

}  // namespace Tolvane::Effects
