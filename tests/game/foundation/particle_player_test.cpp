/*
 * Drives the particle player inside a headless app and checks when queued effects start and which
 * instance plays them. Requests go in through AddParticle, wait in a queue per effect name, and
 * are served when the app steps, so each test queues first, steps, and then looks at the instance.
 * Effects supplies the loader and path prefix, BuildSpark stands behind two registered template
 * names, and a shared counter shows how many instances were really built. The last test leaves the
 * player out and walks the game's registered effect templates instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/asset_catalogue.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/addressables_utility.h"
#include "game/foundation/particle_effects.h"
#include "game/foundation/particle_player.h"

using engine::ParticleEffect;
using engine::Vector3;
using Fennix::Particle::AbstractParticleSystemSystem;

namespace {

// Lives at namespace scope because BuildSpark is a plain function with no object to hold state.
// Both registered templates raise it, so it counts instances across names.
int builds = 0;

// A small burst that lives a quarter second, as a template builds it.
engine::GameObject* BuildSpark(engine::Transform* parent) {
  // A request served by an existing instance does not come through here, which is how the tests
  // tell reuse from a new build.
  ++builds;
  engine::GameObject* object = engine::GameObject::Create("Spark", parent);
  ParticleEffect* effect = object->AddComponent<ParticleEffect>();
  engine::ParticleEffectSettings& s = effect->Settings();
  s.looping = false;
  // With play on awake off, an IsPlaying result in the tests comes from the player's own call and
  // not from the object waking up.
  s.playOnAwake = false;
  s.duration = 0.1f;
  // With no steady rate the burst is the sole source of particles. Emission ends after 0.1 s and a
  // particle lives 0.25 s, so the effect is over by 0.35 s, well inside the half second the first
  // test waits.
  s.rateOverTime = 0;
  s.burstCount = 3;
  s.startLifetime = {0.25f, 0.25f};
  s.startSpeed = {0, 0};
  return object;
}

// The player with its templates under "FX/".
class Effects : public AbstractParticleSystemSystem {
 protected:
  // The loader belongs to this player, so the returned pointer is good for as long as the player
  // lives.
  Fennix::Interface::IAssetLoader* Loader() const override { return &loader_; }
  // Prepended to the requested name: "Spark" is looked up as "FX/Spark", the key SetUp registers,
  // and the missing-template test finds "FX/Missing" in the log.
  std::string Path() const override { return "FX/"; }

 private:
  // Mutable because Loader() is const yet has to hand out a non-const pointer.
  mutable Tolvane::Utility::AddressablesUtility loader_;
};

class ParticlePlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The counter outlives each fixture, so without this reset a test would start with the builds
    // of the one before.
    builds = 0;
    engine::Templates::Register("FX/Spark", BuildSpark);
    engine::Templates::Register("FX/Other", BuildSpark);
    effects.Init();
  }

  // Declared before the player so that the app is constructed first and destroyed last; the
  // player's scene objects need a running world around them.
  engine::HeadlessApp app;
  Effects effects;
};

}  // namespace

TEST_F(ParticlePlayerTest, ThreeRequestsForOneEffectPlayOnThreeFramesOnTheSameInstance) {
  // Each callback appends the effect it was given, so the size counts served requests and the
  // entries show which instance served them.
  std::vector<ParticleEffect*> seen;
  // One number sets both position and scale: the request for 2 plays at (2, 0, 0) with scale 2.
  // Frame n can then be matched to request n, which also proves first-in, first-out order.
  for (float x : {1.0f, 2.0f, 3.0f})
    effects.AddParticle("Spark", {x, 0, 0}, x, [&seen](ParticleEffect* e) { seen.push_back(e); });
  EXPECT_EQ(builds, 0);  // nothing plays before the driver's step

  for (int frame = 1; frame <= 3; ++frame) {
    app.Step();
    // An assertion that stops the test, because back() on an empty vector is undefined. Exactly
    // one more callback per frame is the pacing rule being checked.
    ASSERT_EQ(seen.size(), static_cast<size_t>(frame));
    ParticleEffect* effect = seen.back();
    EXPECT_EQ(effect, seen.front());
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_NEAR(Vector3::Distance(effect->GetTransform()->Position(), {float(frame), 0, 0}), 0, 1e-5);
    EXPECT_EQ(effect->GetTransform()->LocalScale(), Vector3::One() * float(frame));
    // One request leaves the queue per step, so the count runs 2, 1, 0.
    EXPECT_EQ(effects.PendingCount("Spark"), 3 - frame);
  }
  EXPECT_EQ(builds, 1);
  ParticleEffect* effect = seen.front();
  // Instances hang under the player's own object. Together with world-space simulation, set on the
  // instance though BuildSpark leaves it alone, this is part of the contract.
  EXPECT_EQ(effect->GetTransform()->GetParent(), effects.ParticlesObject()->GetTransform());
  EXPECT_EQ(effect->Settings().simulationSpace, engine::ParticleSimulationSpace::World);

  // Done, it switches itself off; the next request brings the same instance back.
  app.RunSeconds(0.5f);
  EXPECT_FALSE(effect->GetGameObject()->ActiveSelf());
  // No callback this time; the argument is optional and the effect pointer from the earlier
  // requests is still the one to watch.
  effects.AddParticle("Spark", {4, 0, 0}, 1);
  app.Step();
  EXPECT_TRUE(effect->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(effect->IsPlaying());
  EXPECT_EQ(effects.GetParticleSystem("Spark"), effect);
  // Four requests and a switch-off later there is still a single build.
  EXPECT_EQ(builds, 1);
}

// The limit of one play per frame holds per name, not for the whole player, so two names are both
// served by one step.
TEST_F(ParticlePlayerTest, DifferentEffectsPlayInTheSameStep) {
  effects.AddParticle("Spark", {0, 0, 0}, 1);
  effects.AddParticle("Other", {5, 0, 0}, 1);
  app.Step();
  EXPECT_TRUE(effects.GetParticleSystem("Spark")->IsPlaying());
  EXPECT_TRUE(effects.GetParticleSystem("Other")->IsPlaying());
  // Both names share BuildSpark, so the lookup by name is what keeps the two instances apart.
  EXPECT_NE(effects.GetParticleSystem("Spark"), effects.GetParticleSystem("Other"));
}

TEST_F(ParticlePlayerTest, AMissingTemplateIsLoggedOnceAndDroppedWhileOthersPlay) {
  engine::LogCapture logs;
  effects.AddParticle("Missing", {0, 0, 0}, 1);
  // Queued twice so that logging per request would show up as two errors.
  effects.AddParticle("Missing", {0, 0, 0}, 1);
  effects.AddParticle("Spark", {1, 0, 0}, 1);
  app.Step();
  EXPECT_TRUE(effects.GetParticleSystem("Spark")->IsPlaying());
  // A second step gives a leftover request its chance to be tried again. The queue must be empty
  // and the error count still one afterwards.
  app.Step();
  EXPECT_EQ(effects.PendingCount("Missing"), 0);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(logs.Contains("FX/Missing", engine::LogLevel::Error));
  // Asked after the error count was checked, so anything these lookups might log cannot change
  // that result.
  EXPECT_EQ(effects.GetParticleSystem("Missing"), nullptr);
  EXPECT_EQ(effects.InstantiateTemplate("Missing"), nullptr);
}

TEST_F(ParticlePlayerTest, ADriverOutlivingItsPlayerStepsNoMore) {
  engine::GameObject* driver = nullptr;
  {
    // The inner scope destroys the player with a request still queued, while the app and the
    // driver object live on.
    Effects shortLived;
    shortLived.Init();
    shortLived.AddParticle("Spark", {0, 0, 0}, 1);
    // Fetched before the scope closes, since the player can no longer be asked afterwards.
    driver = shortLived.ParticlesObject();
  }
  ASSERT_NE(driver, nullptr);
  app.Step();  // would call into the destroyed player
  // The fixture's own player has no requests, so a build here could come only from the destroyed
  // player's queue.
  EXPECT_EQ(builds, 0);
}

TEST(ParticleEffectTemplates, EveryEffectBuildsAnEffectWithShippedImages) {
  engine::HeadlessApp app;
  ASSERT_TRUE(engine::AssetCatalogue::Init(engine::AssetCatalogue::DefaultRoot()));
  Tolvane::Effects::RegisterParticleEffectTemplates();
  for (const char* name : {"Paired_UI", "ADLockerBreak", "ChainBreak", "Fireworks", "Fireworks_Ball", "BlackHole",
                           "MoreTime", "Magic_Bar", "Blink", Tolvane::Effects::kCloudInEffect,
                           Tolvane::Effects::kCloudOutEffect}) {
    engine::GameObject* copy = engine::Templates::Instantiate(name);
    ASSERT_NE(copy, nullptr) << name;
    ParticleEffect* root = copy->GetComponent<ParticleEffect>();
    ASSERT_NE(root, nullptr) << name;
    // A looping root would never finish, and the player reuses and switches off instances on the
    // assumption that they do.
    EXPECT_FALSE(root->Settings().looping) << name;  // one-shots, so the player can switch them off
    // Checks the textures of nested parts as well as the root, since an effect may be made of
    // several emitters.
    for (ParticleEffect* part : copy->GetComponentsInChildren<ParticleEffect>(true)) {
      EXPECT_TRUE(engine::AssetCatalogue::Exists(part->Settings().texture))
          << name << "/" << part->GetGameObject()->GetName() << ": " << part->Settings().texture;
    }
    // Played, it shows particles and then dies out.
    root->Play();
    app.Step();
    EXPECT_TRUE(root->IsAlive()) << name;
    // Sets an upper limit on length: an effect added to the list must have died out about three
    // seconds after it was played.
    app.RunSeconds(3);
    EXPECT_FALSE(root->IsAlive()) << name;
  }
}
