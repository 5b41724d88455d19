/*
 * Fills the level lists from two table assets. The plain Init wraps the utilities in a loader and
 * hands it to the overload, which reads the normal table and then the daily one through LoadTable.
 * Each list is replaced only after its own table has loaded, so a failure leaves it as it was.
 */
#include "game/level/board_model.h"

#include "game/foundation/addressables_utility.h"
#include "game/foundation/table_config_utility.h"

#include <exception>

#include "engine/base/log.h"

namespace Tolvane::Models {

// An empty loader, a missing table and a thrown std::exception all end as nullopt after a log,
// while a table without rows gives an empty list, which counts as success.
std::optional<std::vector<LevelConfig>> BoardModel::LoadTable(const TableLoader& loadTable,
                                                              const std::string& key) {
  std::optional<std::vector<Fennix::Table::TableRow>> rows;
  try {
    if (loadTable) rows = loadTable(key);
    if (!rows) engine::Log::Warning("Load config failed: " + key);
  } catch (const std::exception& e) {
    engine::Log::Error("Load config failed: " + key + " (" + e.what() + ")");
    rows.reset();
  }
  if (!rows) return std::nullopt;
  std::vector<LevelConfig> configs;
  configs.reserve(rows->size());
  for (const auto& row : *rows) {
    LevelConfig config;
    // Rows that fail to convert are dropped, so a config's index can differ from its row number.
    if (config.TryConvert(row)) configs.push_back(config);
  }
  return configs;
}

void BoardModel::Init() {
  auto* loader = GetUtility<Utility::AddressablesUtility>();
  auto* tables = GetUtility<Utility::TableConfigUtility>();
  if (!loader || !tables) {
    engine::Log::Error("Load Level Config Error");
    return;
  }
  Init([loader, tables](const std::string& key) -> std::optional<std::vector<Fennix::Table::TableRow>> {
    auto table = tables->Load(*loader, key);
    if (!table) return std::nullopt;
    return table->rowsData;
  });
}

void BoardModel::Init(const TableLoader& loadTable) {
  auto levels = LoadTable(loadTable, LevelTableKey);
  if (!levels) {
    engine::Log::Error("Load Level Config Error");
    return;
  }
  mLevelConfigs = std::move(*levels);
  auto daily = LoadTable(loadTable, DailyTableKey);
  if (!daily) {
    engine::Log::Error("Load Daily Challenge Level Config Error");
    return;
  }
  mDailyChallengeLevelConfigs = std::move(*daily);
}

}  // namespace Tolvane::Models
