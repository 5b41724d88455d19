#pragma once
// A pool of scene objects or components. Recycling runs the reset action and keeps the
// object idle up to the maximum; beyond it the object (the scene object carrying it, for
// a component) is destroyed. A dead or already idle object is refused.

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "game/foundation/pool.h"

namespace Fennix::Pool {

template <class T>
  requires std::is_base_of_v<engine::Object, T>
class MonoPool : public Pool<T*> {
 public:
  // Makes initCount objects up front (without the reset action).
  MonoPool(std::function<T*()> factoryMethod, std::function<void(T*)> resetMethod, int initCount, int maxCount)
      : mResetMethod(std::move(resetMethod)) {
    this->mMaxCount = maxCount;
    this->mFactory = std::make_unique<CustomObjectFactory<T*>>(std::move(factoryMethod));
    for (int i = 0; i < initCount; ++i) {
      T* object = this->mFactory->Create();
      if (object && static_cast<const engine::Object*>(object)->IsAlive() && !idle_.count(KeyOf(Stored(object)))) Push(object);
    }
  }

  bool Recycle(T* obj) override {
    if (!obj || !static_cast<const engine::Object*>(obj)->IsAlive() || idle_.count(KeyOf(Stored(obj)))) return false;
    if (mResetMethod) mResetMethod(obj);
    // The reset action may itself have destroyed the object.
    if (!static_cast<const engine::Object*>(obj)->IsAlive()) return true;
    if (this->CurCount() < this->mMaxCount) {
      Push(obj);
    } else {
      DestroyObject(obj);
    }
    return true;
  }

  // Destroys every idle object now and empties the pool.
  void Clear() {
    auto idle = std::move(this->mCacheStack);
    this->mCacheStack.clear();
    idle_.clear();
    for (auto& handle : idle)
      if (T* object = handle.Get()) DestroyObject(object);
  }

 protected:
  using typename Pool<T*>::Stored;

  void OnTaken(const Stored& stored) override { idle_.erase(KeyOf(stored)); }

  std::function<void(T*)> mResetMethod;

 private:
  void Push(T* object) {
    this->mCacheStack.push_back(Stored(object));
    idle_.insert(KeyOf(this->mCacheStack.back()));
  }

  // A handle's slot and generation name one object for good, even after it died.
  static uint64_t KeyOf(const Stored& handle) {
    return (static_cast<uint64_t>(handle.RawIndex()) << 32) | handle.RawGeneration();
  }

  static void DestroyObject(T* object) {
    if constexpr (std::is_base_of_v<engine::Component, T>) {
      engine::Destroy(object->GetGameObject());
    } else {
      engine::Destroy(object);
    }
  }

  std::unordered_set<uint64_t> idle_;  // the idle objects, for the double-recycle test
};

}  // namespace Fennix::Pool
