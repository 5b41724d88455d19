#pragma once
// The level tables and the live board. Plain data for the board system, the shelf
// views and everything else in level play.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/architecture.h"
#include "game/foundation/table.h"
#include "game/level/box_config.h"
#include "game/level/box_data.h"
#include "game/level/level_config.h"

namespace Tolvane::Models {

class BoardModel : public engine::IModel {
 public:
  // Yields the rows of the table asset stored under the key, or nothing when the key
  // is missing. It may throw when the asset is malformed; the model reports that too.
  using TableLoader =
      std::function<std::optional<std::vector<Fennix::Table::TableRow>>(const std::string& key)>;

  static constexpr const char* LevelPath = "Assets/Tolvane/TextAssets/Levels/";
  static constexpr const char* CLevelPath = "Assets/Tolvane/TextAssets/CLevels/";
  static constexpr const char* LevelTableKey = "Assets/Tolvane/TextAssets/Levels/config.asset";
  static constexpr const char* DailyTableKey = "Assets/Tolvane/TextAssets/CLevels/config.asset";

  // Set by the theme system: ordinary types are 0 to NormalTypeCount - 1, the special
  // good is SpecialTypeId.
  int NormalTypeCount = 0;
  int SpecialTypeId = 0;

  LevelConfig CurrentLevelConfig;
  std::vector<BoxConfig> boxConfigs;
  std::vector<LevelConfig> mLevelConfigs;
  std::vector<LevelConfig> mDailyChallengeLevelConfigs;
  // A box's id is its index here.
  std::vector<NormalBoxData> NormalBoxDatas;
  std::vector<SingleBoxData> SingleBoxDatas;

  // Loads both tables through the config utilities.
  void Init() override;
  // Loads both tables once; a missing normal table stops before the daily one.
  void Init(const TableLoader& loadTable);

  int TimeLimit() const { return CurrentLevelConfig.time; }
  int LockCount() const { return CurrentLevelConfig.lockBoxCount; }
  int NormalBoxCount() const { return static_cast<int>(NormalBoxDatas.size()); }
  int SingleBoxCount() const { return static_cast<int>(SingleBoxDatas.size()); }

 private:
  static std::optional<std::vector<LevelConfig>> LoadTable(const TableLoader& loadTable,
                                                           const std::string& key);
};

}  // namespace Tolvane::Models
