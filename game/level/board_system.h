#pragma once
// Turns a level number, a daily date or a stored board into the live board, plants the
// special goods and answers the board queries of level play.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/architecture.h"
#include "engine/base/datetime.h"
#include "game/level/board_model.h"
#include "game/level/cargo_info.h"
#include "game/level/game_mode.h"
#include "game/level/game_save.h"

namespace Tolvane::Systems {

class BoardSystem : public engine::ISystem {
 public:
  // What the system needs from its neighbours. Every hook has a harmless default.
  struct Hooks {
    // The text asset under a key, or nothing when the key is missing.
    std::function<std::optional<std::string>(const std::string& key)> loadText =
        [](const std::string&) { return std::optional<std::string>(); };
    std::function<int()> getCurrentLevel = [] { return 1; };
    std::function<void(int)> setCurrentLevel = [](int) {};
    std::function<Models::GameMode()> getGameMode = [] { return Models::GameMode::Normal; };
    std::function<bool()> isDropModeOn = [] { return false; };
    // The drop mode's own count of free-or-special front cells.
    std::function<int()> getDropEmptyAndSpecialCount = [] { return 0; };
  };

  // Insertion-ordered: type id with the positions of its goods.
  using CargoIndexDic = std::vector<std::pair<int, std::vector<Models::CargoInfo>>>;

  static constexpr float DropModeFov = 6.825f;
  // The row where levels past the end of the normal table start again.
  static constexpr int DefaultLoopFrom = 71;

  // In the container: the model and the hooks are wired in Init. Systems initialised
  // after this one (the level flow, drop mode) replace the hooks they own.
  BoardSystem() = default;
  BoardSystem(Models::BoardModel& boardModel, Hooks hooks);
  void Init() override;
  Hooks& GetHooks() { return hooks_; }

  // Each load returns false, logs why and leaves the live board as it was when its
  // table row, layout or generation is missing.
  bool LoadNormalLevel(int level, int loopFrom);
  bool LoadDailyChallengeLevel(const engine::DateTime& date);
  bool LoadSave(const Models::GameSave& save);
  bool LoadLevelConfig(const Models::LevelConfig& levelConfig, const std::vector<Models::BoxConfig>& boxConfigs);
  void InsertSpecialCargos(int layerLimit);

  // Special goods still on the board.
  int SpecialCargoCount = 0;

  std::vector<int> GetColors() const;
  float GetFov() const;
  bool NeedFence() const;
  int GetTotalCargoCount() const;
  int GetTotalNormalCargoCount() const;
  int GetTotalSingleCargoCount() const;
  static int GetTotalNormalCargoCount(const std::vector<Models::NormalBoxData>& boxes);
  static int GetTotalSingleCargoCount(const std::vector<Models::SingleBoxData>& boxes);
  int GetEmptyAndSpecialCount() const;
  // Throws std::out_of_range for an id that is not on the board.
  Models::NormalBoxData& GetNormalBoxData(int id);
  Models::SingleBoxData& GetSingleBoxData(int id);
  bool CargoIsSpecial(int id) const;
  static std::vector<std::vector<Models::CargoInfo>> GetSortedIndexValues(const CargoIndexDic& indexDict);
  Models::LevelConfig CloneLevelConfig() const;
  std::vector<Models::BoxConfig> CloneBoxConfigs() const;
  void SetNormalBoxDatas(std::vector<Models::NormalBoxData> boxes);
  void NextLevel();
  void SetLevel(int level);
  void ChangeDifficulty(float difficulty);
  Models::GameSave GetSave() const;

  // The table row a level plays: past the end, rows loopFrom to n come round again.
  static int LoopLevel(int level, int loopFrom, int rowCount);
  static std::string LayoutKey(const std::string& path, int number);

 private:
  std::optional<std::vector<Models::BoxConfig>> LoadLayout(const std::string& key) const;

  Models::BoardModel& Model() const { return *boardModel_; }

  Models::BoardModel* boardModel_ = nullptr;
  Hooks hooks_;
};

}  // namespace Tolvane::Systems
