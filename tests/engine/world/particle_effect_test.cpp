/*
 * Checks the life of a particle effect: emission by burst and rate, aging, stopping, the stop
 * action, and the quads it adds to the draw list. The World drives it all: Play only starts the
 * cycle, and particles are born, moved and removed as Step runs. A particle has age 0 at the end
 * of the step that bears it, which the expected counts rely on. Effects below a root in the
 * transform tree play along with it and delay its stop action.
 */
#include "engine/world/particle_effect.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/draw_list.h"
#include "tests/engine/world/world_test_util.h"

namespace engine {
namespace {

using testing::MakeCamera;
using testing::Near;

// Quarter-second frames add up exactly, so cycle ends fall on frame boundaries.
constexpr float kFrame = 0.25f;

// Built the way a template builds it: settings in place before the effect wakes.
ParticleEffect* MakeEffect(const char* name, Transform* parent = nullptr) {
  // The scope lasts until the function returns and holds back waking until then. Without it the
  // effect could wake with playOnAwake still at its default, which starts it.
  World::ConstructionScope scope;
  GameObject* go = GameObject::Create(name, parent);
  auto* fx = go->AddComponent<ParticleEffect>();
  ParticleEffectSettings& s = fx->Settings();
  s.playOnAwake = false;
  s.looping = false;
  s.duration = 1;
  s.rateOverTime = 0;
  s.burstCount = 5;
  // Equal bounds make the random range a fixed value, so tests can predict the frame in which
  // particles die.
  s.startLifetime = {0.6f, 0.6f};
  s.startSpeed = {1, 2};
  s.startSize = {0.2f, 0.2f};
  s.texture = "spark";
  return fx;
}

TEST(ParticleEffect, OneShotBurstsThenDeactivatesItsObjectWhenDone) {
  World world;
  ParticleEffect* fx = MakeEffect("Paired_UI");
  fx->Settings().stopAction = ParticleStopAction::Disable;
  EXPECT_FALSE(fx->IsAlive());
  fx->Play();
  EXPECT_TRUE(fx->IsPlaying());
  // No particle exists before the first step; an effect that is still playing counts as alive.
  EXPECT_TRUE(fx->IsAlive());
  world.Step(kFrame);
  EXPECT_EQ(fx->ParticleCount(), 5);
  world.Step(kFrame);
  world.Step(kFrame);
  // Born in the first step, the particles are now 0.5 s old, still under their 0.6 s.
  EXPECT_EQ(fx->ParticleCount(), 5);  // the burst comes once per cycle
  EXPECT_TRUE(fx->GetGameObject()->ActiveSelf());
  world.Step(kFrame);  // particles die (0.75 > 0.6) as the 1 s cycle ends
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_FALSE(fx->GetGameObject()->ActiveSelf());

  // Replayed after reactivation it runs again, and again switches itself off.
  fx->GetGameObject()->SetActive(true);
  // Reactivation alone does not start it, as playOnAwake is off.
  fx->Play();
  world.Step(kFrame);
  EXPECT_EQ(fx->ParticleCount(), 5);
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_FALSE(fx->GetGameObject()->ActiveSelf());
}

TEST(ParticleEffect, StopLetsParticlesLiveOutThenRunsTheStopAction) {
  World world;
  ParticleEffect* fx = MakeEffect("Trail");
  fx->Settings().looping = true;
  fx->Settings().rateOverTime = 8;  // two per frame
  fx->Settings().burstCount = 0;
  fx->Settings().stopAction = ParticleStopAction::Destroy;
  // The effect destroys its own object, which leaves the raw pointer dangling; the handle can
  // still be asked whether the object exists.
  Handle<GameObject> object(fx->GetGameObject());
  fx->Play();
  for (int i = 0; i < 8; ++i) world.Step(kFrame);  // looping: goes on past its duration
  EXPECT_TRUE(fx->IsEmitting());
  // The groups aged 0, 0.25 and 0.5 s are alive; the next older one, at 0.75 s, is gone.
  EXPECT_EQ(fx->ParticleCount(), 6);  // 0.6 s of life at two per frame: three frames' worth
  fx->Stop();
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_TRUE(fx->IsAlive());
  world.Step(kFrame);
  EXPECT_EQ(fx->ParticleCount(), 4);  // no new ones
  EXPECT_TRUE(object);
  // This step leaves the last two particles, and the next one removes them and runs the stop
  // action.
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_FALSE(object);  // destroyed once empty
}

TEST(ParticleEffect, StopAndClearEndsAtOnceAndNoStopActionWithoutPlay) {
  World world;
  ParticleEffect* fx = MakeEffect("Break");
  fx->Settings().stopAction = ParticleStopAction::Disable;
  // The stop action needs a preceding Play, or an idle effect would switch its object off in its
  // first frame.
  world.Step(kFrame);  // never played: stays as it is
  EXPECT_TRUE(fx->GetGameObject()->ActiveSelf());
  fx->Play();
  world.Step(kFrame);
  fx->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsAlive());
  // The stop action is looked for only after one more step, so don't count on it having run when
  // Stop returns.
  world.Step(kFrame);
  EXPECT_FALSE(fx->GetGameObject()->ActiveSelf());
}

TEST(ParticleEffect, StartDelayRateAndRestartWhilePlaying) {
  World world;
  ParticleEffect* fx = MakeEffect("Blink");
  ParticleEffectSettings& s = fx->Settings();
  s.startDelay = 0.5f;
  s.burstCount = 3;
  s.rateOverTime = 4;
  // A life far beyond the test keeps deaths out of the counts below.
  s.startLifetime = {10, 10};
  fx->Play();
  world.Step(kFrame);
  world.Step(kFrame);  // the delay ends exactly here: the burst is due
  EXPECT_EQ(fx->ParticleCount(), 3);
  EXPECT_TRUE(fx->IsAlive());
  world.Step(kFrame);  // a quarter second at 4 per second
  EXPECT_EQ(fx->ParticleCount(), 4);
  fx->Play();  // restarts the cycle, keeps what is alive
  EXPECT_FLOAT_EQ(fx->Time(), 0);
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  // The delay applies again after a restart: two frames of waiting end with a new burst of 3, and
  // the third frame adds 1 to the 4 kept.
  EXPECT_EQ(fx->ParticleCount(), 4 + 3 + 1);
  fx->Clear();
  EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST(ParticleEffect, ChildrenPlayAlongAndKeepTheRootAlive) {
  World world;
  ParticleEffect* root = MakeEffect("ADLockerBreak");
  root->Settings().burstCount = 1;
  root->Settings().startLifetime = {0.2f, 0.2f};
  root->Settings().stopAction = ParticleStopAction::Disable;
  ParticleEffect* child = MakeEffect("Shards", root->GetTransform());
  child->Settings().startLifetime = {1.6f, 1.6f};
  root->Play();
  EXPECT_TRUE(child->IsPlaying());
  world.Step(kFrame);
  EXPECT_EQ(child->ParticleCount(), 5);
  // Five steps make 1.25 s: the root has finished its 1 s cycle, while the child's particles are 1
  // s old with 1.6 s to live.
  for (int i = 0; i < 4; ++i) world.Step(kFrame);  // past the root's cycle; the child's particles live on
  EXPECT_EQ(root->ParticleCount(), 0);
  EXPECT_TRUE(root->IsAlive(true));
  EXPECT_FALSE(root->IsAlive(false));
  EXPECT_TRUE(root->GetGameObject()->ActiveSelf());
  // The child's particles reach 1.5 s in the second of these steps and die at 1.75 s in the third,
  // which frees the root to run its stop action.
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  EXPECT_FALSE(root->GetGameObject()->ActiveSelf());

  // Without children only the root plays.
  root->GetGameObject()->SetActive(true);
  root->Play(false);
  EXPECT_FALSE(child->IsPlaying());
}

TEST(ParticleEffect, PlayOnAwakeAndDeactivationClears) {
  World world;
  GameObject* go = GameObject::Create("CargoBlink");
  // Deactivated first, the object does not wake the new component, so the rate can be set before
  // it plays.
  go->SetActive(false);
  auto* fx = go->AddComponent<ParticleEffect>();
  fx->Settings().rateOverTime = 20;
  EXPECT_FALSE(fx->IsPlaying());
  go->SetActive(true);
  EXPECT_TRUE(fx->IsPlaying());
  world.Step(kFrame);
  // 20 per second over a quarter second.
  EXPECT_EQ(fx->ParticleCount(), 5);
  go->SetActive(false);
  // Deactivation clears at once, without a step.
  EXPECT_EQ(fx->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsPlaying());
}

TEST(ParticleEffect, SimulationSpaceDecidesWhetherParticlesFollowTheEffect) {
  World world;
  world.SetScreen(1080, 1920);
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  ParticleEffect* worldFx = MakeEffect("World");
  ParticleEffect* localFx = MakeEffect("Local");
  for (ParticleEffect* fx : {worldFx, localFx}) {
    // One particle at rest: a shift seen below can only come from moving the effect.
    fx->Settings().burstCount = 1;
    fx->Settings().startSpeed = {0, 0};
    fx->Settings().startLifetime = {5, 5};
  }
  worldFx->Settings().simulationSpace = ParticleSimulationSpace::World;
  worldFx->Play();
  localFx->Play();
  // The particles must be born before the effects move, or both would start at the new places.
  world.Step(kFrame);
  worldFx->GetTransform()->SetPosition({1, 0, 0});
  localFx->GetTransform()->SetPosition({-1, 0, 0});
  localFx->GetTransform()->SetLocalScale({2, 2, 2});
  auto items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 2u);
  for (const WorldDrawItem& it : items) {
    EXPECT_EQ(it.kind, WorldDrawKind::Particle);
    EXPECT_EQ(it.texture, "spark");
    Vector3 centre = (it.world[0] + it.world[2]) * 0.5f;
    float size = it.world[2].x - it.world[0].x;
    // Both quads have the same depth, so they are told apart by their object, not by their index.
    if (it.object.Get() == worldFx->GetGameObject()) {
      EXPECT_TRUE(Near(centre, {0, 0, 0}));  // stayed where it was born
      EXPECT_NEAR(size, 0.2f, 1e-4f);
    } else {
      EXPECT_TRUE(Near(centre, {-1, 0, 0}));  // moved and grew with the effect
      // The effect's scale of 2 doubles the start size of 0.2.
      EXPECT_NEAR(size, 0.4f, 1e-4f);
    }
  }
}

TEST(ParticleEffect, ParticlesMoveFadeAndShrinkOverTheirLife) {
  World world;
  world.SetScreen(1080, 1920);
  Camera* cam = MakeCamera({0, 0, -10}, {0, 0, 0});
  ParticleEffect* fx = MakeEffect("Fireworks");
  ParticleEffectSettings& s = fx->Settings();
  s.burstCount = 1;
  s.startLifetime = {1, 1};
  s.startSpeed = {2, 2};
  s.spreadDegrees = 0;  // straight up
  s.gravity = 4;
  s.startColor = {1, 0, 0.2f, 1};
  s.colorOverLifeEnd = {1, 1, 1, 0};
  s.endSizeScale = 0;
  fx->Play();
  world.Step(kFrame);  // born
  world.Step(kFrame);  // a quarter second old: v = 2 - 4 * 0.25, moved 0.25 s at that speed
  const Particle& p = fx->Particles().at(0);
  EXPECT_NEAR(p.velocity.y, 1, 1e-5f);
  // Velocity changes before position: 1 * 0.25 = 0.25. Moving first, at the old speed of 2, would
  // give 0.5.
  EXPECT_NEAR(p.position.y, 0.25f, 1e-5f);
  auto items = BuildWorldDrawList(*cam);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_NEAR(items[0].color.a, 0.75f, 1e-5f);
  // The colour over life multiplies the start colour instead of replacing it: zero green stays
  // zero, though the end colour has full green. Alpha goes from 1 to 0 and is 0.75 after a quarter
  // of the life.
  EXPECT_NEAR(items[0].color.g, 0, 1e-5f);
  // The size shrinks towards endSizeScale 0, leaving three quarters of it.
  EXPECT_NEAR(items[0].world[2].x - items[0].world[0].x, 0.2f * 0.75f, 1e-5f);
}

TEST(ParticleEffect, EmissionDoesNotDisturbTheGameRandomSequence) {
  World world;
  ParticleEffect* fx = MakeEffect("Sparkle");
  // A speed range and a radius give the emission random values to draw; with fixed settings the
  // test would prove little.
  fx->Settings().startSpeed = {0, 5};
  fx->Settings().radius = 1;
  Random::InitState(42);
  const Random::State before = Random::GetState();
  fx->Play();
  world.Step(kFrame);
  // Unless particles were really emitted, an unchanged random state would say nothing.
  ASSERT_EQ(fx->ParticleCount(), 5);
  const Random::State after = Random::GetState();
  EXPECT_EQ(before.x, after.x);
  EXPECT_EQ(before.w, after.w);
  // The particles still differ from each other.
  EXPECT_NE(fx->Particles()[0].velocity.x, fx->Particles()[1].velocity.x);
}

}  // namespace
}  // namespace engine
