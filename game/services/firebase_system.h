#pragma once
// Sends analytics events.

#include "engine/app/architecture.h"

namespace Tolvane::Firebase {

class FirebaseSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Firebase
