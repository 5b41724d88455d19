#pragma once
// For tests, tools and benchmarks that lay out a screen by hand: a UI object placed by
// its bottom-left corner in its parent's bottom-left space (pixels at canvas scale 1).

#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/math.h"
#include "engine/scene/transform.h"

namespace engine {

inline GameObject* CreateUIBox(const std::string& name, Transform* parent, Rect r) {
  GameObject* go = GameObject::CreateUI(name, parent);
  RectTransform* rt = go->GetRectTransform();
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetAnchoredPosition({r.x, r.y});
  rt->SetSizeDelta({r.width, r.height});
  return go;
}

}  // namespace engine
