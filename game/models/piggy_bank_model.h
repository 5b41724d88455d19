#pragma once
// The piggy bank's fill, its expiry once full, and the day it last popped up.

#include <cstdint>

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class PiggyBankModel : public engine::IModel {
 public:
  static constexpr const char* PiggyBankKey = "PiggyBankProgress";
  static constexpr const char* ExpireTimeKey = "PiggyBankExpireTime";
  static constexpr const char* PiggyBankLastPopTimeKey = "PiggyBankLastPopTime";
  static constexpr int PiggyBankMax = 3000;
  // Progress per won level.
  static constexpr int PiggyBankCoinPerGame = 200;

  engine::BindableProperty<int> PiggyBankProgress;
  // Ticks; set when the bank becomes full, 0 otherwise.
  engine::BindableProperty<int64_t> ExpireTime;
  // Ticks of the midnight of the day the bank last popped up.
  engine::BindableProperty<int64_t> LastPopTime;
  // The progress before the latest addition, where the fill animation starts.
  int LastPiggyBankProgress = 0;

  void Init() override;

  // Adds up to the capacity; the bank that just became full expires two days from now.
  void AddPiggyBankProgress(int value);
  void ClearPiggyBankProgress();
  bool IsFull() const { return PiggyBankProgress.Value() >= PiggyBankMax; }
  // True unless the bank has already popped up today.
  bool HasPopCount() const;

 private:
  engine::Subscription progressWriter_;
  engine::Subscription expireWriter_;
  engine::Subscription lastPopWriter_;
};

}  // namespace Tolvane::Models
