/*
 * Turns one table row into a level's settings. Each cell is looked up by column name and must hold
 * exactly the expected type. The first failure stops the chain, logs one warning and leaves the
 * record as it was, since the fields are written only after all the checks pass.
 */
#include "game/level/level_config.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/log.h"

namespace Tolvane::Models {
namespace {

template <typename T>
bool Read(const Fennix::Table::TableRow& row, const char* column, T& out, std::string& error) {
  auto it = row.find(column);
  if (it == row.end()) {
    error = std::string("missing column \"") + column + "\"";
    return false;
  }
  // get_if does not convert, so a whole number 3 in a float column is a wrong type and not 3.0.
  const T* value = std::get_if<T>(&it->second);
  if (value == nullptr) {
    error = std::string("column \"") + column + "\" has the wrong type";
    return false;
  }
  out = *value;
  return true;
}

}  // namespace

bool LevelConfig::TryConvert(const Fennix::Table::TableRow& row) {
  std::string error;
  float difficulty = 0.0f;
  float seconds = 0.0f;
  int normal = 0;
  int empty = 0;
  int single = 0;
  int locks = 0;
  bool ok = Read(row, "difficulty", difficulty, error) && Read(row, "time", seconds, error) &&
            Read(row, "normal_cargo_count", normal, error) && Read(row, "empty_count", empty, error) &&
            Read(row, "special_cargo_count", single, error) && Read(row, "lock_count", locks, error);
  // A time cell outside the integer range has no truncation; refuse it instead.
  if (ok && !(std::isfinite(seconds) && std::fabs(seconds) < 2147483520.0f)) {
    error = "column \"time\" is out of range";
    ok = false;
  }
  if (!ok) {
    engine::Log::Warning("LevelConfig row conversion failed: " + error);
    return false;
  }
  diff = difficulty;
  // The cast drops the fraction toward zero, so 90.7 becomes 90.
  time = static_cast<int>(seconds);
  nCargoCount = normal;
  firstLayerEmptyCount = empty;
  sCargoCount = single;
  lockBoxCount = locks;
  return true;
}

}  // namespace Tolvane::Models
