#pragma once
// The game camera: fits its field of view to the board's height and the screen's
// aspect, and lays the backdrop (wall, floor, fence, drop-mode band) out in its view,
// at every board build and whenever the screen's safe area changes.

#include "engine/app/architecture.h"
#include "engine/app/subscription.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Tolvane::Game {
struct OnBoardBuiltEvent;
}

namespace Tolvane::Controllers {

class GameCamCtrl : public engine::Component, public engine::IController {
 public:
  // The reference aspect (9:16) the backdrop heights are drawn for.
  static constexpr float ScreenRatio = 0.5625f;
  static constexpr float Delta = 3.4f;
  // Half the width of the view the board is framed in, in world units.
  static constexpr float HalfBoardWidth = 2.9625f;
  // Where the camera looks, and how far a top inset (in pixels) raises that in drop mode.
  static constexpr engine::Vector3 LookAtPoint{0, -0.3f, 0};
  static constexpr float InsetLift = 0.006f;
  // Distances along the view axis of the far backdrop, the drop-mode band and the floor.
  static constexpr float BgDepth = 65;
  static constexpr float BoxDropBgDepth = 64;
  static constexpr float FloorDepth = 60;
  // Height of the floor strip and of the fence, as parts of their width.
  static constexpr float FloorHeightRatio = 0.2962963f;
  static constexpr float FenceHeightRatio = 0.05f;
  static constexpr float BoxDropBgHeight = 2.5f;

  // The floor object's world position after the last fit (the cart boost starts there).
  static inline engine::Vector3 floorPos;

  // Set when the scene is built.
  engine::Handle<engine::GameObject> bg;
  engine::Handle<engine::GameObject> floor;
  engine::Handle<engine::GameObject> fence;
  engine::Handle<engine::GameObject> boxDropBg;

  // The full fit: look-at, field of view, backdrop. The event's shelf lists are not used.
  void UpdateGameCam(const Game::OnBoardBuiltEvent& event);
  void UpdateGameCam();
  void UpdateCam();
  void UpdateBg();
  // Turns `corners` from camera space into world space in place.
  void CornersToWorld();

  // Vertical field of view in degrees for a camera `distance` from the origin, a screen
  // of width / height `aspect` and a board `yRange` high.
  static float FieldOfView(float distance, float aspect, float yRange);
  // The point the camera looks at; `topInset` in pixels counts in drop mode only.
  static engine::Vector3 LookAt(bool dropMode, float topInset);
  // Turns the camera to the look-at point and fits its field of view to a board
  // `yRange` high on the current screen.
  static void FitCamera(engine::Camera& camera, bool dropMode, float topInset, float yRange);

  float YRange() const { return mYRange; }
  engine::IArchitecture& GetArchitecture() const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CornersAtDepth(float depth);
  void PlaceOnBottom(engine::GameObject* object, engine::Vector3 scale);

  engine::Handle<engine::Camera> mGameCamera;
  float mYRange = 0;
  engine::Rect safeArea;
  engine::Vector3 corners[4];
  engine::Subscription boardBuilt_;
};

}  // namespace Tolvane::Controllers
