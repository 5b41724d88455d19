// Flights of coins, stars and reward icons on the fly layer: their lengths with and
// without trails, the objects going back to their pools at the end and when a flight is
// killed, the callback at the very end, the burst spread, and where FlyRewardItem goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/headless/headless_app.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/world/particle_effect.h"
#include "game/foundation/main.h"
#include "game/foundation/particle_effects.h"
#include "game/foundation/reward.h"
#include "game/home/reward_system.h"
#include "game/level/fly_object_system.h"
#include "game/level/fly_templates.h"
#include "game/level/public_pool.h"
#include "game/ui_framework/ui_look.h"
#include "game/ui_framework/ui_manager.h"

namespace {

using engine::GameObject;
using engine::Sequence;
using engine::Vector3;
using Tolvane::Architectures::Main;
using Tolvane::Reward::RewardType;
using Tolvane::Systems::FlyObjectSystem;
using Tolvane::Systems::PublicPool;

// The bound is strict and the default suits points that should coincide; a read taken just before
// a landing needs a looser tolerance.
bool Near(Vector3 a, Vector3 b, float tolerance = 0.01f) { return Vector3::Distance(a, b) < tolerance; }

// Each test gets its own headless app, so time moves only when a test runs it. fly and pools are
// borrowed from Main's interface and fetched again in SetUp, after the reset.
class FlyObjectTest : public ::testing::Test {
 protected:
  // The reset comes first so that no system carries over from an earlier test, and the templates
  // are registered before the systems are fetched. The asserts end the test here, before a null
  // system or layer could be used.
  void SetUp() override {
    Main::ResetForTests();
    Tolvane::Game::RegisterFlyTemplates();
    Tolvane::Effects::RegisterParticleEffectTemplates();
    Fennix::UI::UIManager::Init();
    fly = Main::Interface().GetSystem<FlyObjectSystem>();
    pools = Main::Interface().GetSystem<PublicPool>();
    ASSERT_NE(fly, nullptr);
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(fly->DefaultParent(), nullptr);
  }
  // Some tests finish with a flight still in the air, so the scene objects go first, then the
  // remaining tweens, and the systems last.
  void TearDown() override {
    app.GetWorld().DestroySceneObjects();
    app.Step();
    engine::Tweens::KillAll();
    Main::ResetForTests();
  }

  // Active objects of this name under the fly layer and the roots.
  std::vector<GameObject*> Flying(const std::string& name) {
    // A depth-first walk with its own stack. It pops from the back, so later siblings come out
    // before earlier ones and the result is not in child order.
    std::vector<GameObject*> out, todo;
    for (const auto& root : app.GetWorld().Roots()) todo.push_back(root.get());
    while (!todo.empty()) {
      GameObject* o = todo.back();
      todo.pop_back();
      // Skipping an inactive object skips its whole subtree too, so a trail under a deactivated
      // object is not counted.
      if (!o->IsAlive() || !o->ActiveInHierarchy()) continue;
      if (o->GetName() == name) out.push_back(o);
      for (int i = 0; i < o->GetTransform()->ChildCount(); ++i)
        todo.push_back(o->GetTransform()->GetChild(i)->GetGameObject());
    }
    return out;
  }

  // Steps of 0.01 s are finer than the 0.05 s margins the tests leave around a flight's end.
  void RunSeconds(float seconds) { app.RunSeconds(seconds, 0.01f); }

