// Praise words and effects: which word, colour and voice a combo gets, the word's 1.6 s
// on the praise layer and its way back to the pool, effect requests queued by name, and
// the level's calls reaching both services.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world/audio.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/audio_system.h"
#include "game/foundation/main.h"
#include "game/foundation/particle_effects.h"
#include "game/level/fly_templates.h"
#include "game/level/internal/level_calls.h"
#include "game/level/particle_system_system.h"
#include "game/level/praise_system.h"
#include "game/level/public_pool.h"
#include "game/ui_framework/ui_manager.h"

namespace {

using engine::Color;
using engine::Vector3;
using Tolvane::Architectures::Main;
using Tolvane::Systems::ParticleSystemSystem;
using Tolvane::Systems::ParticleType;
using Tolvane::Systems::PraiseSystem;
using Tolvane::Systems::PublicPool;

// Runs the praise and effect services on a headless app without loading the play scene. The app is
// a member, so its world exists before SetUp and is still there during TearDown.
class PraiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fresh container gives each test empty queues and pools, which the exact counts below
    // depend on. Templates and the UI manager are set up before the services are fetched.
    Main::ResetForTests();
    Tolvane::Game::RegisterFlyTemplates();
    Tolvane::Effects::RegisterParticleEffectTemplates();
    Fennix::UI::UIManager::Init();
    praise = Main::Interface().GetSystem<PraiseSystem>();
    particles = Main::Interface().GetSystem<ParticleSystemSystem>();
    pools = Main::Interface().GetSystem<PublicPool>();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can use these pointers
    // unchecked.
    ASSERT_NE(praise, nullptr);
    ASSERT_NE(particles, nullptr);
    ASSERT_NE(pools, nullptr);
  }
  void TearDown() override {
    app.GetWorld().DestroySceneObjects();
    app.Step();
    // Some tests end with a word still on screen. Killing the tweens before the container is reset
    // keeps a half-finished animation from running on into the next test.
    engine::Tweens::KillAll();
    Main::ResetForTests();
  }

  engine::Transform* Layer() {
    return Fennix::UI::UIManager::Existing()
        ->GetCustomLayer(PraiseSystem::LayerName, PraiseSystem::LayerSortOrder)
        ->GetTransform();
  }
  // The words showing on the praise layer.
  std::vector<engine::Text*> Shown() {
    std::vector<engine::Text*> out;
    engine::Transform* layer = Layer();
    // Only a Text on a direct child of the layer counts, and it must be active in the hierarchy,
    // so hidden children left on the layer are not taken for showing words.
    for (int i = 0; i < layer->ChildCount(); ++i)
      if (auto* text = layer->GetChild(i)->GetGameObject()->GetComponent<engine::Text>();
          text && text->GetGameObject()->ActiveInHierarchy())
        out.push_back(text);
    return out;
  }
  // The effect sources that last played `clip`.
  std::vector<engine::AudioSource*> Voices(const std::string& clip) {
    std::vector<engine::AudioSource*> out;
    auto* audio = Main::Interface().GetSystem<Tolvane::Audio::AudioSystem>();
    // Searches inactive sources too and leaves out the music source. The clip is matched as a
    // substring, so a path around the name does no harm.
    for (auto* source : audio->KitObject()->GetComponentsInChildren<engine::AudioSource>(true))
      if (source != audio->BgmSource() && source->Clip().find(clip) != std::string::npos) out.push_back(source);
    return out;
  }

  engine::HeadlessApp app;
  // Borrowed from the container: these three are fetched in SetUp and must not be used once
  // TearDown has reset it.
  PraiseSystem* praise = nullptr;
  ParticleSystemSystem* particles = nullptr;
  PublicPool* pools = nullptr;
};

