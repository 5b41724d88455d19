#pragma once
// The player's profile.

#include "engine/app/architecture.h"

namespace Tolvane::Profile {

class ProfileSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Profile
