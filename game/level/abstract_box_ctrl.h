#pragma once
// What shelves and single boxes share: their record id, how they slide, and the moves
// that the dragging and the level flow ask of any box.

#include "engine/app/architecture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "game/level/box_data.h"

namespace Tolvane::Systems {
class BoardSystem;
class BoxBasicMoveSystem;
class GameSystem;
}  // namespace Tolvane::Systems

namespace Tolvane::Game {

class CargoCtrl;

class AbstractBoxCtrl : public engine::Component, public engine::IController {
 public:
  // Index of the box's record in its board list; -1 while pooled.
  int id = -1;
  Models::MoveType MoveType = Models::MoveType::None;
  // Set by the win fly-away: a flying box no longer slides.
  bool Flying = false;

  engine::IArchitecture& GetArchitecture() const override;

  virtual bool TopFull() const = 0;
  virtual bool TopEmpty() const = 0;
  virtual bool Locked() const { return false; }
  virtual bool CanPlaceCargo() const = 0;
  // The good leaves the box (picked up, collected or taken by a prop).
  virtual void RemoveCargo(CargoCtrl* cargo) = 0;
  // A dropped or returned good lands; `pointer` is the finger's point on the box plane.
  virtual void StartPlacingCargo(CargoCtrl* cargo, engine::Vector3 pointer) = 0;
  virtual void ShakeCargos() = 0;
  // The record changed: tells the level flow and reacts (matches, next layer).
  virtual void UpdateBox() = 0;
  // The shown goods have all left: bring on what waits behind.
  virtual void OnTopEmpty() = 0;

 protected:
  void Awake() override;
  void Update() override;

  Systems::BoardSystem* mBoardSystem = nullptr;
  Systems::BoxBasicMoveSystem* mBoxBasicMoveSystem = nullptr;
  Systems::GameSystem* mGameSystem = nullptr;
};

}  // namespace Tolvane::Game
