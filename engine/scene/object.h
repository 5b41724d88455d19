#pragma once
// Base of everything that lives in a scene, and the generational handles that refer
// to it. A handle to a destroyed object tests false at once and never dangles: slots
// are reused only with a new generation.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

namespace engine {

class Object;
void Destroy(Object* object);

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Unique for the life of the process; never reused.
  int GetInstanceID() const { return instanceId_; }
  // False from the moment Destroy is called; the memory lives until the end of the frame.
  bool IsAlive() const { return alive_; }

  uint32_t SlotIndex() const { return slot_; }
  uint32_t SlotGeneration() const;

 protected:
  void MarkDead();

 private:
  friend class ObjectRegistry;
  friend class GameObject;
  friend void Destroy(Object* object);
  int instanceId_;
  uint32_t slot_;
  bool alive_ = true;
};

// Process-wide table of live objects. Generations survive worlds, so a handle from a
// torn-down test world never resolves into a new one.
class ObjectRegistry {
 public:
  static Object* Resolve(uint32_t index, uint32_t generation);
  static uint32_t Generation(uint32_t index);
  static size_t LiveCount();

 private:
  friend class Object;
  static uint32_t Add(Object* object);
  static void Remove(uint32_t index);
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT
  Handle(T* object) {        // NOLINT: taking a handle of a live object is the common case
    if (object) {
      index_ = object->SlotIndex();
      generation_ = object->SlotGeneration();
    }
  }
  template <class U>
  Handle(const Handle<U>& other)  // NOLINT: upcasts are free
    requires std::is_convertible_v<U*, T*>
      : index_(other.RawIndex()), generation_(other.RawGeneration()) {}

  // Null when the object was destroyed (even before its memory is freed).
  T* Get() const {
    if (generation_ == 0) return nullptr;
    Object* o = ObjectRegistry::Resolve(index_, generation_);
    if (!o || !o->IsAlive()) return nullptr;
    return static_cast<T*>(o);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& o) const { return index_ == o.index_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  void Reset() { index_ = 0; generation_ = 0; }

  uint32_t RawIndex() const { return index_; }
  uint32_t RawGeneration() const { return generation_; }

  // Checked downcast; null when the object is not a T2.
  template <class T2>
  Handle<T2> As() const {
    return Handle<T2>(dynamic_cast<T2*>(Get()));
  }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
