#pragma once
// The game camera as the play scene fits it, for tests that check what a board shows on
// a given screen. Header-only; needs a current engine::World (the screen size is the
// world's).

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/math.h"
#include "engine/scene/world.h"
#include "engine/world/camera.h"
#include "game/level/box_data.h"
#include "game/level/game_cam_ctrl.h"
#include "game/level/game_scene.h"

namespace Tolvane::Testing {

// Half sizes of the box pictures in world units (shelf 388 x 224 px, single box
// 340 x 232 px, at 200 px per unit).
inline constexpr engine::Vector2 ShelfHalfSize{0.97f, 0.56f};
inline constexpr engine::Vector2 SingleBoxHalfSize{0.85f, 0.58f};
inline constexpr float BoxPlaneZ = 0.1f;

// A camera at the scene's place, fitted for the current screen.
struct FittedCamera {
  engine::GameObject* object = nullptr;
  engine::Camera* camera = nullptr;

  FittedCamera(float yRange, bool dropMode = false, float topInset = 0) {
    object = engine::GameObject::Create("FittedCamera");
    object->GetTransform()->SetPosition(Game::GameCameraPosition);
    camera = object->AddComponent<engine::Camera>();
    Controllers::GameCamCtrl::FitCamera(*camera, dropMode, topInset, yRange);
  }
  ~FittedCamera() {
    if (object && object->IsAlive()) engine::Destroy(object);
  }
  FittedCamera(const FittedCamera&) = delete;
  FittedCamera& operator=(const FittedCamera&) = delete;

  // The screen rectangle (pixels) of a world rectangle on the plane z, centred on `centre`.
  engine::Rect OnScreen(engine::Vector2 centre, engine::Vector2 half, float z = BoxPlaneZ) const {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (float sx : {-1.0f, 1.0f})
      for (float sy : {-1.0f, 1.0f}) {
        engine::Vector3 p = camera->WorldToScreenPoint({centre.x + sx * half.x, centre.y + sy * half.y, z});
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
      }
    return {minX, minY, maxX - minX, maxY - minY};
  }

  // True when the rectangle lies inside the screen (edges included).
  static bool InsideScreen(const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(engine::Screen::Width()) &&
           r.y + r.height <= static_cast<float>(engine::Screen::Height());
  }
};

inline engine::Vector2 HalfSizeOf(Models::BoxType type) {
  return type == Models::BoxType::Single ? SingleBoxHalfSize : ShelfHalfSize;
}

}  // namespace Tolvane::Testing
