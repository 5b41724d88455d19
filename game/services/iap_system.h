#pragma once
// The in-app store.

#include "engine/app/architecture.h"

namespace Tolvane::IAP {

class IAPSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::IAP
