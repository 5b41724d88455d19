/*
 * Fetches the stored table through the asset loader and converts it; a missing asset is logged and
 * gives nothing, while conversion errors pass through to the caller.
 */
#include "game/foundation/table_config_utility.h"

namespace Tolvane::Utility {

std::optional<Fennix::Table::Table> TableConfigUtility::Load(AddressablesUtility& loader, const std::string& path) {
  auto asset = loader.Load<Fennix::Table::TableScriptableObject>(path);
  if (!asset) {
    engine::Log::Warning("Load config failed: " + path);
    return std::nullopt;
  }
  return Fennix::Table::Extensions::ScriptableObjectExtensions::FromTableSO(*asset);
}

}  // namespace Tolvane::Utility
