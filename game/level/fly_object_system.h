#pragma once
// Flying coins, stars, reward icons and special goods across the screen to a counter,
// optionally with sparkle trails. Every flight takes its objects from the public pools
// and gives them back when it ends or is killed; each returns its sequence, already
// playing, unless noted.
//
//   fly->FlyRewardItem(RewardType::coin, 200, from, coinBarIcon, {}, true, [] { ... });

#include <functional>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"
#include "engine/tween/tween.h"
#include "game/foundation/pool.h"
#include "game/foundation/reward.h"

namespace engine {
class GameObject;
class Image;
class ParticleEffect;
class RectTransform;
class Transform;
}  // namespace engine

namespace Tolvane::Systems {

class FlyObjectSystem : public engine::ISystem {
 public:
  using ObjectPool = Fennix::Pool::IPool<engine::GameObject*>;

  // The overlay canvas flights go under when nobody names a parent.
  static constexpr const char* LayerName = "FlyLayer";
  static constexpr int LayerSortOrder = 990;

  // Builds the fly layer (through the UI manager, when there is one yet).
  void Init() override;

  // The fly layer's rectangle; null while there is no UI manager.
  engine::RectTransform* DefaultParent();
  // Three quarters of the fly layer's height above its centre, in world space: where an
  // untargeted flight goes.
  engine::Vector3 UiTopPos();

  // Burst, then home in: object i pops out to a random point within 100 x randomScale
  // of `fromPos` (leaving 0.02 s after the one before), then flies to `toPos` and shrinks
  // away; 0.94 s for three objects. With trails each object leaves a trail and the flight
  // lasts 0.5 s longer per object. `callback` runs at the end, after the objects went
  // back to `pool`.
  engine::Sequence FlySceneObject(ObjectPool* pool, int count, engine::Vector3 fromPos, engine::Vector3 toPos,
                                  engine::Transform* parent, bool isTrail, float randomScale,
                                  std::function<void()> callback);
  // Straight flight: object i leaves 0.15 s after the one before and takes 0.6 s, then
  // shrinks away in 0.1 s (0.6 s longer per object with trails).
  engine::Sequence FlySceneObjectDirect(ObjectPool* pool, int count, engine::Vector3 fromPos, engine::Vector3 toPos,
                                        engine::Transform* parent, bool isTrail, std::function<void()> callback);
  // The burst with pooled images showing `sprite`, 0.1 s apart (0.6 s longer per object
  // with trails).
  engine::Sequence FlySprite(const engine::Sprite& sprite, int count, engine::Vector3 fromPos, engine::Vector3 toPos,
                             engine::Transform* parent, bool isTrail, float randomScale,
                             std::function<void()> callback);
  // FlySprite with the reward type's icon.
  engine::Sequence FlyCommonReward(Reward::RewardType type, int count, engine::Vector3 fromPos,
                                   engine::Vector3 toPos, engine::Transform* parent, bool isTrail, float randomScale,
                                   std::function<void()> callback);
  // A reward's icons to `to` (flying under it), else to `toPos` on the fly layer, else
  // straight up to the height of UiTopPos. Coins are always five, other types `count`.
  engine::Sequence FlyRewardItem(Reward::RewardType type, int count, engine::Vector3 fromPos, engine::Transform* to,
                                 engine::Vector3 toPos, bool isTrail, std::function<void()> callback);
  // The stars of a combo in a straight flight, on the fly layer when no parent is given.
  engine::Sequence FlyStarsQuickly(int count, engine::Vector3 fromPos, engine::Vector3 toPos, engine::Transform* parent,
                                   bool isTrail, std::function<void()> callback);
  // Stars in a burst (randomScale 1) under `parent`.
  void FlyStars(int count, engine::Vector3 fromPos, engine::Vector3 toPos, engine::Transform* parent, bool isTrail,
                std::function<void()> callback);
  // The theme's special good in a burst (randomScale 0.5).
  void FlySpecialCargo(int count, engine::Vector3 fromPos, engine::Vector3 toPos, engine::Transform* parent,
                       bool isTrail, std::function<void()> callback);

  // A pooled trail under `parent`, emitting for `duration` seconds and back in its pool
  // half a second after it stopped.
  void AddTrail(engine::Transform* parent, float duration);

 private:
  struct BurstTiming;
  // Takes one object for a flight; null when the pool has none to give.
  using Take = std::function<engine::GameObject*(std::function<void()>& giveBack)>;
  engine::Sequence Burst(const Take& take, const BurstTiming& timing, int count, engine::Vector3 fromPos,
                         engine::Vector3 toPos, engine::Transform* parent, bool isTrail, float randomScale,
                         std::function<void()> callback);
  bool EnsureLayer();

  engine::Handle<engine::RectTransform> defaultParent_;
  engine::Vector3 uiTopPos_;
};

}  // namespace Tolvane::Systems