  engine::HeadlessApp app;
  FlyObjectSystem* fly = nullptr;
  PublicPool* pools = nullptr;
};

// Each case is checked on both sides of its end: a 0.94 s flight is looked at after 0.89 s, still
// playing with three objects out, and again after 0.99 s, finished. The pools are shared by all
// six cases, so an idle count of exactly 3 in a later case also shows that objects were reused.
TEST_F(FlyObjectTest, FlightsLastTheirLengthAndGiveEverythingBackBeforeTheCallback) {
  enum class Kind { Burst, Sprite, Direct };
  const struct Case {
    Kind kind;
    bool trail;
    float length;
    const char* name;
  } cases[] = {
      {Kind::Burst, false, 0.94f, "Coin"},   {Kind::Burst, true, 2.4f, "Coin"},
      {Kind::Sprite, false, 1.1f, "CommonReward"}, {Kind::Sprite, true, 2.7f, "CommonReward"},
      {Kind::Direct, false, 1.0f, "Star"},   {Kind::Direct, true, 2.5f, "Star"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.trail ? " with trails" : ""));
    int calls = 0;
    // Starts at -1 so that a callback that never ran cannot be mistaken for one that found an
    // empty pool.
    int idleAtCallback = -1;
    auto idle = [&] {
      switch (c.kind) {
        case Kind::Burst: return pools->CoinPool->CurCount();
        case Kind::Sprite: return pools->CommonRewardPool->CurCount();
        case Kind::Direct: return pools->StarPool->CurCount();
      }
      return -1;
    };
    // Reads the pool inside the callback itself, since a count taken after the run could not tell
    // whether the objects went back before or after it. It captures locals by reference, so the
    // flight has to end within this iteration.
    auto callback = [&] {
      ++calls;
      idleAtCallback = idle();
    };
    const Vector3 from{200, 300, 0}, to{800, 1500, 0};
    Sequence flight;
    switch (c.kind) {
      case Kind::Burst:
        flight = fly->FlySceneObject(pools->CoinPool.get(), 3, from, to, fly->DefaultParent(), c.trail, 1, callback);
        break;
      case Kind::Sprite:
        flight = fly->FlySprite(Tolvane::UI::Look::Icon("hammer"), 3, from, to, fly->DefaultParent(), c.trail, 0.5f,
                                callback);
        break;
      case Kind::Direct:
        flight = fly->FlySceneObjectDirect(pools->StarPool.get(), 3, from, to, nullptr, c.trail, callback);
        break;
    }
    EXPECT_NEAR(flight.Duration(), c.length, 1e-4);
    // No frame has run yet: the objects are out as soon as the call returns.
    EXPECT_EQ(Flying(c.name).size(), 3u);

    RunSeconds(c.length - 0.05f);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(flight.IsPlaying());
    EXPECT_EQ(Flying(c.name).size(), 3u);
    if (c.trail) {
      // Each trail stopped with its object's last move and went back half a second later.
      EXPECT_TRUE(Flying("Trail_UI").empty());
      // The carriers are still flying at this point, so the trails must have returned on their
      // own, ahead of them.
      EXPECT_EQ(pools->TrailUIPool->CurCount(), 3);
    }

    RunSeconds(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(idleAtCallback, 3);
    EXPECT_TRUE(Flying(c.name).empty());
  }
}

TEST_F(FlyObjectTest, TrailsFollowTheirObjectWhileItFlies) {
  fly->FlySceneObject(pools->CoinPool.get(), 2, {100, 100, 0}, {900, 1700, 0}, fly->DefaultParent(), true, 1, {});
  RunSeconds(0.55f);  // both objects are on their way to the target now
  const std::vector<GameObject*> trails = Flying("Trail_UI");
  ASSERT_EQ(trails.size(), 2u);
  for (GameObject* trail : trails) {
    // The trail is a child of its coin, which is what makes it follow.
    EXPECT_EQ(trail->GetTransform()->GetParent()->GetGameObject()->GetName(), "Coin");
    EXPECT_TRUE(trail->GetComponent<engine::ParticleEffect>()->IsEmitting());
  }
}

// Kill has to return the objects at once: the pool is read straight after it, with no step
// between. The trails are on so that the kill falls on a flight that carries them.
TEST_F(FlyObjectTest, AKilledFlightGivesEveryObjectBackWithoutTheCallback) {
  bool called = false;
  Sequence flight = fly->FlySprite(Tolvane::UI::Look::Icon("freeze"), 4, {0, 0, 0}, {500, 500, 0},
                                   fly->DefaultParent(), true, 0.5f, [&] { called = true; });
  RunSeconds(0.3f);
  ASSERT_EQ(Flying("CommonReward").size(), 4u);
  flight.Kill();
  EXPECT_TRUE(Flying("CommonReward").empty());
  EXPECT_EQ(pools->CommonRewardPool->CurCount(), 4);
  // Longer than the 2.7 s a trailed flight of three icons takes, so a callback left pending would
  // have had time to fire.
  RunSeconds(3);
  EXPECT_FALSE(called);
  // The next flight takes them again rather than making new ones.
  fly->FlySprite(Tolvane::UI::Look::Icon("freeze"), 4, {0, 0, 0}, {500, 500, 0}, nullptr, false, 0.5f, {});
  // The four idle icons all went out again, taking the count from 4 to 0.
  EXPECT_EQ(pools->CommonRewardPool->CurCount(), 0);
  EXPECT_EQ(Flying("CommonReward").size(), 4u);
}

TEST_F(FlyObjectTest, RandomScaleZeroGrowsInPlaceAndOneBurstsApart) {
  const Vector3 from{300, 400, 0}, to{700, 1600, 0};
  for (float randomScale : {0.0f, 1.0f}) {
    SCOPED_TRACE(randomScale);
    // The same seed for both scales makes the spread repeatable and leaves randomScale as the
    // difference between the two runs.
    engine::Random::InitState(7);
    Sequence flight =
        fly->FlySceneObject(pools->StarPool.get(), 3, from, to, fly->DefaultParent(), false, randomScale, {});
    RunSeconds(0.45f);  // every object has grown, none has headed for the target yet
    int away = 0;
    for (GameObject* star : Flying("Star")) {
      EXPECT_GT(star->GetTransform()->LocalScale().x, 0.5f);
      if (!Near(star->GetTransform()->Position(), from)) ++away;
    }
    // At scale 0 no star may leave the start point by more than Near's 0.01; at scale 1 all three
    // must have.
    EXPECT_EQ(away, randomScale == 0 ? 0 : 3);
    // Puts the stars back before the next scale, or Flying would count both bursts together.
    flight.Kill();
  }
}

// Coins fly as five whatever the amount, 200 or 1, while other rewards fly one icon per count. A
// target transform gives both the landing point and the parent; otherwise the objects stay on the
// fly layer and go to toPos. With toPos left at zero they rise straight up: from {540, 900, 0}
// they land at x 540 and the height of UiTopPos.
TEST_F(FlyObjectTest, RewardItemsFlyFiveCoinsOrCountIconsToWhereTheyAreSent) {
  GameObject* bar = GameObject::CreateUI("CoinBar", fly->DefaultParent());
  bar->GetTransform()->SetPosition({900, 1800, 0});
  const Vector3 from{540, 900, 0};
  const Vector3 top = fly->UiTopPos();
  // Makes sure the default landing point really lies above the start, so the cases without a
  // target describe a rise.
  EXPECT_GT(top.y, from.y);
  const struct Case {
    RewardType type;
    int count;
    engine::Transform* to;
    Vector3 toPos;
    const char* name;
    size_t flying;
    Vector3 lands;
    engine::Transform* parent;
  } cases[] = {
      {RewardType::coin, 200, bar->GetTransform(), {}, "Coin", 5, {900, 1800, 0}, bar->GetTransform()},
      {RewardType::hammer, 3, nullptr, {100, 1700, 0}, "CommonReward", 3, {100, 1700, 0}, fly->DefaultParent()},
      {RewardType::start_cart, 1, nullptr, {}, "CommonReward", 1, {from.x, top.y, from.z}, fly->DefaultParent()},
      {RewardType::coin, 1, nullptr, {}, "Coin", 5, {from.x, top.y, from.z}, fly->DefaultParent()},
  };
  auto* rewards = Main::Interface().GetSystem<Tolvane::Reward::RewardSystem>();
  ASSERT_NE(rewards, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.count));
    bool done = false;
    Sequence flight = fly->FlyRewardItem(c.type, c.count, from, c.to, c.toPos, false, [&] { done = true; });
    // Taken at launch and kept, because the objects leave the active scene when the flight ends
    // and Flying would no longer find them.
    const std::vector<GameObject*> objects = Flying(c.name);
    ASSERT_EQ(objects.size(), c.flying);
    for (GameObject* o : objects) {
      EXPECT_EQ(o->GetTransform()->GetParent(), c.parent);
      // The icon check is for rewards shown through a sprite; coins fly as their own "Coin" object
      // and are left out.
      if (auto* image = o->GetComponent<engine::Image>(); image && c.type != RewardType::coin) {
        EXPECT_EQ(image->GetSprite().texture, rewards->GetRewardIcon(c.type).texture);
      }
    }
    // The last object's homing move ends with the flight.
    RunSeconds(flight.Duration() - 0.005f);
    // Read 0.005 s before the end, while the object is still out, so it may be slightly short of
    // its target; hence the tolerance of 0.5.
    EXPECT_TRUE(Near(objects.back()->GetTransform()->Position(), c.lands, 0.5f));
    RunSeconds(0.05f);
    EXPECT_TRUE(done);
  }
}

// Checked right after the call with no time run, so both stars must already be active and parented
// even if they do not set off together.
TEST_F(FlyObjectTest, ComboStarsFlyOnTheFlyLayerWhenNoParentIsGiven) {
  fly->FlyStarsQuickly(2, {100, 100, 0}, {500, 1800, 0}, nullptr, false, {});
  const std::vector<GameObject*> stars = Flying("Star");
  ASSERT_EQ(stars.size(), 2u);
  for (GameObject* star : stars) EXPECT_EQ(star->GetTransform()->GetParent(), fly->DefaultParent());
}

}  // namespace
