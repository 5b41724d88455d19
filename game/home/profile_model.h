#pragma once
// The player's name and flag.

#include "engine/app/architecture.h"

namespace Tolvane::Profile {

class ProfileModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Profile
