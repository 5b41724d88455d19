#pragma once
// Picking, carrying and dropping goods.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class DragSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
