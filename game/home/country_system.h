#pragma once
// Countries and their flags.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class CountrySystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
