#pragma once
// First and last login times.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class LoginModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
