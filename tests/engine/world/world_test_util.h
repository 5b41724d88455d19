#pragma once
// Shared helpers for the world tests: a world with a screen and a camera.

#include <gtest/gtest.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/camera.h"

namespace engine::testing {

inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float eps = 1e-3f) {
  if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

inline ::testing::AssertionResult Near(Vector2 a, Vector2 b, float eps = 1e-3f) {
  return Near(Vector3(a.x, a.y, 0), Vector3(b.x, b.y, 0), eps);
}

// A camera at `position` looking at `target`.
inline Camera* MakeCamera(Vector3 position, Vector3 target, bool orthographic = false, const char* name = "Camera") {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  if (!(target == position)) go->GetTransform()->LookAt(target);
  Camera* cam = go->AddComponent<Camera>();
  cam->SetOrthographic(orthographic);
  return cam;
}

}  // namespace engine::testing
