// The shared pools of the board's scene objects: idle objects wait under the bin,
// inactive and reset, up to each pool's maximum; beyond it they are destroyed.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/particle_effect.h"
#include "game/level/public_pool.h"
#include "tests/game/level/scene_fixture.h"

namespace {

using engine::GameObject;
using Tolvane::Systems::PublicPool;

// The flying-reward pieces are not built yet: stand-ins under their keys.
void RegisterRewardStandIns() {
  engine::Templates::Register("PraiseText", [](engine::Transform* parent) {
    GameObject* root = GameObject::CreateUI("PraiseText", parent);
    root->AddComponent<engine::Text>();
    return root;
  });
  // Each factory captures the key pointer by value. The literal it points to outlives the loop
  // variable, so every factory still builds under its own name later.
  for (const char* key : {"Coin", "CargoBlink", "Star"})
    engine::Templates::Register(key, [key](engine::Transform* parent) { return GameObject::Create(key, parent); });
  engine::Templates::Register("CommonReward", [](engine::Transform* parent) {
    GameObject* root = GameObject::CreateUI("CommonReward", parent);
    root->AddComponent<engine::Image>();
    return root;
  });
  engine::Templates::Register("Trail_UI", [](engine::Transform* parent) {
    GameObject* root = GameObject::Create("Trail_UI", parent);
    root->AddComponent<engine::ParticleEffect>();
    return root;
  });
}

// One pool seen through its scene objects.
struct PoolView {
  // The template name, used to label failures. The view keeps only the pointer, which is enough
  // for the string literals passed in.
  const char* key;
  int max;
  std::function<GameObject*()> take;
  std::function<bool(GameObject*)> recycle;
  std::function<int()> idle;
};

// Hides the pool's item type behind GameObject pointers, so one test loop can drive pools of
// components and pools of plain objects alike. The closures hold the pool by reference, so a view
// must not outlive the container that owns the pool.
template <class T>
PoolView View(const char* key, int max, Tolvane::Systems::PublicPool::Pool<T>& pool) {
  // A null item stays null here instead of being dereferenced, so a failed Allocate reaches the
  // test as a null object.
  auto objectOf = [](T* item) -> GameObject* {
    if constexpr (std::is_same_v<T, GameObject>)
      return item;
    else
      return item ? item->GetGameObject() : nullptr;
  };
  // The component must also be found on an inactive object, because the test recycles an object
  // that is already idle.
  auto itemOf = [](GameObject* object) -> T* {
    if constexpr (std::is_same_v<T, GameObject>)
      return object;
    else
      return object->GetComponentInChildren<T>(true);
  };
  return {key, max, [&pool, objectOf] { return objectOf(pool.Allocate()); },
          [&pool, itemOf](GameObject* o) { return pool.Recycle(itemOf(o)); }, [&pool] { return pool.CurCount(); }};
}

class PublicPoolTest : public Tolvane::Testing::SceneFixture {
 protected:
  void TearDown() override {
    SceneFixture::TearDown();
    engine::Templates::Clear();
  }

  // Call only after Boot, since the pools are reached through the running container. The maximums
  // are written out here rather than read from the pools, so a changed limit fails the test.
  std::vector<PoolView> Pools() {
    PublicPool& p = *System<PublicPool>();
    return {View("NormalBox", 15, *p.BoxPool),       View("SingleBox", 15, *p.SingleBoxPool),
            View("Cargo", 50, *p.CargoPool),         View("ADLocker", 15, *p.ADLockerPool),
            View("PraiseText", 15, *p.PraisePool),   View("Coin", 15, *p.CoinPool),
            View("CommonReward", 15, *p.CommonRewardPool), View("CargoBlink", 15, *p.SpecialCargoPsPool),
            View("Trail_UI", 15, *p.TrailUIPool),    View("Star", 15, *p.StarPool)};
  }
};

}  // namespace

