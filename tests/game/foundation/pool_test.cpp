/*
 * Checks the life cycle of pooled objects: prefill, allocation, recycling with a reset, overflow
 * and clearing. MakePool wires a pool to two callbacks, a factory that counts what it makes and a
 * reset that counts on the piece itself, so the tests can tell a reused piece from a new one and
 * see when a reset ran. Destruction is deferred to the end of a world step, and several checks
 * depend on whether that step has happened yet.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/foundation/mono_pool.h"

using Fennix::Pool::MonoPool;

namespace {

class Piece : public engine::Component {
 public:
  int resets = 0;
};

class PoolTest : public ::testing::Test {
 protected:
  engine::World world;
  int made = 0;
  // The factory captures the fixture, so a pool made here must not outlive it; the tests keep
  // theirs as locals.
  MonoPool<Piece> MakePool(int initCount, int maxCount) {
    return MonoPool<Piece>(
        [this] {
          ++made;
          return engine::GameObject::Create("Piece")->AddComponent<Piece>();
        },
        [](Piece* p) { ++p->resets; }, initCount, maxCount);
  }
};

}  // namespace

TEST_F(PoolTest, PrefillsWithoutResetAndAllocatesLastInFirstOut) {
  auto pool = MakePool(2, 12);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(pool.CurCount(), 2);
  Piece* a = pool.Allocate();
  Piece* b = pool.Allocate();
  // Neither the prefill nor Allocate runs the reset; it belongs to Recycle alone.
  EXPECT_EQ(a->resets, 0);
  Piece* c = pool.Allocate();  // the pool is empty: a new one
  EXPECT_EQ(made, 3);
  EXPECT_TRUE(pool.Recycle(a));
  EXPECT_TRUE(pool.Recycle(b));
  EXPECT_TRUE(pool.Recycle(c));
  // Recycled in the order a, b, c, they come back as c, b, a, because the pool works as a stack.
  EXPECT_EQ(pool.Allocate(), c);
  EXPECT_EQ(pool.Allocate(), b);
  EXPECT_EQ(pool.Allocate(), a);
}

TEST_F(PoolTest, RecyclingBeyondTheMaximumDestroysAfterTheReset) {
  auto pool = MakePool(0, 2);
  // An empty prefill makes all three pieces come from the factory, one more than the pool may
  // hold.
  std::vector<Piece*> pieces = {pool.Allocate(), pool.Allocate(), pool.Allocate()};
  // Recycle returns true even for the third piece: the result says the object was accepted, not
  // that it was kept.
  for (Piece* p : pieces) EXPECT_TRUE(pool.Recycle(p));
  EXPECT_EQ(pool.CurCount(), 2);
  EXPECT_TRUE(pieces[0]->IsAlive());
  EXPECT_TRUE(pieces[1]->IsAlive());
  EXPECT_FALSE(pieces[2]->GetGameObject()->IsAlive());  // the carrying object goes too
  // The reset runs before the size check, so the surplus piece was reset too. Reading it is valid
  // only because the world has not stepped since.
  EXPECT_EQ(pieces[2]->resets, 1);                      // memory lives until the frame ends
}

TEST_F(PoolTest, RefusesDoubleAndDeadRecycles) {
  auto pool = MakePool(0, 12);
  Piece* p = pool.Allocate();
  EXPECT_TRUE(pool.Recycle(p));
  // A second entry for the same piece would let two callers allocate it at once, so the repeat is
  // refused before the reset and the count stays at 1.
  EXPECT_FALSE(pool.Recycle(p));
  EXPECT_EQ(p->resets, 1);
  EXPECT_EQ(pool.CurCount(), 1);

  // Takes out the one idle piece, which is p again, leaving the pool empty for the last check.
  Piece* q = pool.Allocate();
  engine::Destroy(q->GetGameObject());
  EXPECT_FALSE(pool.Recycle(q));
  EXPECT_FALSE(pool.Recycle(nullptr));
  EXPECT_EQ(pool.CurCount(), 0);
}

TEST_F(PoolTest, AllocateSkipsIdleObjectsDestroyedBySomeoneElse) {
  auto pool = MakePool(3, 12);
  std::vector<Piece*> idle = {pool.Allocate(), pool.Allocate(), pool.Allocate()};
  for (Piece* p : idle) ASSERT_TRUE(pool.Recycle(p));
  for (Piece* p : idle) engine::Destroy(p->GetGameObject());
  // From here the pointers in idle dangle and may not be read. The pool still has entries for
  // those pieces and must recognise them as dead without touching freed memory.
  world.Step(0);  // frees them for good
  Piece* fresh = pool.Allocate();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  // Three prefilled pieces plus one replacement; the dead entries were dropped on the way, so the
  // count is 0.
  EXPECT_EQ(made, 4);
  EXPECT_EQ(pool.CurCount(), 0);
  // An allocated object can be recycled again once it has left the pool.
  EXPECT_TRUE(pool.Recycle(fresh));
  EXPECT_EQ(pool.Allocate(), fresh);
  EXPECT_TRUE(pool.Recycle(fresh));
}

TEST_F(PoolTest, ClearDestroysEveryIdleObject) {
  auto pool = MakePool(3, 12);
  // Handles can still be asked about an object after it was destroyed; they turn false, where a
  // raw pointer would say nothing.
  std::vector<engine::Handle<Piece>> handles;
  for (int i = 0; i < 3; ++i) {
    Piece* p = pool.Allocate();
    handles.emplace_back(p);
    pool.Recycle(p);
  }
  pool.Clear();
  EXPECT_EQ(pool.CurCount(), 0);
  for (auto& h : handles) EXPECT_FALSE(h);
}

TEST(MonoPoolOfObjects, PoolsSceneObjectsToo) {
  engine::World world;
  // With one prefilled and a maximum of one, a is the prefilled object and b is made on demand.
  // Recycling a fills the only place, so b is destroyed.
  MonoPool<engine::GameObject> pool([] { return engine::GameObject::Create("Coin"); },
                                    [](engine::GameObject* o) { o->SetActive(false); }, 1, 1);
  engine::GameObject* a = pool.Allocate();
  engine::GameObject* b = pool.Allocate();
  EXPECT_TRUE(pool.Recycle(a));
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(pool.Recycle(b));
  EXPECT_FALSE(b->IsAlive());
}
