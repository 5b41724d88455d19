/*
 * Shows one shelf of the board and applies moves to its record, which is reached through the board
 * system by id. The front row and the tinted row behind it are views taken from a pool. Placing a
 * good writes the record and then calls UpdateBox, which starts a vanish or brings the next row
 * forward; both lead back to UpdateBox until the shelf rests or has run out of layers. Init must
 * come before any call that touches the record, and OnReset gives the views back.
 */
#include "game/level/normal_box_ctrl.h"

#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/world/renderer.h"
#include "game/foundation/vibration_system.h"
#include "game/level/ad_locker.h"
#include "game/level/board_system.h"
#include "game/level/cargo_ctrl.h"
#include "game/level/game_model_helper.h"
#include "game/level/game_system.h"
#include "game/level/internal/board_pools.h"
#include "game/level/internal/level_calls.h"
#include "game/level/internal/level_services.h"
#include "game/level/level_events.h"

namespace Tolvane::Game {

using Models::GameModelHelper;

Models::NormalBoxData& NormalBoxCtrl::Record() const {
  if (!mBoardSystem) throw std::logic_error("shelf without a board");
  return mBoardSystem->GetNormalBoxData(id);
}

engine::Vector3 NormalBoxCtrl::GetCargoPosByIndex(int i) const {
  const engine::Transform* t = GetTransform();
  // The offset is turned with the shelf, so the cells stay in line on a rotated one. Callers that
  // place a good set the depth themselves.
  return t->Position() + t->TransformDirection({GetOffsetXByIndex(i), 0, 0});
}

bool NormalBoxCtrl::TopFull() const {
  for (const auto& cargo : Cargos)
    if (!cargo) return false;
  return true;
}

bool NormalBoxCtrl::TopEmpty() const {
  for (const auto& cargo : Cargos)
    if (cargo) return false;
  return true;
}

bool NormalBoxCtrl::Locked() const {
  ADLocker* locker = mADLocker.Get();
  return locker && locker->Locked();
}

void NormalBoxCtrl::SetMeshes(engine::SpriteRenderer* front, engine::Sprite still, engine::Sprite sliding) {
  front_ = front;
  mMeshes = {std::move(still), std::move(sliding)};
}

void NormalBoxCtrl::Init(int boxId, engine::Transform* parent) {
  // The system and the id come first, since Record needs both and throws without the system.
  mBoardSystem = LevelServices::BoardSystemOf(GetArchitecture());
  id = boxId;
  const Models::NormalBoxData& record = Record();
  MoveType = record.moveType;

  const bool sliding = MoveType == Models::MoveType::Left || MoveType == Models::MoveType::Right;
  if (auto* front = front_.Get()) front->SetSprite(mMeshes[sliding ? 1 : 0]);

  GetTransform()->SetPosition({record.initX, record.initY, BoxZ});
  // The shelf is placed in world space first, and true keeps that place under the new parent.
  GetTransform()->SetParent(parent, true);
  GetGameObject()->SetActive(true);

  ShowTopLayer();
  ShowSecondLayer(false);
}

void NormalBoxCtrl::ShowTopLayer() {
  const Models::Layer layer = Record().GetLayer(0);
  for (int i = 0; i < BoxSize; ++i) {
    if (layer[i] == -1) continue;
    CargoCtrl* cargo = BoardPools::TakeCargo(GetArchitecture());
    if (!cargo) continue;
    cargo->Init(layer[i], this);
    PlaceCargoIntoTop(cargo, i, false);
  }
}

// Overwrites the standby cells without returning their old views, so those must be gone before.
// Cells of -1 are left untouched.
void NormalBoxCtrl::ShowSecondLayer(bool animate) {
  Models::Layer* found = Record().GetNotEmptyLayer(1);
  if (!found) return;
  const Models::Layer layer = *found;
  for (int i = 0; i < BoxSize; ++i) {
    if (layer[i] == -1) continue;
    CargoCtrl* cargo = BoardPools::TakeCargo(GetArchitecture());
    if (!cargo) continue;
    cargo->Init(layer[i], this);
    PlaceCargoIntoStandby(cargo, i);
    if (animate) {
      cargo->SetScale(0);
      cargo->ShowTween();
    }
  }
}

// The good's Init must have run, since its typeId goes into the record. Without animation the
// method stops before UpdateBox, so filling a row cell by cell cannot set off a vanish halfway; an
// animated placing settles the shelf at once.
void NormalBoxCtrl::PlaceCargoIntoTop(CargoCtrl* cargo, int index, bool animate) {
  SetCargo(index, cargo);
  Record().GetLayer(0)[index] = cargo->typeId;
  cargo->SetInteractable(true);

  engine::Vector3 cell = GetCargoPosByIndex(index);
  cell.z = CargoZ;
  if (!animate) {
    cargo->SetPosition(cell);
    return;
  }
  // The goal is local to the shelf, so the good still lands in its cell if the shelf moves
  // meanwhile.
  cargo->PlaceTween(GetTransform()->InverseTransformPoint(cell));
  UpdateBox();
}

void NormalBoxCtrl::PlaceCargoIntoStandby(CargoCtrl* cargo, int index) {
  SetStandByCargo(index, cargo);
  engine::Vector3 at = GetCargoPosByIndex(index) + GetTransform()->Up() * StandbyRise;
  at.z = StandbyCargoZ;
  cargo->SetPosition(at);
  cargo->SetInteractable(false);
  cargo->SetColor(StandbyColor);
}

bool NormalBoxCtrl::TryPlacingCargo(CargoCtrl* cargo, engine::Vector3 pointer) {
  if (TopFull()) {
    engine::Log::Error("TopFull");
    return false;
  }
  int best = -1;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < BoxSize; ++i) {
    if (Cargos[i]) continue;
    // The nearest free cell wins, and a tie goes to the lower index. With cells 0.625 apart, the
    // middle one taken and the pointer 0.2 to one side of it, the cell on that side is 0.425 away
    // and the other 0.825.
    const float d = engine::Vector3::Distance(GetCargoPosByIndex(i), pointer);
    if (d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  PlaceCargoIntoTop(cargo, best, true);
  return true;
}

void NormalBoxCtrl::TuckBehindTop(CargoCtrl* cargo) {
  Models::NormalBoxData& record = Record();
  // The result is dropped on purpose: begin() + 1 below is valid only if a first layer exists.
  record.GetLayer(0);
  // The good gets a layer of its own: A, B becomes A, {typeId, -1, -1}, B. The standby views
  // belong to B, now one layer further back, so they are returned and the row is built again.
  record.layers.insert(record.layers.begin() + 1, Models::Layer{cargo->typeId, -1, -1});
  for (auto& standby : StandByCargos) {
    if (CargoCtrl* view = standby.Get()) BoardPools::ReturnCargo(GetArchitecture(), view);
    standby.Reset();
  }
  BoardPools::ReturnCargo(GetArchitecture(), cargo);
  ShowSecondLayer(false);
  UpdateBox();
}

void NormalBoxCtrl::RemoveCargo(CargoCtrl* cargo) {
  for (int i = 0; i < BoxSize; ++i) {
    // Without the second test a null argument would match the first empty cell.
    if (Cargos[i].Get() == cargo && cargo) {
      RemoveCargo(i);
      return;
    }
  }
}

void NormalBoxCtrl::RemoveCargo(int index) {
  if (index < 0 || index >= BoxSize) return;
  // The view is neither returned to the pool nor is UpdateBox called; both are left to the caller.
  Cargos[index].Reset();
  Record().GetLayer(0)[index] = -1;
}

void NormalBoxCtrl::UpdateBox() {
  if (mGameSystem) {
    mGameSystem->CheckWinLoseLastFrame();
    mGameSystem->TryStartTimer();
  }
  Models::NormalBoxData& record = Record();
  if (record.layers.size() > 2 && GameModelHelper::NormalLayerIsEmpty(record.layers[1])) ShowSecondLayer(true);

  const Models::Layer& front = record.GetLayer(0);
  if (GameModelHelper::NormalLayerCanVanish(front)) {
    StartTopVanish();
  } else if (GameModelHelper::NormalLayerIsEmpty(front)) {
    OnTopEmpty();
  }
}

void NormalBoxCtrl::StartTopVanish() {
  const engine::IArchitecture& arch = GetArchitecture();
  LevelCalls::PlaySfx(arch, Audio::AudioKey::cargo_paired);
  if (auto* vibration = GetSystem<Systems::VibrationSystem>()) vibration->Vibrate(100);

  std::vector<engine::Sequence> vanishes;
  Models::Layer& front = Record().GetLayer(0);
  for (int i = 0; i < BoxSize; ++i) {
    if (CargoCtrl* cargo = Cargos[i].Get()) {
      cargo->SetInteractable(false);
      vanishes.push_back(cargo->VanishTween());
    }
    // View and record are emptied before the animation ends, so the shelf already counts these
    // cells as free and the same goods cannot be matched twice.
    Cargos[i].Reset();
    front[i] = -1;
  }
  engine::Sequence sequence = engine::Sequence::Create();
  for (const engine::Sequence& vanish : vanishes) sequence.Join(vanish);
  engine::Handle<NormalBoxCtrl> self(this);
  // Shelves are reused, so a live handle is not proof enough. If the vanish starts at epoch 4 and
  // OnReset makes it 5, the completion sees the difference and leaves the shelf's new use alone.
  const int epoch = epoch_;
  sequence.SetTarget(engine::Handle<engine::Object>(GetGameObject())).OnComplete([self, epoch] {
    NormalBoxCtrl* box = self.Get();
    if (!box || box->epoch_ != epoch) return;
    if (box->mGameSystem) box->mGameSystem->OnCombo(box->GetTransform()->Position(), true);
    box->UpdateBox();
  });
}

void NormalBoxCtrl::OnTopEmpty() {
  Models::NormalBoxData& record = Record();
  record.RemoveTopLayer();
  Models::Layer* found = record.GetNotEmptyLayer(0);
  if (!found) {
    GetArchitecture().SendEvent(OnNormalBoxEmptyEvent{engine::Handle<NormalBoxCtrl>(this)});
    return;
  }
  const Models::Layer front = *found;
  for (int i = 0; i < BoxSize; ++i) {
    CargoCtrl* waiting = StandByCargos[i].Get();
    StandByCargos[i].Reset();
    // The standby views mirror the row that now comes forward; a view that does not
    // match its cell is made again, so the front row always shows the record.
    if (waiting && waiting->typeId != front[i]) {
      // Covers empty cells too: there front[i] is -1, so a leftover view goes back to the pool.
      BoardPools::ReturnCargo(GetArchitecture(), waiting);
      waiting = nullptr;
    }
    if (front[i] == -1) continue;
    if (!waiting) {
      waiting = BoardPools::TakeCargo(GetArchitecture());
      if (!waiting) continue;
      waiting->Init(front[i], this);
      waiting->SetColor(StandbyColor);
    }
    engine::Vector3 cell = GetCargoPosByIndex(i);
    cell.z = CargoZ;
    waiting->ChangeColorTween(engine::Color::White(), 0.2f);
    waiting->LocalMoveTo(GetTransform()->InverseTransformPoint(cell), 0.2f);
    waiting->SetInteractable(true);
    SetCargo(i, waiting);
  }
  ShowSecondLayer(true);
  // The row that came forward may itself be ready to vanish.
  UpdateBox();
}

void NormalBoxCtrl::ShakeCargos() {
  for (const auto& cargo : Cargos)
    if (CargoCtrl* c = cargo.Get()) c->Shake();
  for (const auto& cargo : StandByCargos)
    if (CargoCtrl* c = cargo.Get()) c->Shake();
}

CargoCtrl* NormalBoxCtrl::GetCargo(int i) const { return i >= 0 && i < BoxSize ? Cargos[i].Get() : nullptr; }

void NormalBoxCtrl::SetCargo(int i, CargoCtrl* cargo) {
  if (i < 0 || i >= BoxSize) return;
  Cargos[i] = cargo;
  if (cargo) cargo->GetTransform()->SetParent(GetTransform(), true);
}

CargoCtrl* NormalBoxCtrl::GetStandByCargo(int i) const {
  return i >= 0 && i < BoxSize ? StandByCargos[i].Get() : nullptr;
}

void NormalBoxCtrl::SetStandByCargo(int i, CargoCtrl* cargo) {
  if (i < 0 || i >= BoxSize) return;
  StandByCargos[i] = cargo;
  if (cargo) cargo->GetTransform()->SetParent(GetTransform(), true);
}

void NormalBoxCtrl::BindLocker(ADLocker* locker, int lockCount) {
  mADLocker = locker;
  if (locker) locker->Init(this, lockCount);
}

NormalBoxCtrl::ADLocker* NormalBoxCtrl::GetLocker() const { return mADLocker.Get(); }

void NormalBoxCtrl::Unlock() {
  if (ADLocker* locker = mADLocker.Get()) locker->UnlockAll();
}

void NormalBoxCtrl::ClearLock() {
  // The locker goes straight back to the pool, while Unlock opens it and leaves it bound.
  if (ADLocker* locker = mADLocker.Get()) BoardPools::ReturnLocker(GetArchitecture(), locker);
  mADLocker.Reset();
}

// Gives back the views only; the record keeps its layers.
void NormalBoxCtrl::RecycleAllCargos() {
  for (auto* row : {&Cargos, &StandByCargos}) {
    for (auto& cargo : *row) {
      if (CargoCtrl* c = cargo.Get()) BoardPools::ReturnCargo(GetArchitecture(), c);
      cargo.Reset();
    }
  }
}

void NormalBoxCtrl::OnReset() {
  // Cuts off a vanish that is still running, whose completion compares this count.
  ++epoch_;
  id = -1;
  Flying = false;
  GetTransform()->SetLocalEulerAngles({0, 0, 0});
  GetTransform()->SetLocalScale({1, 1, 1});
  RecycleAllCargos();
  GetGameObject()->SetActive(false);
  ClearLock();
}

}  // namespace Tolvane::Game
