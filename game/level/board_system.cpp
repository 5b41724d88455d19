/*
 * Level loads pick a table row, read the layout JSON with the same number and run the generator;
 * LoadLevelConfig then puts the finished result into the model. A stored board skips the generator
 * and writes the same four model fields directly. The queries read that model state afresh at each
 * call, so they follow whatever play has changed since the load. Neighbouring systems are reached
 * through hooks_, which is how drop mode takes over the front-cell count and the field of view.
 * Model() dereferences boardModel_, so Init or the two-argument constructor has to come before a
 * load or a query.
 */
#include "game/level/board_system.h"

#include "game/foundation/addressables_utility.h"
#include "game/models/level_model.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "game/level/board_generator.h"
#include "game/level/game_model_helper.h"

namespace Tolvane::Systems {

using Models::BoardModel;
using Models::BoxConfig;
using Models::GameMode;
using Models::LevelConfig;
using Models::MoveType;
using Models::NormalBoxData;
using Models::SingleBoxData;

// Keeps a pointer to the model, which must therefore outlive this system. The hooks passed in
// serve as they are until Init runs, which replaces the text loader and, if a level model exists,
// the two level hooks.
BoardSystem::BoardSystem(BoardModel& boardModel, Hooks hooks) : boardModel_(&boardModel), hooks_(std::move(hooks)) {}

// Game mode and drop mode are not wired here, so those hooks keep their defaults until their
// owners replace them. Without a level model the level hooks also stay at their defaults: level 1,
// and a setter that does nothing.
void BoardSystem::Init() {
  boardModel_ = GetModel<BoardModel>();
  auto* loader = GetUtility<Utility::AddressablesUtility>();
  hooks_.loadText = [loader](const std::string& key) -> std::optional<std::string> {
    if (!loader) return std::nullopt;
    auto asset = loader->Load<Fennix::Interface::TextAsset>(key);
    if (!asset) return std::nullopt;
    return std::move(asset->text);
  };
  if (auto* levels = GetModel<Models::LevelModel>()) {
    hooks_.getCurrentLevel = [levels] { return levels->CurrentLevel.Value(); };
    hooks_.setCurrentLevel = [levels](int level) { levels->CurrentLevel.SetValue(level); };
  }
}

// With 80 rows and a loop from 71, level 81 gives 10 % 10 + 71 = 71 and level 100 gives 29 % 10 +
// 71 = 80. With 50 rows the loop start falls back to 1, so level 51 plays row 1. Levels below 1
// come back unchanged, so callers reject them first.
int BoardSystem::LoopLevel(int level, int loopFrom, int rowCount) {
  if (level <= rowCount) return level;
  // A table shorter than the loop start loops over all of its rows.
  if (loopFrom < 1 || loopFrom > rowCount) loopFrom = 1;
  return (level - loopFrom) % (rowCount - loopFrom + 1) + loopFrom;
}

std::string BoardSystem::LayoutKey(const std::string& path, int number) {
  return path + "box_" + std::to_string(number) + ".json";
}

// Turns a missing asset, malformed JSON and a wrongly shaped record alike into an empty optional,
// so callers have one failure to test and no exception to catch.
std::optional<std::vector<BoxConfig>> BoardSystem::LoadLayout(const std::string& key) const {
  std::optional<std::string> text = hooks_.loadText(key);
  if (!text) {
    engine::Log::Warning("Load config failed: " + key);
    return std::nullopt;
  }
  try {
    nlohmann::json json = nlohmann::json::parse(*text);
    // The records' own from_json checks throw inside get below, and the same handler catches them,
    // so one bad box rejects the whole layout.
    if (!json.is_array()) throw std::invalid_argument("a layout must be a list of boxes");
    return json.get<std::vector<BoxConfig>>();
  } catch (const std::exception& e) {
    engine::Log::Error("Load config failed: " + key + " (" + e.what() + ")");
    return std::nullopt;
  }
}

bool BoardSystem::LoadNormalLevel(int level, int loopFrom) {
  const int rows = static_cast<int>(Model().mLevelConfigs.size());
  if (rows == 0 || level < 1) {
    engine::Log::Error("LoadNormalLevel failed: no table row for level " + std::to_string(level));
    return false;
  }
  // Both the table row and the layout file use the looped number, which keeps the pair matched.
  // Table rows are numbered from 1, hence the minus one in the index.
  const int mapped = LoopLevel(level, loopFrom, rows);
  const LevelConfig row = Model().mLevelConfigs[static_cast<size_t>(mapped - 1)];
  auto layout = LoadLayout(LayoutKey(BoardModel::LevelPath, mapped));
  if (!layout) return false;
  if (!LoadLevelConfig(row, *layout)) return false;
  // The test uses the looped row, not the level number. Row 21 plants in the front layer alone,
  // later rows in up to three layers. This has to follow LoadLevelConfig, because planting writes
  // into the boxes that call has just stored in the model.
  if (mapped >= 21) {
    SpecialCargoCount = 3;
    InsertSpecialCargos(mapped == 21 ? 1 : 3);
  }
  return true;
}

bool BoardSystem::LoadDailyChallengeLevel(const engine::DateTime& date) {
  // The day of the year serves as both row number and file number: 1 February is day 32, so it
  // reads index 31 and box_32.json. A leap year's last day needs a 366th row.
  const int day = date.DayOfYear();
  if (day > static_cast<int>(Model().mDailyChallengeLevelConfigs.size())) {
    engine::Log::Error("LoadDailyChallengeLevel failed: no table row for day " + std::to_string(day));
    return false;
  }
  const LevelConfig row = Model().mDailyChallengeLevelConfigs[static_cast<size_t>(day - 1)];
  auto layout = LoadLayout(LayoutKey(BoardModel::CLevelPath, day));
  if (!layout) return false;
  if (!LoadLevelConfig(row, *layout)) return false;
  SpecialCargoCount = 0;
  return true;
}

bool BoardSystem::LoadSave(const Models::GameSave& save) {
  const bool daily = save.gameMode == GameMode::DailyChallenge;
  const int number = daily ? save.date.DayOfYear() : save.level;
  const auto& table = daily ? Model().mDailyChallengeLevelConfigs : Model().mLevelConfigs;
  if (number < 1 || number > static_cast<int>(table.size())) {
    engine::Log::Error("LoadSave failed: no table row for " + std::string(daily ? "day " : "level ") +
                       std::to_string(number));
    return false;
  }
  // The stored board needs no layout to play; only the shuffle reads it.
  auto layout = LoadLayout(LayoutKey(daily ? BoardModel::CLevelPath : BoardModel::LevelPath, number));
  Model().CurrentLevelConfig = table[static_cast<size_t>(number - 1)];
  Model().boxConfigs = layout ? std::move(*layout) : std::vector<BoxConfig>();
  // The boxes are copied as saved, without generating or planting again, so special goods stay in
  // the cells where the save holds them.
  Model().NormalBoxDatas = save.normalBoxDatas;
  Model().SingleBoxDatas = save.singleBoxDatas;
  return true;
}

// Generates into local lists and touches the model only after success, which is what keeps the old
// board intact on failure. The config, the layout and both box lists change together, so they
// describe the same level.
bool BoardSystem::LoadLevelConfig(const LevelConfig& levelConfig, const std::vector<BoxConfig>& boxConfigs) {
  Game::BoardGenerator::BoardGenerator generator(levelConfig, boxConfigs, *this);
  std::vector<NormalBoxData> normalBoxes;
  std::vector<SingleBoxData> singleBoxes;
  if (!generator.Generate(normalBoxes, singleBoxes)) return false;
  Model().CurrentLevelConfig = levelConfig;
  Model().boxConfigs = boxConfigs;
  Model().NormalBoxDatas = std::move(normalBoxes);
  Model().SingleBoxDatas = std::move(singleBoxes);
  return true;
}

// Gathers the free cells of the first layerLimit layers of each shelf, then fills randomly picked
// ones. Single boxes take no part. The candidates are raw pointers into the layers, so no layer
// may be added or removed before the planting ends.
void BoardSystem::InsertSpecialCargos(int layerLimit) {
  if (SpecialCargoCount <= 0) return;
  std::vector<int*> candidates;
  for (NormalBoxData& box : Model().NormalBoxDatas) {
    const int layers = std::min(layerLimit, static_cast<int>(box.layers.size()));
    for (int l = 0; l < layers; ++l) {
      Models::Layer& layer = box.layers[static_cast<size_t>(l)];
      // An empty front row still offers its three cells, but an empty deeper layer is passed over,
      // so no special good ends up alone in a layer behind the front.
      if (l != 0 && Models::GameModelHelper::NormalLayerIsEmpty(layer)) continue;
      for (int& cell : layer)
        if (cell == -1) candidates.push_back(&cell);
    }
  }
  int planted = 0;
  for (; planted < SpecialCargoCount && !candidates.empty(); ++planted) {
    const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
    *candidates[static_cast<size_t>(pick)] = Model().SpecialTypeId;
    // Removing the used cell prevents a second pick of it, so each planted good gets a cell of its
    // own.
    candidates.erase(candidates.begin() + pick);
  }
  if (planted < SpecialCargoCount) {
    engine::Log::Warning("InsertSpecialCargos: room for " + std::to_string(planted) + " of " +
                         std::to_string(SpecialCargoCount) + " special goods");
    // Lowering the count to what found room keeps it equal to the goods planted: with two free
    // cells and three wanted it becomes 2.
    SpecialCargoCount = planted;
  }
}

// Returns the type ids from 0 up to the count, so level 5 gets 0 to 36 and level 6 gets 0 to 53.
// Above level 15, and in the daily challenge at any level, the model's full NormalTypeCount
// applies.
std::vector<int> BoardSystem::GetColors() const {
  int count = Model().NormalTypeCount;
  if (hooks_.getGameMode() != GameMode::DailyChallenge) {
    const int level = hooks_.getCurrentLevel();
    if (level <= 5)
      count = 37;
    else if (level <= 10)
      count = 54;
    else if (level <= 15)
      count = 74;
  }
  std::vector<int> colors;
  for (int type = 0; type < count; ++type) colors.push_back(type);
  return colors;
}

// Twice the largest distance of a box from y = 0: boxes at 2.5 and -3 give 6. Vertically sliding
// boxes are left out, since their start height says little about where they will be. A board with
// no other boxes gives 0.
float BoardSystem::GetFov() const {
  if (hooks_.isDropModeOn()) return DropModeFov;
  float largest = 0.0f;
  auto consider = [&largest](const Models::BoxData& box) {
    if (box.moveType != MoveType::Up && box.moveType != MoveType::Down)
      largest = std::max(largest, std::fabs(box.initY));
  };
  for (const auto& box : Model().NormalBoxDatas) consider(box);
  for (const auto& box : Model().SingleBoxDatas) consider(box);
  return largest * 2.0f;
}

bool BoardSystem::NeedFence() const {
  auto slidesVertically = [](const Models::BoxData& box) {
    return box.moveType == MoveType::Up || box.moveType == MoveType::Down;
  };
  return std::any_of(Model().NormalBoxDatas.begin(), Model().NormalBoxDatas.end(), slidesVertically) ||
         std::any_of(Model().SingleBoxDatas.begin(), Model().SingleBoxDatas.end(), slidesVertically);
}

int BoardSystem::GetTotalCargoCount() const {
  int count = 0;
  for (const auto& box : Model().NormalBoxDatas) count += box.CargoCount();
  for (const auto& box : Model().SingleBoxDatas) count += box.GetTotalCargoCount();
  return count;
}

// Rounds down to whole triples, so 32 goods count as 30. GetTotalCargoCount does not round, and
// the two can differ by up to 2 on a board without single boxes.
int BoardSystem::GetTotalNormalCargoCount(const std::vector<NormalBoxData>& boxes) {
  int count = 0;
  for (const auto& box : boxes) count += box.CargoCount();
  return count / 3 * 3;
}

int BoardSystem::GetTotalSingleCargoCount(const std::vector<SingleBoxData>& boxes) {
  int count = 0;
  for (const auto& box : boxes) count += box.GetTotalCargoCount();
  return count;
}

int BoardSystem::GetTotalNormalCargoCount() const { return GetTotalNormalCargoCount(Model().NormalBoxDatas); }

int BoardSystem::GetTotalSingleCargoCount() const { return GetTotalSingleCargoCount(Model().SingleBoxDatas); }

// Counts front cells that are free or hold a special good; deeper layers do not matter. Drop mode
// supplies its own number, because there only the lower shelves of each column count.
int BoardSystem::GetEmptyAndSpecialCount() const {
  if (hooks_.isDropModeOn()) return hooks_.getDropEmptyAndSpecialCount();
  int count = 0;
  for (const auto& box : Model().NormalBoxDatas) {
    if (box.layers.empty()) {
      count += 3;  // an absent front row reads as an empty one
      continue;
    }
    for (int cell : box.layers.front())
      if (cell == -1 || cell == Model().SpecialTypeId) ++count;
  }
  return count;
}

// A negative id turns into a huge index in the cast, so at() rejects it just like one past the
// end.
NormalBoxData& BoardSystem::GetNormalBoxData(int id) {
  return Model().NormalBoxDatas.at(static_cast<size_t>(id));
}

SingleBoxData& BoardSystem::GetSingleBoxData(int id) {
  return Model().SingleBoxDatas.at(static_cast<size_t>(id));
}

bool BoardSystem::CargoIsSpecial(int id) const { return id == Model().SpecialTypeId; }

// Orders the types by the summed layer numbers of their first three goods, so types lying nearest
// the front come first. Layers 0, 0, 1 sum to 1 and go before 0, 1, 2 with 3. The stable sort
// keeps the incoming order for equal sums, and the type ids themselves are dropped.
std::vector<std::vector<Models::CargoInfo>> BoardSystem::GetSortedIndexValues(const CargoIndexDic& indexDict) {
  auto depth = [](const std::vector<Models::CargoInfo>& list) {
    int sum = 0;
    for (size_t i = 0; i < list.size() && i < 3; ++i) sum += list[i].layer;
    return sum;
  };
  std::vector<std::vector<Models::CargoInfo>> lists;
  for (const auto& entry : indexDict) lists.push_back(entry.second);
  std::stable_sort(lists.begin(), lists.end(),
                   [&depth](const auto& a, const auto& b) { return depth(a) < depth(b); });
  return lists;
}

LevelConfig BoardSystem::CloneLevelConfig() const { return Model().CurrentLevelConfig.Clone(); }

std::vector<BoxConfig> BoardSystem::CloneBoxConfigs() const { return Model().boxConfigs; }

void BoardSystem::SetNormalBoxDatas(std::vector<NormalBoxData> boxes) { Model().NormalBoxDatas = std::move(boxes); }

void BoardSystem::NextLevel() { hooks_.setCurrentLevel(hooks_.getCurrentLevel() + 1); }

void BoardSystem::SetLevel(int level) { hooks_.setCurrentLevel(level); }

// Changes the table row, not CurrentLevelConfig, which is a copy. The board in play therefore
// stays as it is, and the new value counts from the next load of that row.
void BoardSystem::ChangeDifficulty(float difficulty) {
  const int rows = static_cast<int>(Model().mLevelConfigs.size());
  const int level = hooks_.getCurrentLevel();
  if (rows == 0 || level < 1) return;
  // The row the current level actually plays, looped as a level load loops it.
  const int mapped = LoopLevel(level, DefaultLoopFrom, rows);
  Model().mLevelConfigs[static_cast<size_t>(mapped - 1)].diff = difficulty;
}

Models::GameSave BoardSystem::GetSave() const {
  Models::GameSave save;
  save.gameMode = GameMode::Normal;
  save.level = hooks_.getCurrentLevel();
  save.normalBoxDatas = Model().NormalBoxDatas;
  save.singleBoxDatas = Model().SingleBoxDatas;
  return save;
}

}  // namespace Tolvane::Systems
