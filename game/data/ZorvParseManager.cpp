/*
 * Turns the JSON text of a master into rebuilt database tables, and applies a server-time answer
 * to the game's time. Inside the text's "gameMaster" object each table is an array: column names
 * first, column attributes second, rows after that. Reading and checking happen in memory and
 * report a bad table by throwing; WriteTables then replaces the tables through one shared DAO and
 * records the text's digest if all of them went in. StartParseData imports the tables that pass
 * and leaves out the others, while StartParseDownloadedData writes nothing unless the whole text
 * passes. The completion callback runs after the writing, before either one returns.
 */
#include "game/data/ZorvParseManager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/platform/JsonLimits.h"
#include "engine/platform/Numbers.h"
#include "game/data/BaseDAO.h"
#include "game/data/MasterDigest.h"
#include "game/data/MasterValueCheck.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/ServerTimeReader.h"
#include "game/data/SqlText.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvTimeUtil.h"

namespace {

// The result refers into `master`, which must outlive it. A missing table makes at() throw the
// JSON library's own exception, not a runtime_error, so callers up the chain catch std::exception.
const ZorvParseManager::Node& TableElement(const std::string& table, const ZorvParseManager::Node& master, size_t index,
                                           const char* what) {
  const auto& array = master.at(table);
  if (!array.is_array() || array.size() <= index) throw std::runtime_error(std::string("it has no ") + what);
  const auto& element = array[index];
  if (!element.is_object()) throw std::runtime_error(std::string("its ") + what + " is not an object");
  return element;
}

// Takes the member values, not the keys: {"0": "id", "1": "name"} gives "id", "name", in the order
// the node iterates.
std::vector<std::string> StringMembers(const ZorvParseManager::Node& element, const char* what) {
  std::vector<std::string> values;
  for (const auto& [key, value] : element.items()) {
    if (!value.is_string()) throw std::runtime_error(std::string(what) + " \"" + key + "\" is not a text");
    values.push_back(value.get<std::string>());
  }
  return values;
}

std::string Lower(std::string name) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold for non-ASCII bytes.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// SQLite ignores case in table names, so "Player_Info" would reach the same table as
// "player_info"; the name is lowered before it is compared.
bool IsPlayerTable(const std::string& name) {
  static constexpr std::array<std::string_view, 4> kPlayerTables = {"player_info", "player_analytics", "player_skin",
                                                                    "player_clear_stage"};
  return std::find(kPlayerTables.begin(), kPlayerTables.end(), Lower(name)) != kPlayerTables.end();
}

// SQL cannot bind table names, column names or column types as parameters, so they are checked
// here before they reach the DAO. Cell values are not looked at. Throws on the first fault.
void CheckSqlSafety(const std::string& table, const std::vector<std::string>& names,
                    const std::vector<std::string>& attributes) {
  if (!SqlText::IsPlainIdentifier(table)) throw std::runtime_error("the table name is not a plain identifier");
  if (IsPlayerTable(table)) throw std::runtime_error("a master may not replace a player table");
  if (Lower(table) == MasterDigest::TableName) throw std::runtime_error("a master may not replace the import record");
  if (names.empty()) throw std::runtime_error("it has no columns");
  // The loop below indexes both lists with the same i, so it needs equal lengths.
  if (attributes.size() != names.size()) throw std::runtime_error("its column and attribute counts differ");
  for (size_t i = 0; i < names.size(); ++i) {
    if (!SqlText::IsPlainIdentifier(names[i])) {
      // Gives the column's index, counted from 0, because the name itself is what was refused.
      throw std::runtime_error("column " + std::to_string(i) + " is not a plain identifier");
    }
    if (!SqlText::IsSafeColumnAttribute(attributes[i])) {
      throw std::runtime_error("the attribute of column " + names[i] + " is not a plain SQLite type");
    }
  }
}

void LogRejected(const std::string& table, const std::string& reason) {
  ZorvDebug::LogError("[DB Error] master table " + table + " was not imported (" + reason +
                      "); it keeps its previous rows");
}

}  // namespace

// Gives a cell the text form in which it is handed to the DAO. Null, objects and arrays have none
// and throw, which rejects the whole table.
std::string ZorvParseManager::CellText(const Node& cell) {
  if (cell.is_string()) return cell.get<std::string>();
  if (cell.is_boolean()) return cell.get<bool>() ? "True" : "False";
  // Must come before the signed test, which also accepts unsigned numbers: 18446744073709551615
  // read as int64_t would turn into -1.
  if (cell.is_number_unsigned()) return std::to_string(cell.get<uint64_t>());
  if (cell.is_number_integer()) return std::to_string(cell.get<int64_t>());
  if (cell.is_number_float()) return engine::Numbers::FormatDouble(cell.get<double>());
  throw std::runtime_error(std::string("a cell is ") + (cell.is_null()     ? "null"
                                                        : cell.is_object() ? "an object"
                                                                           : "an array"));
}

