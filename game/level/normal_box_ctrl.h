#pragma once
// A shelf: a front row of three cells over a darkened standby row. Goods dropped on it
// take the nearest free cell; three equal goods in the front row vanish and the next
// layer comes forward. The views mirror the shelf's record at all times.

#include <array>

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "engine/scene/sprite.h"
#include "game/level/abstract_box_ctrl.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Tolvane::UI::UIComponent::Game {
class ADLocker;
}

namespace Tolvane::Game {

class NormalBoxCtrl : public AbstractBoxCtrl {
 public:
  using ADLocker = UI::UIComponent::Game::ADLocker;

  static constexpr int BoxSize = 3;
  static constexpr float CellSpacing = 0.625f;
  static constexpr float BoxZ = 0.1f;
  static constexpr float CargoZ = 0.12f;
  static constexpr float StandbyCargoZ = 0.22f;
  // How much higher the standby row stands, along the shelf's up axis.
  static constexpr float StandbyRise = 0.05f;
  static constexpr engine::Color StandbyColor{0.2f, 0.2f, 0.2f, 1};

  // Offset of cell i from the shelf's centre along its right axis.
  static float GetOffsetXByIndex(int i) { return static_cast<float>(i - 1) * CellSpacing; }
  // World position of cell i on the shelf plane.
  engine::Vector3 GetCargoPosByIndex(int i) const;

  bool TopFull() const override;
  bool TopEmpty() const override;
  // A padlock is bound and still locked.
  bool Locked() const override;
  bool CanPlaceCargo() const override { return !TopFull() && !Locked(); }

  // Shows record `id` under `parent`.
  void Init(int id, engine::Transform* parent);

  // Lands in the nearest free front cell (a tie goes to the lower cell). False, with the
  // error "TopFull" logged, when the front row has no free cell.
  bool TryPlacingCargo(CargoCtrl* cargo, engine::Vector3 pointer);
  void StartPlacingCargo(CargoCtrl* cargo, engine::Vector3 pointer) override { TryPlacingCargo(cargo, pointer); }
  void PlaceCargoIntoTop(CargoCtrl* cargo, int index, bool animate);
  void PlaceCargoIntoStandby(CargoCtrl* cargo, int index);
  // Keeps a good that found no free front cell anywhere: it waits as a layer of its own
  // right behind the front row.
  void TuckBehindTop(CargoCtrl* cargo);
  void RemoveCargo(CargoCtrl* cargo) override;
  void RemoveCargo(int index);

  void UpdateBox() override;
  void OnTopEmpty() override;
  void StartTopVanish();
  void ShowTopLayer();
  void ShowSecondLayer(bool animate);
  void ShakeCargos() override;

  // The view arrays; setting a view also parents it to the shelf (world position kept).
  CargoCtrl* GetCargo(int i) const;
  void SetCargo(int i, CargoCtrl* cargo);
  CargoCtrl* GetStandByCargo(int i) const;
  void SetStandByCargo(int i, CargoCtrl* cargo);

  void BindLocker(ADLocker* locker, int lockCount);
  ADLocker* GetLocker() const;
  // Opens the bound padlock fully.
  void Unlock();
  // Returns the padlock to its pool and forgets it.
  void ClearLock();

  // The front pictures: still shelves and shelves that slide left or right.
  void SetMeshes(engine::SpriteRenderer* front, engine::Sprite still, engine::Sprite sliding);

  // Back to the pooled state, goods and padlock returned.
  void OnReset();
  void RecycleAllCargos();

 private:
  Models::NormalBoxData& Record() const;

  std::array<engine::Handle<CargoCtrl>, BoxSize> Cargos;
  std::array<engine::Handle<CargoCtrl>, BoxSize> StandByCargos;
  engine::Handle<ADLocker> mADLocker;
  engine::Handle<engine::SpriteRenderer> front_;
  std::array<engine::Sprite, 2> mMeshes;
  // Counts resets, so an animation that ends after the shelf went back to its pool (and
  // maybe came out again for a new board) leaves it alone.
  int epoch_ = 0;
};

}  // namespace Tolvane::Game
