#pragma once
// The chosen board theme and the unlocked ones.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class ThemeModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
