/*
 * Converts a stored config table of text cells into rows of typed values. FromTableSO walks the
 * cells and hands each to ConvertToType with its column's type. A conversion error is caught and
 * thrown again with its position, so one bad cell stops the whole table.
 */
#include "game/foundation/table.h"

#include "engine/base/parse.h"

namespace Fennix::Table {

TableValue Table::ConvertToType(const std::string& value, ColumnType type) {
  switch (type) {
    case ColumnType::Int:
      if (auto v = engine::TryParseInt32(value)) return *v;
      throw TableError("not an integer: \"" + value + "\"");
    case ColumnType::Float:
      if (auto v = engine::TryParseFloat(value)) return *v;
      throw TableError("not a number: \"" + value + "\"");
    case ColumnType::String:
      return value;
    // Leaves the switch for the throw below, which also catches numbers outside the enumeration.
    case ColumnType::CustomType:
      break;
  }
  throw TableError("column type " + std::to_string(static_cast<int>(type)) + " cannot be converted");
}

}  // namespace Fennix::Table

namespace Fennix::Table::Extensions {

Table ScriptableObjectExtensions::FromTableSO(const TableScriptableObject& asset) {
  Table table;
  table.tableName = asset.tableName;
  // Columns are keyed by position, which is how a cell finds its name and type.
  for (size_t i = 0; i < asset.columnInfos.size(); ++i) table.columnInfos[static_cast<int>(i)] = asset.columnInfos[i];
  for (size_t r = 0; r < asset.rows.size(); ++r) {
    TableRow row;
    const auto& cells = asset.rows[r].values;
    // A row shorter than the column list is accepted; its missing columns are simply absent from
    // the map.
    for (size_t i = 0; i < cells.size(); ++i) {
      auto column = table.columnInfos.find(static_cast<int>(i));
      std::string where = "table " + asset.tableName + ", row " + std::to_string(r) + ", column ";
      if (column == table.columnInfos.end())
        throw TableError(where + std::to_string(i) + ": the row has more cells than the table has columns");
      try {
        row[column->second.name] = Table::ConvertToType(cells[i], column->second.type);
      } catch (const TableError& e) {
        // Gives for example: table Items, row 2, column Price: not an integer: "abc". Rows count
        // from zero.
        throw TableError(where + column->second.name + ": " + e.what());
      }
    }
    table.rowsData.push_back(std::move(row));
  }
  return table;
}

}  // namespace Fennix::Table::Extensions
