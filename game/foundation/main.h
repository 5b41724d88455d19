#pragma once
// The composition root: the process-wide application object. Init only constructs and
// registers the game's services in their fixed order; the container initialises every
// model and then every system once it returns.

#include "engine/app/architecture.h"

namespace Tolvane::Architectures {

class Main : public engine::Architecture<Main> {
 protected:
  void Init() override;
};

}  // namespace Tolvane::Architectures
