#pragma once
// Owns the one-second ticker object.

#include "engine/app/architecture.h"

namespace Tolvane::Utility {

class SecTickerUtility : public engine::IUtility {
 public:
};

}  // namespace Tolvane::Utility
