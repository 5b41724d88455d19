/*
 * Holds an observable count for each of four props, saved under its own key, beside the level that
 * unlocks it. Init has to run before the counts reflect the store.
 */
#pragma once
// In-level props the player owns, and the levels at which they unlock.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class InGamePowerModel : public engine::IModel {
 public:
  // These keys name saved data: after a rename, the old count is no longer found and the prop
  // starts at 0.
  static constexpr const char* HammerCountKey = "HammerCount";
  static constexpr const char* MagicBarCountKey = "MagicBarCount";
  static constexpr const char* ShuffleCountKey = "ShuffleCount";
  static constexpr const char* FreezeCountKey = "FreezeCount";
  static constexpr int HammerUnlockLevel = 2;
  static constexpr int ShuffleUnlockLevel = 4;
  static constexpr int MagicBarUnlockLevel = 6;
  static constexpr int FreezeUnlockLevel = 8;

  engine::BindableProperty<int> HammerCount;
  engine::BindableProperty<int> MagicBarCount;
  engine::BindableProperty<int> ShuffleCount;
  engine::BindableProperty<int> FreezeCount;

  void Init() override;

 private:
  // Kept as members so that the write-backs registered in Init are held along with the model.
  engine::Subscription hammerWriter_;
  engine::Subscription magicBarWriter_;
  engine::Subscription shuffleWriter_;
  engine::Subscription freezeWriter_;
};

}  // namespace Tolvane::Models
