#pragma once
// Special goods collected.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class SpecialCargoModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
