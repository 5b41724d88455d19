/*
 * Moves a good between boxes by pointer events, with selectedCargo_ and lastBox_ as the state of
 * the carry. A press takes the good out of its box and records both; drags move it on the drag
 * plane; a release hands it to the box under the pointer or falls through to CancelDrag.
 * Cancelling goes through ReturnCarried, which picks between the old box, the nearest free cell,
 * the back of the old shelf and the pool. Init must run first, since drops need the game system it
 * caches.
 */
#include "game/level/drag_system.h"

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/world/collider.h"
#include "game/foundation/vibration_system.h"
#include "game/level/abstract_box_ctrl.h"
#include "game/level/box_drop_system.h"
#include "game/level/cam_system.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/game_system.h"
#include "game/level/internal/board_pools.h"
#include "game/level/internal/level_calls.h"
#include "game/level/normal_box_ctrl.h"
#include "game/level/single_box_ctrl.h"

namespace Tolvane::Systems {

using Game::AbstractBoxCtrl;
using Game::CargoCtrl;
using Game::NormalBoxCtrl;

CargoCtrl* DragSystem::SelectedCargo() const { return selectedCargo_.Get(); }
AbstractBoxCtrl* DragSystem::LastBox() const { return lastBox_.Get(); }

void DragSystem::Init() {
  mGameSystem = GetSystem<GameSystem>();
  mCamSystem = GetSystem<CamSystem>();
}

engine::Vector3 DragSystem::DragPlanePoint(engine::Vector2 screen) const {
  // Without a camera system the screen coordinates are used directly as x and y; the two methods
  // below do the same for their planes.
  return mCamSystem ? mCamSystem->ScreenToPlane(screen, DragZ) : engine::Vector3(screen.x, screen.y, DragZ);
}
engine::Vector3 DragSystem::BoxPlanePoint(engine::Vector2 screen) const {
  return mCamSystem ? mCamSystem->ScreenToPlane(screen, BoxZ) : engine::Vector3(screen.x, screen.y, BoxZ);
}
engine::Vector3 DragSystem::CargoPlanePoint(engine::Vector2 screen) const {
  return mCamSystem ? mCamSystem->ScreenToPlane(screen, CargoZ) : engine::Vector3(screen.x, screen.y, CargoZ);
}

void DragSystem::OnDownCargo(CargoCtrl* cargo) { OnDownCargo(cargo, engine::Input::PointerPosition()); }
void DragSystem::OnDragCargo(CargoCtrl* cargo) { OnDragCargo(cargo, engine::Input::PointerPosition()); }
void DragSystem::OnUpCargo(CargoCtrl* cargo) { OnUpCargo(cargo, engine::Input::PointerPosition()); }
void DragSystem::CancelDrag() { CancelDrag(engine::Input::PointerPosition()); }

void DragSystem::OnDownCargo(CargoCtrl* cargo, engine::Vector2 screen) {
  // While a good is carried, further presses are ignored, so the first good can't be lost by a
  // second one overwriting it.
  if (!cargo || selectedCargo_) return;
  AbstractBoxCtrl* box = cargo->ParentBox();
  // Recorded before the null check: a press on a good without a box clears the last box and
  // selects nothing.
  lastBox_ = box;
  if (!box) return;
  Game::LevelCalls::PlaySfx(GetArchitecture(), Audio::AudioKey::cargo_click);
  box->RemoveCargo(cargo);
  selectedCargo_ = cargo;
  cargo->GetTransform()->SetParent(nullptr, true);
  cargo->SetInteractable(false);
  cargo->SetPosition(DragPlanePoint(screen));
}

void DragSystem::OnDragCargo(CargoCtrl* cargo, engine::Vector2 screen) {
  CargoCtrl* selected = selectedCargo_.Get();
  // A drag event from a good other than the carried one ends the carry instead of moving either.
  if (!cargo || cargo != selected) {
    CancelDrag(screen);
    return;
  }
  engine::Transform* t = cargo->GetTransform();
  // Covers a share of the remaining distance per frame: about 0.67 at 60 frames a second, and all
  // of it from 25 ms upwards. The clamp matters because LerpUnclamped would overshoot on slower
  // frames.
  const float follow = engine::Mathf::Clamp01(engine::Time::DeltaTime() * 40);
  t->SetPosition(engine::Vector3::LerpUnclamped(t->Position(), DragPlanePoint(screen), follow));
}

void DragSystem::OnUpCargo(CargoCtrl* cargo, engine::Vector2 screen) {
  CargoCtrl* selected = selectedCargo_.Get();
  if (cargo && cargo == selected && !(mCamSystem && mCamSystem->IsOverUI())) {
    const engine::Vector3 point = BoxPlanePoint(screen);
    AbstractBoxCtrl* box = GetBoxByMousePos(point);
    if (box && box->CanPlaceCargo() && mGameSystem && mGameSystem->GameState() == Models::GameState::Play) {
      AbstractBoxCtrl* last = lastBox_.Get();
      // The old box hears that its front is empty only now, when the good really goes elsewhere;
      // put back into the same box, it fills the front again.
      if (last && box != last && last->TopEmpty()) last->OnTopEmpty();
      Game::LevelCalls::PlaySfx(GetArchitecture(), Audio::AudioKey::cargo_place);
      // Cleared before the handover, so the system no longer counts the good as carried while the
      // box takes it.
      selectedCargo_.Reset();
      box->StartPlacingCargo(selected, point);
      return;
    }
  }
  // Reached by a release over the UI, over no box, over a box that can't take the good, or outside
  // the Play state.
  CancelDrag(screen);
}

void DragSystem::CancelDrag(engine::Vector2 screen) {
  CargoCtrl* selected = selectedCargo_.Get();
  if (lastBox_ && selected) {
    Game::LevelCalls::PlaySfx(GetArchitecture(), Audio::AudioKey::cargo_click);
    if (auto* vibration = GetSystem<VibrationSystem>()) vibration->Vibrate(100);
    ReturnCarried(BoxPlanePoint(screen));
  }
  selectedCargo_.Reset();
}

void DragSystem::ReturnCarried(engine::Vector3 pointer) {
  CargoCtrl* cargo = selectedCargo_.Get();
  AbstractBoxCtrl* box = lastBox_.Get();
  selectedCargo_.Reset();
  if (!cargo) return;
  // The box went back to its pool with its board: the good has nowhere to return to.
  if (!box || box->id < 0) {
    Game::BoardPools::ReturnCargo(GetArchitecture(), cargo);
    return;
  }
  auto* shelf = dynamic_cast<NormalBoxCtrl*>(box);
  // A box that isn't a NormalBoxCtrl takes its good back without a check for room.
  if (!shelf || !shelf->TopFull()) {
    box->StartPlacingCargo(cargo, pointer);
    return;
  }
  // Its shelf filled up while the good was carried: it takes the nearest free cell on
  // the board instead, and when there is none it waits behind its shelf's front row.
  if (NormalBoxCtrl* other = NearestShelfWithRoom(pointer)) {
    other->StartPlacingCargo(cargo, pointer);
  } else {
    shelf->TuckBehindTop(cargo);
  }
}

NormalBoxCtrl* DragSystem::NearestShelfWithRoom(engine::Vector3 pointer) const {
  if (!mGameSystem) return nullptr;
  // In drop mode the shelves above the counted places are out of the player's reach.
  std::vector<int> outOfReach;
  if (auto* drop = GetSystem<BoxDropSystem>(); drop && drop->On.Value()) outOfReach = drop->GetExcludeBoxIds();
  NormalBoxCtrl* best = nullptr;
  // Starts at infinity so the first free cell wins whatever its distance. With free cells 3, 1.2
  // and 2 away, the shelf of the 1.2 cell is returned; on a tie the earlier one stays.
  float bestDistance = std::numeric_limits<float>::infinity();
  for (const auto& handle : mGameSystem->NormalBoxes()) {
    NormalBoxCtrl* shelf = handle.Get();
    if (!shelf || !shelf->GetGameObject()->ActiveInHierarchy() || !shelf->CanPlaceCargo()) continue;
    if (std::find(outOfReach.begin(), outOfReach.end(), shelf->id) != outOfReach.end()) continue;
    for (int i = 0; i < NormalBoxCtrl::BoxSize; ++i) {
      if (shelf->GetCargo(i)) continue;
      const float d = engine::Vector3::Distance(shelf->GetCargoPosByIndex(i), pointer);
      if (d < bestDistance) {
        best = shelf;
        bestDistance = d;
      }
    }
  }
  return best;
}

// Unlike CancelDrag this is silent and doesn't touch the old box, which is about to go with its
// board.
void DragSystem::DropCarriedCargo() {
  if (CargoCtrl* cargo = selectedCargo_.Get()) Game::BoardPools::ReturnCargo(GetArchitecture(), cargo);
  selectedCargo_.Reset();
}

AbstractBoxCtrl* DragSystem::GetBoxByMousePos(engine::Vector3 point) {
  // Looks at ten colliders at most, the size of results; entries from count on may be left over
  // from an earlier call and must not be read.
  const int count = engine::Physics2D::OverlapPointNonAlloc({point.x, point.y}, std::span(results));
  for (int i = 0; i < count; ++i) {
    engine::GameObject* hit = results[i] ? results[i]->GetGameObject() : nullptr;
    if (!hit) continue;
    // The first hit that carries a box component decides; other colliders under the point are
    // passed over.
    if (auto* shelf = hit->GetComponent<NormalBoxCtrl>()) return shelf;
    if (auto* single = hit->GetComponent<Game::SingleBoxCtrl>()) return single;
  }
  return nullptr;
}

}  // namespace Tolvane::Systems