// Compares with a tolerance to absorb float rounding. At 1e-4 it is still far below one 8-bit
// colour step, 1/255 or about 0.0039, so neighbouring colours stay distinct.
bool Same(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

TEST_F(PraiseTest, ComboPicksWordColourAndVoice) {
  const Color orange = Color::FromRGBA8(238, 117, 13), green = Color::FromRGBA8(36, 210, 23),
              yellow = Color::FromRGBA8(255, 186, 24);
  // Combos 1 and 2 lie below the first word, and 45 shows that combos above 30 keep its word.
  // Colour and voice are not read when word is null.
  const struct Case {
    int combo;
    const char* word;  // null: nothing shows
    Color colour;
    const char* voice;
  } cases[] = {
      {1, nullptr, {}, nullptr},         {2, nullptr, {}, nullptr},
      {3, "Good", orange, "praise_good"}, {4, "Cool", green, "praise_cool"},
      {13, "Brilliant", orange, "praise_brilliant"}, {30, "Wow", yellow, "praise_wow"},
      {45, "Wow", yellow, "praise_wow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo);
    praise->ShowPraise(c.combo, {0, 0, 0});
    const std::vector<engine::Text*> shown = Shown();
    if (!c.word) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    engine::Text* text = shown.front();
    EXPECT_EQ(text->GetText(), c.word);
    EXPECT_EQ(text->GetColor().a, 1);
    ASSERT_TRUE(text->HasGradient());
    EXPECT_TRUE(Same(text->GradientBottom(), c.colour));
    // The top of the gradient is the bottom times 1.5, alpha included and without clamping:
    // orange's red is 238/255, about 0.933, and becomes 1.4.
    EXPECT_TRUE(Same(text->GradientTop(), {c.colour.r * 1.5f, c.colour.g * 1.5f, c.colour.b * 1.5f, 1.5f}));
    // The number of sources is left open because an earlier one may still hold the same clip, as
    // when 45 repeats the voice of 30.
    const std::vector<engine::AudioSource*> voices = Voices(c.voice);
    ASSERT_FALSE(voices.empty());
    EXPECT_FLOAT_EQ(voices.back()->Volume(), 0.5f);
    app.RunSeconds(1.7f);  // the word is gone before the next case
  }
}

TEST_F(PraiseTest, AWordRisesFadesAndGoesBackToThePoolAfterOnePointSixSeconds) {
  praise->ShowPraise(5, {0, 0, 0});
  std::vector<engine::Text*> shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  engine::Text* text = shown.front();
  engine::Transform* tr = text->GetTransform();
  const Vector3 start = tr->LocalPosition();
  // No frame has run since ShowPraise, so this is the starting state: the word grows from nothing.
  EXPECT_EQ(tr->LocalScale(), Vector3::Zero());

  // Runs in steps of 0.01 s. After one second the word is at full size and 180 units up, with its
  // fade begun but not finished.
  app.RunSeconds(1.0f, 0.01f);
  EXPECT_NEAR(tr->LocalScale().x, 1, 0.02f);
  EXPECT_NEAR(tr->LocalPosition().y - start.y, 180, 0.5f);
  EXPECT_LT(text->GetColor().a, 1);
  EXPECT_GT(text->GetColor().a, 0);

  // Brings the total to 1.55 s, just short of the end: the word must still show and must not be
  // back in the pool.
  app.RunSeconds(0.55f, 0.01f);
  EXPECT_EQ(Shown().size(), 1u);
  EXPECT_EQ(pools->PraisePool->CurCount(), 0);

  // The total is now 1.65 s, just past the end, so the word has left the layer and lies idle.
  app.RunSeconds(0.1f, 0.01f);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(pools->PraisePool->CurCount(), 1);

  // The next word reuses it, opaque again.
  praise->ShowPraise(3, {0, 0, 0});
  shown = Shown();
  ASSERT_EQ(shown.size(), 1u);
  // The same pointer proves reuse. The fade had lowered this text's alpha, so showing it again has
  // to restore it.
  EXPECT_EQ(shown.front(), text);
  EXPECT_EQ(text->GetColor().a, 1);
}

TEST_F(PraiseTest, EffectsQueueByTheirTypesName) {
  std::vector<engine::ParticleEffect*> played;
  auto note = [&played](engine::ParticleEffect* e) { played.push_back(e); };
  // The third argument is the scale, checked below as twice Vector3::One(). The callback receives
  // the effect when it plays.
  particles->AddParticle(ParticleType::Paired_UI, {10, 20, 0}, 2, note);
  particles->AddParticle(ParticleType::Paired_UI, {30, 40, 0}, 1, note);
  particles->AddParticles({5, 5, 0}, {ParticleType::BlackHole, ParticleType::MoreTime});
  EXPECT_EQ(particles->PendingCount("Paired_UI"), 2);
  EXPECT_EQ(particles->PendingCount("BlackHole"), 1);
  EXPECT_EQ(particles->PendingCount("MoreTime"), 1);

  app.Step();
  // Each name has its own queue and plays one entry per frame. The first step takes Paired_UI from
  // 2 to 1 and BlackHole from 1 to 0, yet only one effect is noted because AddParticles was given
  // no callback.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->GetGameObject()->GetName(), "Paired_UI");
  EXPECT_EQ(played[0]->GetTransform()->LocalScale(), Vector3::One() * 2);
  EXPECT_EQ(particles->PendingCount("Paired_UI"), 1);
  EXPECT_EQ(particles->PendingCount("BlackHole"), 0);
  app.Step();
  EXPECT_EQ(played.size(), 2u);
}

TEST_F(PraiseTest, EveryEffectTypeHasSomethingToPlay) {
  engine::LogCapture log;
  // Walks the enum by number, so it relies on the values running from 0 to Blink without gaps. A
  // type added after Blink would not be covered unless this bound moves.
  for (int type = 0; type <= static_cast<int>(ParticleType::Blink); ++type) {
    const auto t = static_cast<ParticleType>(type);
    SCOPED_TRACE(std::string(Tolvane::Systems::ParticleTypeName(t)));
    bool played = false;
    // The callback writes to a local of this iteration, so the step below must play the effect
    // before the local goes out of scope.
    particles->AddParticle(t, {0, 0, 0}, 1, [&played](engine::ParticleEffect* e) { played = e->GetGameObject() != nullptr; });
    app.Step();
    EXPECT_TRUE(played);
  }
  EXPECT_FALSE(log.Contains("Particle template"));
}

TEST_F(PraiseTest, LevelCallsReachPraiseAndEffects) {
  const engine::IArchitecture& arch = Main::Interface();
  Tolvane::Game::LevelCalls::ShowPraise(arch, 3, {0, 0, 0});
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown().front()->GetText(), "Good");
  Tolvane::Game::LevelCalls::AddParticle(arch, ParticleType::ChainBreak, {0, 0, 0}, 1);
  // No frame has run since the call, so the request is still waiting in its queue and can be
  // counted.
  EXPECT_EQ(particles->PendingCount("ChainBreak"), 1);
}

}  // namespace
