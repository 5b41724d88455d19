#pragma once
// What the store has sold.

#include "engine/app/architecture.h"

namespace Tolvane::IAP {

class IAPModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::IAP
