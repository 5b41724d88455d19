#pragma once
// Special goods: the collected total that fills the special-goods chest, and the ones
// picked up in the current level.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class SpecialCargoModel : public engine::IModel {
 public:
  static constexpr const char* SpecialCargoCountKey = "SpecialCargoCount";
  static constexpr int FullSpecialCargoCount = 18;
  // First level with special goods.
  static constexpr int SpecialCargoUnlockLevel = 21;

  engine::BindableProperty<int> SpecialCargoCount;
  // Collected in the current level; not kept.
  engine::BindableProperty<int> InGameSpecialCargo;
  // The total before the latest addition, where the chest's fill animation starts.
  int LastKeyCount = 0;

  void Init() override;

  // Books the level's special goods; the in-level count stays until the next level clears it.
  void SaveInGameSpecialCargo();
  void ClearInGameSpecialCargo() { InGameSpecialCargo.SetValue(0); }
  // The chest opened: keep what lies beyond a full chest.
  void ClearSpecialCargo();
  bool IsFull() const { return SpecialCargoCount.Value() >= FullSpecialCargoCount; }

 private:
  engine::Subscription countWriter_;
};

}  // namespace Tolvane::Models
