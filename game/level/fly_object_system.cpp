/*
 * Flies pooled objects and pictures from one point to another, as rewards, stars or special goods.
 * The public methods choose a pool or sprite and end in one of two builders: Burst, which scatters
 * the objects before they head for the target, or FlySceneObjectDirect, which sends them straight.
 * Both collect what they took in a shared Taken, and Finish hooks its return to the end or kill of
 * the sequence. When a pool has nothing to give, the sequence still runs its time, so callers can
 * rely on the callback for their next step.
 */
#include "game/level/fly_object_system.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/particle_effect.h"
#include "game/home/reward_system.h"
#include "game/home/theme_system.h"
#include "game/level/board_model.h"
#include "game/level/public_pool.h"
#include "game/ui_framework/ui_manager.h"

namespace Tolvane::Systems {

using engine::GameObject;
using engine::Sequence;
using engine::Transform;
using engine::Vector3;

// Chosen by the caller of Burst: pooled scene objects start 0.02 s apart, pictures 0.1 s apart.
struct FlyObjectSystem::BurstTiming {
  float stagger;    // between one object's start and the next
  float trailTail;  // added to the flight per object when it trails
};

namespace {

constexpr float kBurstRange = 100;
constexpr float kFlyBurstSpread = 0.5f;  // reward icons and special goods burst less than coins

// What a flight took, given back once: at its end or when it is killed.
class Taken {
 public:
  void Add(std::function<void()> giveBack) { returns_.push_back(std::move(giveBack)); }
  void GiveBack() {
    // The list is moved out before it runs, so a second call finds nothing. That matters because
    // completion and kill can both arrive for one sequence, and an object must not enter its pool
    // twice.
    std::vector<std::function<void()>> returns = std::move(returns_);
    returns_.clear();
    for (auto& giveBack : returns) giveBack();
  }

