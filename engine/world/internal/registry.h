#pragma once
// Creation-ordered lists of live components of one kind (cameras, renderers, colliders).
// Entries are handles, so a destroyed component simply drops out on the next walk; no
// OnEnable/OnDisable bookkeeping that a subclass could forget to call.

#include <algorithm>
#include <vector>

#include "engine/scene/object.h"

namespace engine::internal {

template <class T>
class ComponentRegistry {
 public:
  void Add(T* component) { entries_.emplace_back(component); }

  // Calls fn(T*) for every live entry, oldest first. Walks a snapshot, so fn may create
  // or destroy entries (new ones wait for the next walk) or walk the registry itself.
  template <class Fn>
  void ForEach(Fn&& fn) {
    Prune();
    const std::vector<Handle<T>> walk = entries_;
    for (const Handle<T>& h : walk)
      if (T* t = h.Get()) fn(t);
  }

 private:
  void Prune() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Handle<T>& h) { return !h; }),
                   entries_.end());
  }
  std::vector<Handle<T>> entries_;
};

// One registry per component type for the whole process; worlds come and go in tests,
// and their components die with them.
template <class T>
ComponentRegistry<T>& RegistryOf() {
  static ComponentRegistry<T> registry;
  return registry;
}

}  // namespace engine::internal
