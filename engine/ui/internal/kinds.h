#pragma once
// Telling the UI's components apart with one cast. Internal to engine/ui.

#include "engine/scene/game_object.h"
#include "engine/ui/ui_component.h"

namespace engine::ui_internal {

// The UI component behind `c` when it is alive and enabled and of that kind.
inline UIComponent* AsKind(Component* c, UIKind kind) {
  if (!c->IsAlive() || !c->IsEnabled()) return nullptr;
  auto* u = dynamic_cast<UIComponent*>(c);
  return u && u->Kind() == kind ? u : nullptr;
}

// The first alive, enabled component of the kind on the object.
template <class T>
T* FirstOfKind(const GameObject* o, UIKind kind) {
  for (auto& c : o->Components())
    if (c.get() != o->GetTransform())
      if (UIComponent* u = AsKind(c.get(), kind)) return static_cast<T*>(u);
  return nullptr;
}

}  // namespace engine::ui_internal
