#pragma once
// Toast messages.

#include "engine/app/architecture.h"

namespace Tolvane::PopMsg {

class PopMsgSystem : public engine::ISystem {
 public:
  void Init() override {}
};

}  // namespace Tolvane::PopMsg
