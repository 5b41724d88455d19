#pragma once
// A single box: shows the first good of its queue; when that good is placed on a shelf,
// the next one comes forward. Goods never go into a single box.

#include "engine/scene/math.h"
#include "engine/scene/object.h"
#include "game/level/abstract_box_ctrl.h"

namespace engine {
class Transform;
class WorldText;
}  // namespace engine

namespace Tolvane::UI::UIComponent {
class SingleBoxProgressBar;
}

namespace Tolvane::Game {

class SingleBoxCtrl : public AbstractBoxCtrl {
 public:
  static constexpr float CargoZ = 0.12f;
  static constexpr float NextCargoZ = 0.22f;

  // Where the shown good sits relative to the box.
  engine::Vector3 cargoOffset{0, 0.1f, 0};

  bool TopFull() const override;
  bool TopEmpty() const override;
  bool CanPlaceCargo() const override { return false; }

  void Init(int id, engine::Transform* parent);
  void ShowTopCargo();
  void PlaceCargo(CargoCtrl* cargo, bool animate);
  void SetCargo(CargoCtrl* cargo);
  CargoCtrl* GetCargo() const;
  // The good comes back to its place.
  void StartPlacingCargo(CargoCtrl* cargo, engine::Vector3 pointer) override;
  // Forgets the shown view; the queue keeps its entry.
  void RemoveCargo(CargoCtrl* cargo) override;
  void UpdateBox() override;
  void OnTopEmpty() override;
  void UpdateProgressBar();
  void ShakeCargos() override;

  void SetProgressViews(UI::UIComponent::SingleBoxProgressBar* bar, engine::WorldText* text);
  UI::UIComponent::SingleBoxProgressBar* ProgressBar() const;
  int MaxCargoCount() const { return mMaxCargoCount; }

  void OnReset();
  void RecycleAllCargos();

 private:
  Models::SingleBoxData& Record() const;
  engine::Vector3 CargoWorldPosition(float z) const;

  engine::Handle<UI::UIComponent::SingleBoxProgressBar> mProgressBar;
  engine::Handle<engine::WorldText> mProgressText;
  engine::Handle<CargoCtrl> mCargo;
  int mMaxCargoCount = 1;
};

}  // namespace Tolvane::Game
