#pragma once
// Config tables: the stored asset (named columns with types, rows of text cells) and the
// table in memory (rows as maps from column name to a typed value). Records convert
// themselves from one row.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/json.h"

namespace Fennix::Table {

using TableValue = std::variant<int, float, std::string>;
using TableRow = std::map<std::string, TableValue>;

enum class ColumnType { CustomType = 0, Int = 1, Float = 2, String = 3 };

// A cell that does not convert, a custom column, or a row with more cells than columns.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ColumnInfo {
  std::string name;
  ColumnType type = ColumnType::String;
};
ENGINE_JSON_RECORD(ColumnInfo, name, type)

// The stored asset.
struct TableScriptableObject {
  struct Row {
    std::vector<std::string> values;
  };
  std::string tableName;
  std::vector<ColumnInfo> columnInfos;
  std::vector<Row> rows;
};
ENGINE_JSON_RECORD(TableScriptableObject::Row, values)
ENGINE_JSON_RECORD(TableScriptableObject, tableName, columnInfos, rows)

// A record filled from one row; false when the row is not usable.
class IFromRow {
 public:
  virtual ~IFromRow() = default;
  virtual bool TryConvert(const TableRow& row) = 0;
};

class Table {
 public:
  std::string tableName;
  std::map<int, ColumnInfo> columnInfos;
  std::vector<TableRow> rowsData;

  // Int: a decimal 32-bit integer; Float: invariant culture; String: as is. Throws
  // TableError for anything else.
  static TableValue ConvertToType(const std::string& value, ColumnType type);

  template <class T>
  std::vector<T> ToList() const {
    std::vector<T> list;
    for (const auto& row : rowsData) {
      T record;
      if (record.TryConvert(row)) list.push_back(std::move(record));
    }
    return list;
  }
};

}  // namespace Fennix::Table

namespace Fennix::Table::Extensions {

// Throws TableError naming the table, row and column of the first cell that fails.
class ScriptableObjectExtensions {
 public:
  static Table FromTableSO(const TableScriptableObject& asset);
};

}  // namespace Fennix::Table::Extensions
