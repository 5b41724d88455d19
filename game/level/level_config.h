#pragma once
// One row of a level table.

#include "game/foundation/table.h"

namespace Tolvane::Models {

struct LevelConfig : Fennix::Table::IFromRow {
  float diff = 0.0f;
  int time = 0;
  int nCargoCount = 0;
  int firstLayerEmptyCount = 0;
  int sCargoCount = 0;
  int lockBoxCount = 0;

  // Fills the record from a table row; a missing or mistyped column logs a warning
  // and returns false, and the row is then left out of the table.
  bool TryConvert(const Fennix::Table::TableRow& row) override;
  LevelConfig Clone() const { return *this; }

  bool operator==(const LevelConfig& other) const {
    return diff == other.diff && time == other.time && nCargoCount == other.nCargoCount &&
           firstLayerEmptyCount == other.firstLayerEmptyCount && sCargoCount == other.sCargoCount &&
           lockBoxCount == other.lockBoxCount;
  }
};

}  // namespace Tolvane::Models
