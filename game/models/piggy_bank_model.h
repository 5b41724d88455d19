#pragma once
// The piggy bank's fill and expiry.

#include "engine/app/architecture.h"

namespace Tolvane::Models {

class PiggyBankModel : public engine::IModel {
 public:
  void Init() override {}
};

}  // namespace Tolvane::Models