std::vector<std::string> ZorvParseManager::CreateColumnNameList(const std::string& masterTableName,
                                                                const Node& jsonNodeMaster) {
  return StringMembers(TableElement(masterTableName, jsonNodeMaster, 0, "column names"), "column name");
}

std::vector<std::string> ZorvParseManager::CreateColumnAttributeList(const std::string& masterTableName,
                                                                     const Node& jsonNodeMaster) {
  return StringMembers(TableElement(masterTableName, jsonNodeMaster, 1, "column attributes"), "attribute");
}

// Returns the cells by column, not by row: columns id and name with the rows (1, "a") and (2, "b")
// give {{"1", "2"}, {"a", "b"}}. Every inner list has the same length, since a row with too few or
// too many cells throws.
std::vector<std::vector<std::string>> ZorvParseManager::CreateFieldDataList(const std::string& masterTableName,
                                                                            const Node& jsonNodeMaster) {
  const size_t columns = TableElement(masterTableName, jsonNodeMaster, 0, "column names").size();
  std::vector<std::vector<std::string>> fields(columns);
  const auto& array = jsonNodeMaster.at(masterTableName);
  // Rows start at index 2, after the names and attributes, and messages count them from 1, so
  // index 2 is "row 1". An array with just those two elements gives empty columns: a table with no
  // rows.
  for (size_t row = 2; row < array.size(); ++row) {
    const auto& element = array[row];
    if (!element.is_object()) throw std::runtime_error("row " + std::to_string(row - 1) + " is not an object");
    if (element.size() != columns) {
      throw std::runtime_error("row " + std::to_string(row - 1) + " has " + std::to_string(element.size()) +
                               " cells for " + std::to_string(columns) + " columns");
    }
    size_t k = 0;
    // Cells are matched to columns by position alone; the key is used just for the error message.
    // A row whose members iterate in another order than the column names would put its values in
    // the wrong columns.
    for (const auto& [key, cell] : element.items()) {
      try {
        fields[k++].push_back(CellText(cell));
      } catch (const std::runtime_error& e) {
        throw std::runtime_error("row " + std::to_string(row - 1) + ", \"" + key + "\": " + e.what());
      }
    }
  }
  return fields;
}

// Attributes come before names here and in RebuildTable. Both have the same type, so swapping them
// would still compile.
int ZorvParseManager::UpdateTableData(BaseDAO& dao, const std::vector<std::string>& masterColumnAttributeList,
                                      const std::vector<std::string>& masterColumnNameList,
                                      const std::vector<std::vector<std::string>>& masterFieldDataList) {
  return dao.RebuildTable(masterColumnAttributeList, masterColumnNameList, masterFieldDataList);
}

// One DAO serves every table and is pointed at another by each call, so finish with one table
// before asking for the next. Null while no reader is set.
BaseDAO* ZorvParseManager::Reader(const std::string& tableName) {
  if (reader_ != nullptr) reader_->SetTableName(tableName);
  return reader_;
}

ZorvParseManager::TableText ZorvParseManager::ReadTable(const std::string& tableName, const Node& gameMaster) {
  if (!gameMaster.at(tableName).is_array()) throw std::runtime_error("it is not an array");
  TableText table{
      tableName, CreateColumnNameList(tableName, gameMaster), CreateColumnAttributeList(tableName, gameMaster), {}};
  // Checked before the rows are read, so a table with unusable columns is refused without
  // converting its cells.
  CheckSqlSafety(tableName, table.columnNames, table.attributes);
  table.fields = CreateFieldDataList(tableName, gameMaster);
  return table;
}

bool ZorvParseManager::ImportTable(const TableText& table, MasterDigest::TableRows& filled) {
  BaseDAO* dao = Reader(table.name);
  if (dao == nullptr) {
    LogRejected(table.name, "the database is not open");
    return false;
  }
  if (UpdateTableData(*dao, table.attributes, table.columnNames, table.fields) != 0) {
    // The real reason: a value that does not fit its column, or why the database refused it
    // (a read-only file, a full disk, ...).
    const std::string& reason = dao->Database().LastError();
    LogRejected(table.name, reason.empty() ? "the database refused its rows" : reason);
    return false;
  }
  // The first column's length is the row count, as the fields are stored by column.
  filled.emplace_back(table.name, table.fields.empty() ? 0 : static_cast<int>(table.fields[0].size()));
  return true;
}

// True when the record kept for this type matches the digest of this very text. Without a reader
// it is false, so the text counts as not yet imported.
bool ZorvParseManager::IsImported(DownloadTypes type, const std::string& text) {
  return reader_ != nullptr &&
         MasterDigest::IsImported(reader_->Database(), DownloadTypeName(type), MasterDigest::Of(text));
}

