/*
 * Shows the front entry of one box's queue as a cargo view and keeps view, queue and progress
 * display in step. The queue lives in the board system's record, looked up by id on each use,
 * while this class holds just the one visible view in mCargo. Init has to run first, since it sets
 * the board and the id that the lookup needs. Dropping the view and advancing the queue are
 * separate steps: RemoveCargo does the first, and UpdateBox does the second once the front entry
 * reads -1.
 */
#include "game/level/single_box_ctrl.h"

#include <stdexcept>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/world/world_text.h"
#include "game/level/board_system.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/game_system.h"
#include "game/level/internal/board_pools.h"
#include "game/level/internal/level_services.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_progress_bar.h"

namespace Tolvane::Game {

// Throws until Init has found a board. The result is a reference, so callers that change it change
// the board's own queue.
Models::SingleBoxData& SingleBoxCtrl::Record() const {
  if (!mBoardSystem) throw std::logic_error("single box without a board");
  return mBoardSystem->GetSingleBoxData(id);
}

// The offset is added in world axes, so the box's rotation and scale don't affect it, and z is
// absolute. A box at (2, 1) with the default offset gives (2, 1.1, z).
engine::Vector3 SingleBoxCtrl::CargoWorldPosition(float z) const {
  engine::Vector3 p = GetTransform()->Position();
  return {p.x + cargoOffset.x, p.y + cargoOffset.y, z};
}

void SingleBoxCtrl::SetProgressViews(UI::UIComponent::SingleBoxProgressBar* bar, engine::WorldText* text) {
  mProgressBar = bar;
  mProgressText = text;
}

// Fullness is judged by the view held here, not by the queue, which may still have entries while
// no view is shown.
bool SingleBoxCtrl::TopFull() const { return static_cast<bool>(mCargo); }
bool SingleBoxCtrl::TopEmpty() const { return !mCargo; }
CargoCtrl* SingleBoxCtrl::GetCargo() const { return mCargo.Get(); }

UI::UIComponent::SingleBoxProgressBar* SingleBoxCtrl::ProgressBar() const { return mProgressBar.Get(); }

void SingleBoxCtrl::Init(int boxId, engine::Transform* parent) {
  mBoardSystem = LevelServices::BoardSystemOf(GetArchitecture());
  id = boxId;
  const Models::SingleBoxData& record = Record();
  MoveType = record.moveType;
  // At least 1, so a record without layers still gets a bar with one dot.
  mMaxCargoCount = record.initLayerCount > 0 ? record.initLayerCount : 1;
  // SetMax creates new dots, so it must come before ShowTopCargo, which sets the progress on them.
  if (auto* bar = mProgressBar.Get()) bar->SetMax(mMaxCargoCount);
  GetTransform()->SetPosition({record.initX, record.initY, NormalBoxCtrl::BoxZ});
  GetTransform()->SetParent(parent, true);
  GetGameObject()->SetActive(true);
  ShowTopCargo();
}

// A front entry of -1 means there is nothing to show. Every way out refreshes the progress, the
// last one through PlaceCargo, so the count is right even when no view could be taken.
void SingleBoxCtrl::ShowTopCargo() {
  const int type = Record().GetFirst();
  if (type == -1) {
    UpdateProgressBar();
    return;
  }
  CargoCtrl* cargo = BoardPools::TakeCargo(GetArchitecture());
  if (!cargo) {
    UpdateProgressBar();
    return;
  }
  cargo->Init(type, this);
  PlaceCargo(cargo, false);
}

void SingleBoxCtrl::SetCargo(CargoCtrl* cargo) {
  mCargo = cargo;
  if (cargo) cargo->GetTransform()->SetParent(GetTransform(), true);
}

void SingleBoxCtrl::PlaceCargo(CargoCtrl* cargo, bool animate) {
  SetCargo(cargo);
  // The type goes back into the queue before UpdateBox runs, which would take a front entry of -1
  // for a removed good and advance the queue.
  Record().SetFirst(cargo->typeId);
  cargo->SetInteractable(true);
  if (animate) {
    // The tween works in the box's local space, so the world point is converted; SetPosition below
    // takes the world point as it is.
    cargo->PlaceTween(GetTransform()->InverseTransformPoint(CargoWorldPosition(CargoZ)));
    UpdateBox();
  } else {
    cargo->SetPosition(CargoWorldPosition(CargoZ));
  }
  UpdateProgressBar();
}

void SingleBoxCtrl::StartPlacingCargo(CargoCtrl* cargo, engine::Vector3 /*pointer*/) { PlaceCargo(cargo, true); }

void SingleBoxCtrl::RemoveCargo(CargoCtrl* cargo) {
  // A call for a cargo other than the shown one is ignored, so it can't clear the current view.
  if (cargo && mCargo.Get() == cargo) mCargo.Reset();
}

void SingleBoxCtrl::UpdateBox() {
  if (mGameSystem) {
    mGameSystem->CheckWinLoseLastFrame();
    mGameSystem->TryStartTimer();
  }
  if (Record().GetFirst() == -1) OnTopEmpty();
}

// Drops the emptied front entry and brings up the next one: a queue of -1, 5, 7 becomes 5, 7 and a
// view of type 5 appears. The progress is refreshed before the early returns, so it is also right
// after the last good.
void SingleBoxCtrl::OnTopEmpty() {
  engine::Log::Info("OnSingleBoxTopEmpty");
  Models::SingleBoxData& record = Record();
  record.RemoveFirst();
  UpdateProgressBar();
  const int type = record.GetFirst();
  if (type == -1) return;

  CargoCtrl* cargo = BoardPools::TakeCargo(GetArchitecture());
  if (!cargo) return;
  cargo->Init(type, this);
  SetCargo(cargo);
  cargo->SetInteractable(true);
  // The view starts at the rear depth, at zero scale and in the standby colour, which gives the
  // tweens below their starting state.
  cargo->SetPosition(CargoWorldPosition(NextCargoZ));
  cargo->SetScale(0);
  cargo->SetColor(NormalBoxCtrl::StandbyColor);
  // The show tween would cut a running move short, so it goes first.
  cargo->ShowTween();
  cargo->LocalMoveTo(GetTransform()->InverseTransformPoint(CargoWorldPosition(CargoZ)), 0.2f);
  cargo->ChangeColorTween(engine::Color::White(), 0.2f);
}

void SingleBoxCtrl::UpdateProgressBar() {
  const int left = Record().GetTotalCargoCount();
  if (auto* text = mProgressText.Get()) text->SetText(std::to_string(left));
  if (auto* bar = mProgressBar.Get()) bar->SetProgress(left);
}

void SingleBoxCtrl::ShakeCargos() {
  if (CargoCtrl* cargo = mCargo.Get()) cargo->Shake();
}

void SingleBoxCtrl::RecycleAllCargos() {
  if (CargoCtrl* cargo = mCargo.Get()) BoardPools::ReturnCargo(GetArchitecture(), cargo);
  // The handle is cleared once the view is back in the pool, or this box would still point at a
  // view that another box may take.
  mCargo.Reset();
}

void SingleBoxCtrl::OnReset() {
  // With id at -1 the box has no record to look up, so Init must run again before it is reused.
  id = -1;
  Flying = false;
  GetTransform()->SetLocalEulerAngles({0, 0, 0});
  GetTransform()->SetLocalScale({1, 1, 1});
  RecycleAllCargos();
  GetGameObject()->SetActive(false);
  if (auto* bar = mProgressBar.Get()) bar->OnReset();
}

}  // namespace Tolvane::Game
