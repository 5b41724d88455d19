#pragma once
// The game camera and the UI side: pointer planes of the board, points from the board to
// the UI layer and back, and whether the pointer is over the interface.

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace Tolvane::Systems {

class CamSystem : public engine::ISystem {
 public:
  // Shelves sit on this layer. The world raycaster leaves it out (a shelf stands in front
  // of its goods); drops find shelves by overlap instead.
  static constexpr int BoxLayer = 8;

  void Init() override {}

  // The game camera, registered by the camera's own controller.
  void RegisterGameCam(engine::Camera* camera);
  engine::Camera* GameCam() const;
  // The camera the UI is drawn with; null while the canvases draw straight in screen
  // space, where a UI world point is the screen point.
  engine::Camera* UICam() const;
  void SetUICam(engine::Camera* camera);
  float GameCamZ() const;

  bool IsOverUI() const;
  // The world point under a screen point on the plane z = `plane`.
  engine::Vector3 ScreenToPlane(engine::Vector2 screen, float plane) const;
  // A board point as the UI layer sees it (stars, praise words and effects start there).
  engine::Vector3 Game2UI(engine::Vector3 point) const;
  engine::Vector3 UI2Game(engine::Vector3 point) const;

 private:
  engine::Handle<engine::Camera> gameCam_;
  engine::Handle<engine::Camera> uiCam_;
};

}  // namespace Tolvane::Systems
