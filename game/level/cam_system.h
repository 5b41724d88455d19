#pragma once
// Points between the board and the UI.

#include "engine/app/architecture.h"

namespace Tolvane::Systems {

class CamSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Systems
