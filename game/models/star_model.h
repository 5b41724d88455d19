#pragma once
// Stars, in the level and in total.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class StarModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
