#pragma once
// The player's coins.

#include "engine/app/architecture.h"
#include "engine/app/bindable_property.h"

namespace Tolvane::Models {

class CoinModel : public engine::IModel {
 public:
  static constexpr const char* CoinKey = "Coin";
  // Coins for a won level.
  static constexpr int CoinPerGame = 50;

  engine::BindableProperty<int> Coin;

  void Init() override;

 private:
  engine::Subscription coinWriter_;
};

}  // namespace Tolvane::Models