 private:
  std::vector<std::function<void()>> returns_;
};

// Gives `item` back to `pool` if it still exists.
template <class T>
std::function<void()> ReturnTo(Fennix::Pool::IPool<T*>* pool, T* item) {
  // An item destroyed during the flight is skipped. The pool is held as a plain pointer and has to
  // outlive the flight.
  return [pool, handle = engine::Handle<T>(item)] {
    if (T* live = handle.Get()) pool->Recycle(live);
  };
}

// Runs `callback` after the objects went back; a kill gives them back alone.
void Finish(Sequence& sequence, const std::shared_ptr<Taken>& taken, std::function<void()> callback) {
  sequence.OnComplete([taken, callback = std::move(callback)] {
    // Objects go back first, so a callback that starts another flight can already take them again.
    taken->GiveBack();
    if (callback) callback();
  });
  sequence.OnKill([taken] { taken->GiveBack(); });
}

}  // namespace

void FlyObjectSystem::Init() { EnsureLayer(); }

bool FlyObjectSystem::EnsureLayer() {
  // Once the layer is built this returns early, and uiTopPos_ keeps the value worked out then.
  if (defaultParent_) return true;
  // Without a UI manager (tools, board-only tests) flights go under the parent they are
  // given; the layer is built on the first flight after the manager came up.
  Fennix::UI::UIManager* ui = Fennix::UI::UIManager::Existing();
  engine::Canvas* layer = ui ? ui->GetCustomLayer(LayerName, LayerSortOrder, "UI") : nullptr;
  if (!layer) return false;
  engine::RectTransform* rect = layer->GetGameObject()->GetRectTransform();
  defaultParent_ = rect;
  // Measured from the pivot. With a centred pivot the top edge is at 0.5 of the height, so this
  // point lies a quarter of the height above the screen: 1440 against 960 for a height of 1920.
  uiTopPos_ = rect->TransformPoint({0, 0.75f * rect->GetRect().height, 0});
  return true;
}

engine::RectTransform* FlyObjectSystem::DefaultParent() {
  EnsureLayer();
  return defaultParent_.Get();
}

// Before the layer exists this returns whatever uiTopPos_ was initialised with.
Vector3 FlyObjectSystem::UiTopPos() {
  EnsureLayer();
  return uiTopPos_;
}

Sequence FlyObjectSystem::Burst(const Take& take, const BurstTiming& timing, int count, Vector3 fromPos, Vector3 toPos,
                                Transform* parent, bool isTrail, float randomScale, std::function<void()> callback) {
  // The scatter per axis: a randomScale of 0.5 gives 50 to either side.
  const float range = kBurstRange * randomScale;
  Sequence sequence = Sequence::Create();
  auto taken = std::make_shared<Taken>();
  for (int i = 0; i < count; ++i) {
    const float dx = engine::Random::Range(-range, range);
    const float dy = engine::Random::Range(-range, range);
    // Five objects 0.02 s apart start between 0 and 0.08 s, and without trails the last arrives at
    // 0.98 s.
    const float t = static_cast<float>(i) * timing.stagger;
    std::function<void()> giveBack;
    GameObject* object = take(giveBack);
    if (!object) {
      // Nothing to show; the flight keeps its length so the arrival comes on time.
      sequence.InsertCallback(t + 0.9f, [] {});
      if (isTrail) sequence.AppendInterval(timing.trailTail);
      continue;
    }
    taken->Add(std::move(giveBack));
    object->SetActive(true);
    Transform* tr = object->GetTransform();
    tr->SetParent(parent, true);
    tr->SetLocalScale(Vector3::Zero());
    tr->SetPosition(fromPos);
    // The scatter ends at t + 0.5, just when the absolute move to the target begins, so the two
    // don't compete for the position. The shrinking starts 0.1 s earlier and reaches 0 on arrival
    // at t + 0.9.
    sequence.Insert(t, engine::Tweens::BlendableLocalMoveBy(tr, {dx, dy, 0}, 0.5f));
    sequence.Insert(t, engine::Tweens::Scale(tr, 1.0f, 0.5f).SetEase(engine::Ease::OutBack));
    sequence.Insert(t + 0.5f, engine::Tweens::Move(tr, toPos, 0.4f));
    sequence.Insert(t + 0.4f, engine::Tweens::Scale(tr, 0.0f, 0.5f).SetEase(engine::Ease::InBack));
    if (isTrail) {
      sequence.InsertCallback(t + 0.5f, [this, handle = engine::Handle<Transform>(tr)] {
        if (Transform* live = handle.Get()) AddTrail(live, 0.4f);
      });
      // Lengthens the whole sequence per object, which keeps the objects out of the pool while
      // their trails fade. Five trailing coins give 0.9 + 5 x 0.5 = 3.4 s before the callback
      // runs.
      sequence.AppendInterval(timing.trailTail);
    }
  }
  Finish(sequence, taken, std::move(callback));
  return sequence;
}

Sequence FlyObjectSystem::FlySceneObject(ObjectPool* pool, int count, Vector3 fromPos, Vector3 toPos,
                                         Transform* parent, bool isTrail, float randomScale,
                                         std::function<void()> callback) {
  auto take = [pool](std::function<void()>& giveBack) -> GameObject* {
    // A null pool counts as an empty one: the flight shows nothing but still completes.
    GameObject* object = pool ? pool->Allocate() : nullptr;
    if (object) giveBack = ReturnTo(pool, object);
    return object;
  };
  return Burst(take, {0.02f, 0.5f}, count, fromPos, toPos, parent, isTrail, randomScale, std::move(callback));
}

Sequence FlyObjectSystem::FlySprite(const engine::Sprite& sprite, int count, Vector3 fromPos, Vector3 toPos,
                                    Transform* parent, bool isTrail, float randomScale,
                                    std::function<void()> callback) {
  auto* pools = GetSystem<PublicPool>();
  Fennix::Pool::IPool<engine::Image*>* pool = pools ? pools->CommonRewardPool.get() : nullptr;
  auto take = [pool, sprite](std::function<void()>& giveBack) -> GameObject* {
    engine::Image* image = pool ? pool->Allocate() : nullptr;
    if (!image) return nullptr;
    image->SetSprite(sprite);
    // Must follow SetSprite, since the size comes from the picture and a pooled image may still
    // have that of its last use.
    image->SetNativeSize();
    giveBack = ReturnTo(pool, image);
    return image->GetGameObject();
  };
  return Burst(take, {0.1f, 0.6f}, count, fromPos, toPos, parent, isTrail, randomScale, std::move(callback));
}

Sequence FlyObjectSystem::FlyCommonReward(Reward::RewardType type, int count, Vector3 fromPos, Vector3 toPos,
                                          Transform* parent, bool isTrail, float randomScale,
                                          std::function<void()> callback) {
  auto* rewards = GetSystem<Reward::RewardSystem>();
  // Without a reward system the flight goes ahead with an empty sprite, so the callback isn't
  // lost.
  const engine::Sprite icon = rewards ? rewards->GetRewardIcon(type) : engine::Sprite{};
  return FlySprite(icon, count, fromPos, toPos, parent, isTrail, randomScale, std::move(callback));
}

Sequence FlyObjectSystem::FlyRewardItem(Reward::RewardType type, int count, Vector3 fromPos, Transform* to,
                                        Vector3 toPos, bool isTrail, std::function<void()> callback) {
  Transform* parent = nullptr;
  // A given transform overrides toPos and becomes the parent as well.
  if (to) {
    toPos = to->Position();
    parent = to;
  } else {
    parent = DefaultParent();
    // A zero toPos means "not given" and sends the objects straight up past the top of the screen.
    // A real target at the origin therefore has to be passed as a transform.
    if (toPos == Vector3::Zero()) toPos = {fromPos.x, UiTopPos().y, fromPos.z};
  }
  if (type == Reward::RewardType::coin) {
    auto* pools = GetSystem<PublicPool>();
    // Coins ignore count and fly as five, so a reward of 200 looks the same as one of 10.
    return FlySceneObject(pools ? pools->CoinPool.get() : nullptr, 5, fromPos, toPos, parent, isTrail, 1,
                          std::move(callback));
  }
  return FlyCommonReward(type, count, fromPos, toPos, parent, isTrail, kFlyBurstSpread, std::move(callback));
}

Sequence FlyObjectSystem::FlySceneObjectDirect(ObjectPool* pool, int count, Vector3 fromPos, Vector3 toPos,
                                               Transform* parent, bool isTrail, std::function<void()> callback) {
  Sequence sequence = Sequence::Create();
  auto taken = std::make_shared<Taken>();
  for (int i = 0; i < count; ++i) {
    // Each flight takes 0.7 s, the last 0.1 s of it shrinking at the target. Three objects without
    // trails start at 0, 0.15 and 0.3 s, and the sequence ends at 1.0 s.
    const float t = static_cast<float>(i) * 0.15f;
    GameObject* object = pool ? pool->Allocate() : nullptr;
    if (!object) {
      sequence.InsertCallback(t + 0.7f, [] {});
      if (isTrail) sequence.AppendInterval(0.6f);
      continue;
    }
    taken->Add(ReturnTo(pool, object));
    object->SetActive(true);
    Transform* tr = object->GetTransform();
    tr->SetParent(parent, true);
    tr->SetLocalScale({0.6f, 0.6f, 0.6f});
    tr->SetPosition(fromPos);
    sequence.Insert(t, engine::Tweens::Scale(tr, 0.9f, 0.6f));
    sequence.Insert(t, engine::Tweens::Move(tr, toPos, 0.6f));
    sequence.Insert(t + 0.6f, engine::Tweens::Scale(tr, 0.0f, 0.1f));
    if (isTrail) {
      sequence.InsertCallback(t, [this, handle = engine::Handle<Transform>(tr)] {
        if (Transform* live = handle.Get()) AddTrail(live, 0.6f);
      });
      // The trail returns to its pool 1.1 s after the object's start; the 0.7 s flight plus this
      // interval outlasts it.
      sequence.AppendInterval(0.6f);
    }
  }
  Finish(sequence, taken, std::move(callback));
  return sequence;
}

Sequence FlyObjectSystem::FlyStarsQuickly(int count, Vector3 fromPos, Vector3 toPos, Transform* parent, bool isTrail,
                                          std::function<void()> callback) {
  auto* pools = GetSystem<PublicPool>();
  if (!parent) parent = DefaultParent();
  return FlySceneObjectDirect(pools ? pools->StarPool.get() : nullptr, count, fromPos, toPos, parent, isTrail,
                              std::move(callback));
}

// Hands back no sequence, so the callback is the caller's only sign of the end. A null parent is
// passed on as it is, where FlyStarsQuickly would use the default layer.
void FlyObjectSystem::FlyStars(int count, Vector3 fromPos, Vector3 toPos, Transform* parent, bool isTrail,
                               std::function<void()> callback) {
  auto* pools = GetSystem<PublicPool>();
  FlySceneObject(pools ? pools->StarPool.get() : nullptr, count, fromPos, toPos, parent, isTrail, 1,
                 std::move(callback));
}

void FlyObjectSystem::FlySpecialCargo(int count, Vector3 fromPos, Vector3 toPos, Transform* parent, bool isTrail,
                                      std::function<void()> callback) {
  engine::Sprite sprite;
  auto* themes = GetSystem<ThemeSystem>();
  auto* board = GetModel<Models::BoardModel>();
  try {
    // An id without a picture throws out_of_range. It is logged and the flight continues with an
    // empty sprite, so the callback still comes. The handler may use board, because the lookup
    // runs only when board is not null.
    if (themes && board) sprite = themes->GetCargoSprite(board->SpecialTypeId);
  } catch (const std::out_of_range&) {
    engine::Log::Error("FlyObjectSystem: no goods picture for the special good " +
                       std::to_string(board->SpecialTypeId));
  }
  FlySprite(sprite, count, fromPos, toPos, parent, isTrail, kFlyBurstSpread, std::move(callback));
}

void FlyObjectSystem::AddTrail(Transform* parent, float duration) {
  auto* pools = GetSystem<PublicPool>();
  Fennix::Pool::IPool<engine::ParticleEffect*>* pool = pools ? pools->TrailUIPool.get() : nullptr;
  engine::ParticleEffect* trail = pool ? pool->Allocate() : nullptr;
  if (!trail) return;
  Transform* tr = trail->GetTransform();
  // Attached to the flying object with a zero offset, so it follows without tweens of its own;
  // position and scale are reset because a pooled trail may keep old values.
  tr->SetParent(parent, false);
  tr->SetLocalPosition(Vector3::Zero());
  tr->SetLocalScale(Vector3::One());
  trail->GetGameObject()->SetActive(true);
  trail->Play();
  // Apart from the flight: the glints already out fade for half a second before the
  // trail goes back.
  engine::Handle<engine::ParticleEffect> handle(trail);
  Sequence sequence = Sequence::Create();
  // This sequence isn't joined to the flight, so killing the flight leaves it running. For a
  // duration of 0.4 the trail stops emitting at 0.4 s and is returned at 0.9 s.
  sequence.InsertCallback(duration, [handle] {
    if (engine::ParticleEffect* live = handle.Get()) live->Stop();
  });
  sequence.InsertCallback(duration + 0.5f, ReturnTo(pool, trail));
}

}  // namespace Tolvane::Systems
