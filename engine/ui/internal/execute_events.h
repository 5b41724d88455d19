#pragma once
// Delivering pointer and selection events to components. Internal to engine/ui.

#include <vector>

#include "engine/scene/game_object.h"

namespace engine::ui_internal {

template <class H>
bool HasHandler(const GameObject* object) {
  for (auto& c : object->Components())
    if (c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The object itself or the nearest ancestor with an active component handling H.
template <class H>
GameObject* FindHandler(GameObject* object) {
  for (GameObject* o = object; o && o->IsAlive(); ) {
    if (HasHandler<H>(o)) return o;
    Transform* parent = o->GetTransform()->GetParent();
    o = parent ? parent->GetGameObject() : nullptr;
  }
  return nullptr;
}

// Calls `fn` on every active component of the object that handles H. Handlers may
// destroy anything, so components are held by handle.
template <class H, class F>
bool Execute(GameObject* object, F&& fn) {
  if (!object || !object->IsAlive()) return false;
  std::vector<Handle<Component>> targets;
  for (auto& c : object->Components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  bool handled = false;
  for (auto& h : targets) {
    Component* c = h.Get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    fn(*dynamic_cast<H*>(c));
    handled = true;
  }
  return handled;
}

// Execute on the first handler up the hierarchy; returns the object that took it.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* object, F&& fn) {
  GameObject* target = FindHandler<H>(object);
  if (target) Execute<H>(target, fn);
  return target;
}

}  // namespace engine::ui_internal
