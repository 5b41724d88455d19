#pragma once
// Carries one good at a time from the press to the release: lifts it out of its box,
// lets it follow the finger, and on release puts it into the shelf under the finger or
// sends it back.

#include <array>

#include "engine/app/architecture.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

namespace engine {
class Collider2D;
}

namespace Tolvane::Game {
class AbstractBoxCtrl;
class CargoCtrl;
class NormalBoxCtrl;
}  // namespace Tolvane::Game

namespace Tolvane::Systems {

class CamSystem;
class GameSystem;

class DragSystem : public engine::ISystem {
 public:
  // Planes of the carried good, the front goods, the standby goods and the shelves.
  static constexpr float DragZ = -2;
  static constexpr float CargoZ = 0.12f;
  static constexpr float StandbyCargoZ = 0.22f;
  static constexpr float BoxZ = 0.1f;

  void Init() override;

  // The pointer events of a good, with the pointer's screen position; the forms without
  // one read the pointer's current position.
  void OnDownCargo(Game::CargoCtrl* cargo, engine::Vector2 screen);
  void OnDragCargo(Game::CargoCtrl* cargo, engine::Vector2 screen);
  void OnUpCargo(Game::CargoCtrl* cargo, engine::Vector2 screen);
  void OnDownCargo(Game::CargoCtrl* cargo);
  void OnDragCargo(Game::CargoCtrl* cargo);
  void OnUpCargo(Game::CargoCtrl* cargo);
  // Sends the carried good back to the box it came from (or, when that box filled up
  // meanwhile, to the nearest free cell within reach: in drop mode a counted place).
  void CancelDrag();
  void CancelDrag(engine::Vector2 screen);
  // The board is about to be rebuilt: the carried good goes back to its pool.
  void DropCarriedCargo();

  // The box whose collider lies under a point of the box plane, or null.
  Game::AbstractBoxCtrl* GetBoxByMousePos(engine::Vector3 point);

  // The pointer's points on the drag, box and goods planes.
  engine::Vector3 DragPlanePoint(engine::Vector2 screen) const;
  engine::Vector3 BoxPlanePoint(engine::Vector2 screen) const;
  engine::Vector3 CargoPlanePoint(engine::Vector2 screen) const;

  Game::CargoCtrl* SelectedCargo() const;
  Game::AbstractBoxCtrl* LastBox() const;

 private:
  void ReturnCarried(engine::Vector3 pointer);
  Game::NormalBoxCtrl* NearestShelfWithRoom(engine::Vector3 pointer) const;

  std::array<engine::Collider2D*, 10> results{};
  engine::Handle<Game::CargoCtrl> selectedCargo_;
  engine::Handle<Game::AbstractBoxCtrl> lastBox_;
  GameSystem* mGameSystem = nullptr;
  CamSystem* mCamSystem = nullptr;
};

}  // namespace Tolvane::Systems
