#pragma once
// Flying coins, stars and icons.

#include <functional>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"
#include "game/foundation/pool.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tolvane::Systems {

class FlyObjectSystem : public engine::ISystem {
 public:
  using ObjectPool = Fennix::Pool::IPool<engine::GameObject*>;

  void Init() override {}

  // Straight flight: object i leaves 0.15 s after the one before and takes 0.6 s, then
  // shrinks away in 0.1 s. Every object goes back to `pool` when the flight ends or is
  // killed; `callback` runs at the end. Returns the flight, already playing.
  engine::Sequence FlySceneObjectDirect(ObjectPool* pool, int count, engine::Vector3 fromPos, engine::Vector3 toPos,
                                        engine::Transform* parent, bool isTrail, std::function<void()> callback);
  // The stars of a combo, from the star pool.
  engine::Sequence FlyStarsQuickly(int count, engine::Vector3 fromPos, engine::Vector3 toPos, engine::Transform* parent,
                                   bool isTrail, std::function<void()> callback);
};

}  // namespace Tolvane::Systems