TEST_F(PublicPoolTest, EachPoolKeepsItsMaximumIdleAndDestroysTheRest) {
  RegisterRewardStandIns();
  Boot();
  engine::Transform* bin = Find("Bin")->GetTransform();
  for (const PoolView& pool : Pools()) {
    SCOPED_TRACE(pool.key);
    std::vector<GameObject*> taken;
    // The bound is inclusive to take one more than fits: 16 objects for a maximum of 15, 51 for
    // Cargo.
    for (int i = 0; i <= pool.max; ++i) taken.push_back(pool.take());
    for (GameObject* o : taken) ASSERT_NE(o, nullptr);
    EXPECT_EQ(pool.idle(), 0) << "every pool starts empty";

    // Even the object past the maximum counts as accepted: Recycle returns true although that
    // object is destroyed rather than kept.
    for (GameObject* o : taken) EXPECT_TRUE(pool.recycle(o));
    EXPECT_EQ(pool.idle(), pool.max);
    int alive = 0;
    for (GameObject* o : taken) {
      if (!o->IsAlive()) continue;
      ++alive;
      EXPECT_FALSE(o->ActiveSelf());
      EXPECT_EQ(o->GetTransform()->GetParent(), bin);
    }
    EXPECT_EQ(alive, pool.max) << "the one past the maximum was destroyed";

    // Taking again hands out idle ones first, last recycled first.
    GameObject* again = pool.take();
    EXPECT_TRUE(again->IsAlive());
    // With a maximum of 15, taken holds indices 0 to 15. If index 15 was the one destroyed, the
    // last object kept is index 14, which is size minus 2.
    EXPECT_EQ(again, taken.back()->IsAlive() ? taken.back() : taken[taken.size() - 2]);
    EXPECT_EQ(pool.idle(), pool.max - 1);
    EXPECT_TRUE(pool.recycle(again));
    // The second recycle has to be refused, or the same object would be idle twice and could be
    // handed to two takers.
    EXPECT_FALSE(pool.recycle(again)) << "already idle";
  }
}

TEST_F(PublicPoolTest, PoolsWithoutATemplateLogAndStayEmpty) {
  engine::LogCapture logs;
  // Must be set before Boot, which reads it when registering templates. The log capture is also
  // created first, to see what is logged during Boot.
  withFlyTemplates = false;
  Boot();
  PublicPool& pools = *System<PublicPool>();
  for (const char* key : {"PraiseText", "Coin", "CommonReward", "CargoBlink", "Trail_UI", "Star"})
    EXPECT_TRUE(logs.Contains(std::string("PublicPool: no template ") + key)) << key;
  EXPECT_FALSE(logs.Contains("PublicPool: no template NormalBox"));
  EXPECT_EQ(pools.CoinPool->Allocate(), nullptr);
  EXPECT_EQ(pools.PraisePool->Allocate(), nullptr);
  EXPECT_EQ(pools.StarPool->CurCount(), 0);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0);

  // A template that turns up later serves from then on.
  RegisterRewardStandIns();
  // The same pool returned null above, so a failed lookup must not be remembered: Allocate has to
  // try the template again.
  GameObject* coin = pools.CoinPool->Allocate();
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->GetName(), "Coin");
}

TEST_F(PublicPoolTest, RecycledBoardPiecesAreResetAndDestroyedOnesPassedOver) {
  Boot();
  StartLevel(1);
  PublicPool& pools = *System<PublicPool>();
  const int shelves = static_cast<int>(Shelves().size());
  ASSERT_GT(shelves, 0);
  System<Tolvane::Systems::GameSystem>()->OnBackToMenu();
  // Shelves beyond the pool's limit are not kept: 20 shelves would leave 15 idle, 9 would leave 9.
  EXPECT_EQ(pools.BoxPool->CurCount(), std::min(shelves, 15));
  EXPECT_GT(pools.CargoPool->CurCount(), 0) << "the shelves' goods went back with them";

  // An idle shelf destroyed by someone else is skipped on the next take.
  Tolvane::Game::NormalBoxCtrl* idle = pools.BoxPool->Allocate();
  ASSERT_TRUE(pools.BoxPool->Recycle(idle));
  EXPECT_EQ(idle->id, -1);
  // This shelf was recycled last, so it is the first one the next Allocate meets. That makes the
  // take below pass over a destroyed entry.
  engine::Destroy(idle->GetGameObject());
  Tolvane::Game::NormalBoxCtrl* next = pools.BoxPool->Allocate();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, idle);
  EXPECT_TRUE(next->IsAlive());
  EXPECT_FALSE(pools.BoxPool->Recycle(idle)) << "a destroyed shelf is refused";
}
