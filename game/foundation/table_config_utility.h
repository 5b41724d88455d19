#pragma once
// Loads a config table by key and converts it.

#include <optional>
#include <string>

#include "game/foundation/addressables_utility.h"
#include "game/foundation/table.h"

namespace Tolvane::Utility {

class TableConfigUtility : public engine::IUtility {
 public:
  // Nothing (after the warning "Load config failed: " with the key) when the asset is
  // missing; throws Fennix::Table::TableError when a cell does not convert.
  std::optional<Fennix::Table::Table> Load(AddressablesUtility& loader, const std::string& path);
};

}  // namespace Tolvane::Utility
