#pragma once
// Object pools: a stack of idle objects (last recycled, first allocated) over a factory.
// Pools of engine objects keep their idle objects by handle, so one destroyed by someone
// else while idle is noticed and passed over instead of dangling.

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/object.h"

namespace Fennix::Pool {

template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  virtual T Allocate() = 0;
  virtual bool Recycle(T obj) = 0;
};

class ICountObserveAble {
 public:
  virtual ~ICountObserveAble() = default;
  virtual int CurCount() const = 0;
};

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  virtual T Create() = 0;
};

template <class T>
class CustomObjectFactory : public IObjectFactory<T> {
 public:
  explicit CustomObjectFactory(std::function<T()> factoryMethod) : mFactoryMethod(std::move(factoryMethod)) {}
  T Create() override { return mFactoryMethod ? mFactoryMethod() : T{}; }

 protected:
  std::function<T()> mFactoryMethod;
};

namespace detail {
// How an idle object is kept: values as they are, engine objects by handle.
template <class T>
struct IdleSlot {
  using Stored = T;
  static Stored Keep(T value) { return value; }
  static bool Usable(const Stored&) { return true; }
  static T Take(Stored& stored) { return std::move(stored); }
};
template <class T>
  requires std::is_base_of_v<engine::Object, T>
struct IdleSlot<T*> {
  using Stored = engine::Handle<T>;
  static Stored Keep(T* object) { return Stored(object); }
  static bool Usable(const Stored& stored) { return static_cast<bool>(stored); }
  static T* Take(Stored& stored) { return stored.Get(); }
};
}  // namespace detail

template <class T>
class Pool : public IPool<T>, public ICountObserveAble {
 public:
  // Idle objects.
  int CurCount() const override { return static_cast<int>(mCacheStack.size()); }

  // The most recently recycled idle object that is still usable; a new one from the
  // factory when none is left.
  T Allocate() override {
    while (!mCacheStack.empty()) {
      Stored stored = std::move(mCacheStack.back());
      mCacheStack.pop_back();
      OnTaken(stored);
      if (Slot::Usable(stored)) return Slot::Take(stored);
    }
    return mFactory ? mFactory->Create() : T{};
  }

  bool Recycle(T obj) override = 0;

 protected:
  using Slot = detail::IdleSlot<T>;
  using Stored = typename Slot::Stored;

  // Subclasses that index their idle objects hear of each one leaving the stack.
  virtual void OnTaken(const Stored&) {}

  std::vector<Stored> mCacheStack;  // back is the top
  std::unique_ptr<IObjectFactory<T>> mFactory;
  int mMaxCount = 12;
};

}  // namespace Fennix::Pool
