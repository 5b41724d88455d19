/*
 * Holds handles to a game camera and a UI camera and converts points between screen, board and UI
 * space by going through screen coordinates. With the game camera unset, board points pass through
 * as screen points; with the UI camera unset, UI points do.
 */
#include "game/level/cam_system.h"

#include "engine/scene/input.h"
#include "engine/scene/transform.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/world/camera.h"

namespace Tolvane::Systems {

namespace {
// Depth of the UI camera's plane that board points are brought onto.
constexpr float UIDepth = 5;
}  // namespace

void CamSystem::RegisterGameCam(engine::Camera* camera) { gameCam_ = camera; }
engine::Camera* CamSystem::GameCam() const { return gameCam_.Get(); }
engine::Camera* CamSystem::UICam() const { return uiCam_.Get(); }
void CamSystem::SetUICam(engine::Camera* camera) { uiCam_ = camera; }

float CamSystem::GameCamZ() const {
  engine::Camera* cam = GameCam();
  return cam ? cam->GetTransform()->Position().z : 0.0f;
}

bool CamSystem::IsOverUI() const {
  // Every canvas here is an interface layer, so any UI hit counts.
  const engine::Vector2 pointer = engine::Input::PointerPosition();
  // The current event system answers if there is one; otherwise the canvases are raycast directly.
  if (engine::EventSystem* events = engine::EventSystem::Current()) return !events->RaycastAll(pointer).empty();
  return !engine::RaycastUI(pointer).empty();
}

engine::Vector3 CamSystem::ScreenToPlane(engine::Vector2 screen, float plane) const {
  engine::Camera* cam = GameCam();
  if (!cam) return {screen.x, screen.y, plane};
  // The depth is measured from the camera: with the camera at z -10 and the plane at 0, it is 10.
  return cam->ScreenToWorldPoint({screen.x, screen.y, plane - GameCamZ()});
}

engine::Vector3 CamSystem::Game2UI(engine::Vector3 point) const {
  engine::Camera* cam = GameCam();
  engine::Vector3 screen = cam ? cam->WorldToScreenPoint(point) : point;
  if (engine::Camera* ui = UICam()) return ui->ScreenToWorldPoint({screen.x, screen.y, UIDepth});
  return {screen.x, screen.y, 0};
}

engine::Vector3 CamSystem::UI2Game(engine::Vector3 point) const {
  engine::Vector3 screen = point;
  if (engine::Camera* ui = UICam()) screen = ui->WorldToScreenPoint(point);
  engine::Camera* cam = GameCam();
  if (!cam) return {screen.x, screen.y, UIDepth};
  // The result lies UIDepth in front of the game camera, not on the plane of the goods.
  return cam->ScreenToWorldPoint({screen.x, screen.y, UIDepth});
}

}  // namespace Tolvane::Systems
