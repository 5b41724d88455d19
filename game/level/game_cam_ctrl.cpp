/*
 * Frames the board with the camera and hangs the scenery in that view. UpdateGameCam is the full
 * path: it turns the camera, sets the field of view and then calls UpdateBg, which measures the
 * finished view to size the backdrop. `corners` is scratch shared by that work and overwritten for
 * each depth, so a value read from it holds only until the next CornersAtDepth. The board height
 * stays in mYRange, which lets UpdateCam refit the field of view alone.
 */
#include "game/level/game_cam_ctrl.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/world/camera.h"
#include "game/level/board_system.h"
#include "game/level/box_drop_system.h"
#include "game/level/cam_system.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"

namespace Tolvane::Controllers {

using engine::Vector3;

engine::IArchitecture& GameCamCtrl::GetArchitecture() const { return Game::LevelServices::ViewArchitecture(); }

float GameCamCtrl::FieldOfView(float distance, float aspect, float yRange) {
  // A tall board narrows the aspect the view is fitted to, so it fits in height too.
  const float limit = Delta / yRange;
  // With yRange 8 the limit is 3.4 / 8 = 0.425, so a 9:16 screen (0.5625) is fitted as if it were
  // 0.425 and the angle widens. Up to a yRange of about 6.04 that screen keeps its own aspect. A
  // yRange of 0, used while there is no board, makes the limit infinite and leaves the aspect
  // alone.
  const float a = aspect <= limit ? aspect : limit;
  // The arctangent gives the angle across the board, and the division turns it into an approximate
  // vertical one: at distance 20 that is about 16.9 degrees, over 0.5625 about 30.
  return 2.0f * std::atan(HalfBoardWidth / distance) * 57.29578f / a;
}

Vector3 GameCamCtrl::LookAt(bool dropMode, float topInset) {
  if (!dropMode) return LookAtPoint;
  // An inset of 100 pixels raises the point by 0.6, from y -0.3 to 0.3.
  return LookAtPoint + Vector3::Up() * (topInset * InsetLift);
}

namespace {
float ScreenAspect() {
  return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

void FitFieldOfView(engine::Camera& camera, float yRange) {
  // The camera's distance from the world origin stands for its distance from the board, so moving
  // the camera changes the fit.
  camera.SetFieldOfView(
      GameCamCtrl::FieldOfView(camera.GetTransform()->Position().Magnitude(), ScreenAspect(), yRange));
}
}  // namespace

void GameCamCtrl::FitCamera(engine::Camera& camera, bool dropMode, float topInset, float yRange) {
  camera.GetTransform()->LookAt(LookAt(dropMode, topInset));
  FitFieldOfView(camera, yRange);
}

void GameCamCtrl::Awake() {
  mGameCamera = GetComponent<engine::Camera>();
  if (auto* cams = GetSystem<Systems::CamSystem>()) cams->RegisterGameCam(mGameCamera.Get());
  boardBuilt_ = RegisterEvent<Game::OnBoardBuiltEvent>([this](const Game::OnBoardBuiltEvent& e) { UpdateGameCam(e); });
  safeArea = engine::Screen::SafeArea();
}

// The handler captures `this`, so it must not outlive the component.
void GameCamCtrl::OnDestroy() { boardBuilt_.UnRegister(); }

void GameCamCtrl::Update() {
  const engine::Rect current = engine::Screen::SafeArea();
  if (current == safeArea) return;
  safeArea = current;
  UpdateGameCam();
}

void GameCamCtrl::UpdateGameCam(const Game::OnBoardBuiltEvent&) { UpdateGameCam(); }

void GameCamCtrl::UpdateGameCam() {
  auto* drop = GetSystem<Systems::BoxDropSystem>();
  const engine::Rect area = engine::Screen::SafeArea();
  // The rectangle is measured from the bottom of the screen: 1920 high with an area from 0 to 1820
  // leaves an inset of 100.
  const float topInset = static_cast<float>(engine::Screen::Height()) - (area.y + area.height);
  auto* board = Game::LevelServices::BoardSystemOf(GetArchitecture());
  mYRange = board ? board->GetFov() : 0.0f;
  // Has to come before UpdateBg, which takes its sizes and rotation from the fitted camera.
  if (engine::Camera* camera = mGameCamera.Get()) FitCamera(*camera, drop && drop->On.Value(), topInset, mYRange);
  UpdateBg();
}

void GameCamCtrl::UpdateCam() {
  // Leaves the look-at point and the backdrop as they were.
  if (engine::Camera* camera = mGameCamera.Get()) FitFieldOfView(*camera, mYRange);
}

void GameCamCtrl::CornersAtDepth(float depth) {
  if (engine::Camera* camera = mGameCamera.Get()) camera->CalculateFrustumCorners(engine::Rect(0, 0, 1, 1), depth, corners);
  CornersToWorld();
}

void GameCamCtrl::CornersToWorld() {
  engine::Camera* camera = mGameCamera.Get();
  if (!camera) return;
  const engine::CameraView view = camera->View();
  for (Vector3& corner : corners) corner = view.CameraToWorld(corner);
}

// Stands the object on the bottom edge of the view: its lower edge on the midpoint of
// the bottom corners, measured along its own up before it takes the camera's rotation.
void GameCamCtrl::PlaceOnBottom(engine::GameObject* object, Vector3 scale) {
  engine::Transform* t = object->GetTransform();
  t->SetLocalScale(scale);
  // Up() is read while the object still has its old rotation, so swapping this line with the next
  // would shift the object.
  t->SetPosition((corners[0] + corners[3]) * 0.5f + t->Up() * (scale.y * 0.5f));
  t->SetRotation(GetTransform()->Rotation());
}

void GameCamCtrl::UpdateBg() {
  if (!mGameCamera) return;
  // Above 1 on screens wider than 9:16, where the band and floor heights are divided by it: at 3:4
  // it is 1.33 and the band shrinks from 2.5 to about 1.88.
  const float a = ScreenAspect() / ScreenRatio;
  const engine::Quaternion rotation = GetTransform()->Rotation();
  // Must match the order in which the camera fills `corners`; PlaceOnBottom relies on it too,
  // through indices 0 and 3.
  enum { BL = 0, TL = 1, TR = 2, BR = 3 };

  CornersAtDepth(BgDepth);
  if (engine::GameObject* wall = bg.Get()) {
    engine::Transform* t = wall->GetTransform();
    t->SetPosition((corners[BL] + corners[TL] + corners[TR] + corners[BR]) * 0.25f);
    t->SetLocalScale({Vector3::Distance(corners[BL], corners[BR]), Vector3::Distance(corners[BL], corners[TL]), 1});
    t->SetRotation(rotation);
  }

  CornersAtDepth(BoxDropBgDepth);
  float width = Vector3::Distance(corners[BL], corners[BR]);
  if (engine::GameObject* band = boxDropBg.Get())
    PlaceOnBottom(band, {width, a < 1 ? BoxDropBgHeight : BoxDropBgHeight / a, 1});

  CornersAtDepth(FloorDepth);
  width = Vector3::Distance(corners[BL], corners[BR]);
  // On wide screens the width grows with the aspect and the division takes that growth out again,
  // which keeps the floor at a sixth of the view's height (0.5625 x 0.2963).
  const float floorHeight = a < 1 ? width * FloorHeightRatio : width * FloorHeightRatio / a;
  if (engine::GameObject* strip = floor.Get()) {
    PlaceOnBottom(strip, {width, floorHeight, 1});
    floorPos = strip->GetTransform()->Position();
  }

  if (engine::GameObject* rail = fence.Get()) {
    engine::Transform* t = rail->GetTransform();
    // Centres the fence on the floor's top edge, so the floor has to be placed first; `width` is
    // still the one measured at the floor's depth.
    t->SetPosition(floorPos + Vector3::Up() * (floorHeight * 0.5f));
    t->SetLocalScale({width, width * FenceHeightRatio, 1});
    t->SetRotation(rotation);
  }
}

}  // namespace Tolvane::Controllers
