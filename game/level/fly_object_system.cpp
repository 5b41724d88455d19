#include "game/level/fly_object_system.h"

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "game/level/internal/board_pools.h"

namespace Tolvane::Systems {

engine::Sequence FlyObjectSystem::FlySceneObjectDirect(ObjectPool* pool, int count, engine::Vector3 fromPos,
                                                       engine::Vector3 toPos, engine::Transform* parent,
                                                       bool /*isTrail*/, std::function<void()> callback) {
  struct Step {
    float at;
    engine::Tween tween;
  };
  std::vector<Step> steps;
  std::vector<float> emptyArrivals;
  auto taken = std::make_shared<std::vector<engine::Handle<engine::GameObject>>>();
  for (int i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) * 0.15f;
    engine::GameObject* object = pool ? pool->Allocate() : nullptr;
    if (!object) {
      // Nothing to show; the flight keeps its length so the arrival comes on time.
      emptyArrivals.push_back(t + 0.7f);
      continue;
    }
    taken->emplace_back(object);
    object->SetActive(true);
    engine::Transform* tr = object->GetTransform();
    tr->SetParent(parent, true);
    tr->SetLocalScale({0.6f, 0.6f, 0.6f});
    tr->SetPosition(fromPos);
    steps.push_back({t, engine::Tweens::Scale(tr, 0.9f, 0.6f)});
    steps.push_back({t, engine::Tweens::Move(tr, toPos, 0.6f)});
    steps.push_back({t + 0.6f, engine::Tweens::Scale(tr, 0.0f, 0.1f)});
  }
  engine::Sequence sequence = engine::Sequence::Create();
  for (const Step& step : steps) sequence.Insert(step.at, step.tween);
  for (float at : emptyArrivals) sequence.InsertCallback(at, [] {});
  auto giveBack = [pool, taken] {
    if (!pool) return;
    for (auto& handle : *taken)
      if (engine::GameObject* object = handle.Get()) pool->Recycle(object);
    taken->clear();
  };
  sequence.OnComplete([giveBack, callback] {
    giveBack();
    if (callback) callback();
  });
  sequence.OnKill(giveBack);
  return sequence;
}

engine::Sequence FlyObjectSystem::FlyStarsQuickly(int count, engine::Vector3 fromPos, engine::Vector3 toPos,
                                                  engine::Transform* parent, bool isTrail,
                                                  std::function<void()> callback) {
  return FlySceneObjectDirect(Game::BoardPools::StarPool(GetArchitecture()), count, fromPos, toPos, parent, isTrail,
                              std::move(callback));
}

}  // namespace Tolvane::Systems
