#pragma once
// Reads the shipped assets straight from the source tree, standing in for the asset
// loader: a key names a file under assets/. Header-only so the benchmarks can use it.

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/table.h"
#include "game/level/board_model.h"
#include "game/level/board_system.h"

namespace Tolvane::Testing {

inline std::string AssetPath(const std::string& key) { return std::string(TOLVANE_SOURCE_DIR) + "/assets/" + key; }

inline std::optional<std::string> ReadAsset(const std::string& key) {
  std::ifstream file(AssetPath(key), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The stored table record: typed columns and rows of text cells.
inline std::vector<Fennix::Table::TableRow> TableRowsFromJson(const nlohmann::json& table) {
  std::vector<std::pair<std::string, int>> columns;
  for (const auto& column : table.at("columnInfos"))
    columns.emplace_back(column.at("name").get<std::string>(), column.at("type").get<int>());
  std::vector<Fennix::Table::TableRow> rows;
  for (const auto& row : table.at("rows")) {
    const auto& values = row.at("values");
    if (values.size() > columns.size()) throw std::invalid_argument("row with more cells than columns");
    Fennix::Table::TableRow out;
    for (size_t i = 0; i < values.size(); ++i) {
      const std::string cell = values[i].get<std::string>();
      const auto& [name, type] = columns[i];
      const char* end = cell.data() + cell.size();
      if (type == 1) {
        int value = 0;
        auto r = std::from_chars(cell.data(), end, value);
        if (r.ec != std::errc() || r.ptr != end) throw std::invalid_argument("bad integer cell: " + cell);
        out[name] = value;
      } else if (type == 2) {
        float value = 0;
        auto r = std::from_chars(cell.data(), end, value);
        if (r.ec != std::errc() || r.ptr != end) throw std::invalid_argument("bad float cell: " + cell);
        out[name] = value;
      } else if (type == 3) {
        out[name] = cell;
      } else {
        throw std::out_of_range("column type " + std::to_string(type));
      }
    }
    rows.push_back(std::move(out));
  }
  return rows;
}

inline std::optional<std::vector<Fennix::Table::TableRow>> LoadTableAsset(const std::string& key) {
  auto text = ReadAsset(key);
  if (!text) return std::nullopt;
  return TableRowsFromJson(nlohmann::json::parse(*text));
}

// A board model and system wired to the shipped assets, with the level and mode the
// system asks its neighbours for. The sprite list is taken to hold 80 ordinary goods.
struct LevelWorld {
  static constexpr int TypeCount = 80;

  int currentLevel = 1;
  Models::GameMode mode = Models::GameMode::Normal;
  bool dropMode = false;
  Models::BoardModel model;
  Systems::BoardSystem system;

  LevelWorld() : system(model, MakeHooks()) {
    model.NormalTypeCount = TypeCount;
    model.SpecialTypeId = TypeCount;
  }
  LevelWorld(const LevelWorld&) = delete;
  LevelWorld& operator=(const LevelWorld&) = delete;

  void LoadTables() { model.Init(LoadTableAsset); }

 private:
  Systems::BoardSystem::Hooks MakeHooks() {
    Systems::BoardSystem::Hooks hooks;
    hooks.loadText = ReadAsset;
    hooks.getCurrentLevel = [this] { return currentLevel; };
    hooks.setCurrentLevel = [this](int level) { currentLevel = level; };
    hooks.getGameMode = [this] { return mode; };
    hooks.isDropModeOn = [this] { return dropMode; };
    return hooks;
  }
};

}  // namespace Tolvane::Testing