std::optional<ZorvParseManager::Node> ZorvParseManager::ReadGameMaster(DownloadTypes type, const std::string& text) {
  const std::string what = DownloadTypeName(type) + " master";
  std::string error;
  auto root = engine::JsonLimits::Parse<Node>(text, &error);
  if (!root) {
    ZorvDebug::LogError("[DB Error] the " + what + " text cannot be read (" + error + "); nothing was imported");
    return std::nullopt;
  }
  const auto found = root->is_object() ? root->find("gameMaster") : root->end();
  if (found == root->end() || !found->is_object()) {
    ZorvDebug::LogError("[DB Error] the " + what + " text has no \"gameMaster\" object; nothing was imported");
    return std::nullopt;
  }
  // Moves the subtree out instead of copying it; `root` ends here anyway.
  return std::move(*found);
}

// Pass `whole` as false when a table of the text was already rejected: the others are still
// written, but no digest is recorded.
void ZorvParseManager::WriteTables(DownloadTypes type, const std::string& text, const std::vector<TableText>& tables,
                                   bool whole) {
  // One disk sync for the whole text; each table is still replaced all or nothing.
  std::optional<DatabaseBatch> batch;
  // The batch lives until the function returns, so forgetting the old record, the table changes
  // and the new record all fall inside it.
  if (reader_ != nullptr) batch.emplace(reader_->Database());
  // The record goes before any table changes and comes back only when every table took the
  // text, so an import that stopped half way is never taken for a whole one.
  const std::string kind = DownloadTypeName(type);
  if (reader_ != nullptr) MasterDigest::Forget(reader_->Database(), kind);
  MasterDigest::TableRows filled;
  // ImportTable stands left of && so that it runs for every table, even after an earlier one
  // failed.
  for (const auto& table : tables) whole = ImportTable(table, filled) && whole;
  if (reader_ != nullptr && whole) MasterDigest::Record(reader_->Database(), kind, MasterDigest::Of(text), filled);
}

// True means the text could be read, not that every table went in. With three tables of which one
// is malformed, two are written, the third is logged, no digest is recorded, and the callback
// still runs.
bool ZorvParseManager::StartParseData(DownloadTypes type, const std::string& receivedDataText,
                                      const OnCompleteRequest& onComplete) {
  const auto gameMaster = ReadGameMaster(type, receivedDataText);
  if (!gameMaster) return false;
  std::vector<TableText> tables;
  bool whole = true;
  for (const auto& [tableName, table] : gameMaster->items()) {
    if (table.is_array() && table.empty()) continue;  // an empty array leaves the table as it is
    try {
      tables.push_back(ReadTable(tableName, *gameMaster));
    } catch (const std::exception& e) {
      LogRejected(tableName, e.what());
      whole = false;
    }
  }
  // Runs even when `tables` is empty: a text with nothing but empty arrays changes no table, yet
  // its digest is recorded.
  WriteTables(type, receivedDataText, tables, whole);
  if (onComplete) onComplete(type);
  return true;
}

// Reads and checks every table before the first write, so one bad table leaves the database as it
// was. A table the database itself refuses later is just logged; the result is still true.
bool ZorvParseManager::StartParseDownloadedData(DownloadTypes type, const std::string& receivedDataText,
                                                const OnCompleteRequest& onComplete) {
  const auto gameMaster = ReadGameMaster(type, receivedDataText);
  if (!gameMaster) return false;
  const auto refuse = [type](const std::string& fault) {
    ZorvDebug::LogError("[DB Error] the downloaded " + DownloadTypeName(type) + " master is refused (" + fault +
                        "); nothing of it was imported");
    return false;
  };
  std::vector<TableText> tables;
  for (const auto& [tableName, table] : gameMaster->items()) {
    if (table.is_array() && table.empty()) continue;
    try {
      tables.push_back(ReadTable(tableName, *gameMaster));
    } catch (const std::exception& e) {
      return refuse("table " + tableName + ": " + e.what());
    }
  }
  // Checks the values across the whole master, and only once each non-empty table has the right
  // shape.
  if (const auto fault = MasterValueCheck::Check(type, *gameMaster)) return refuse(*fault);
  WriteTables(type, receivedDataText, tables, true);
  if (onComplete) onComplete(type);
  return true;
}

bool ZorvParseManager::ParseServerTimeData(const std::string& receivedData,
                                           const std::function<void(bool)>& afterDownloadAction) {
  std::string error;
  const auto answer = ServerTimeReader::Read(receivedData, SaveFileUtility::GetServerTimeKey(),
                                             SaveFileUtility::GetServerTimeIV(), error);
  if (!answer) {
    ZorvDebug::LogError("the server-time answer was not applied: " + error);
    return false;
  }
  // Set before the callback runs, so whatever the callback starts already works with the new
  // server time. An unreadable answer changes neither the time nor calls the callback.
  ZorvTimeUtil::InitDiffTimeFromServer(answer->ServerTime);
  ZorvDebug::Log("Server time: " + engine::Numbers::FormatShortest(answer->ServerTime));
  if (afterDownloadAction) afterDownloadAction(answer->IsInMaintenance);
  return true;
}
