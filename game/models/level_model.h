#pragma once
// The current level and the win streak.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class LevelModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
