#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/DownloadTypes.h"
#include "game/data/MasterDigest.h"

class BaseDAO;

// Turns master texts into database tables, and reads the time server's answer.
//
// A master text is {"gameMaster": {table: [names, attributes, row, row, ...]}}: every table it
// names is replaced as a whole. A table is replaced in one transaction, so a table whose text
// or rows are bad keeps what it held before, and the import goes on with the next table.
// Because downloaded texts reach SQL, table and column names must be plain identifiers and
// attributes plain SQLite type words and constraints, and no master may name a player table.
class ZorvParseManager : public engine::Component {
 public:
  ZorvParseManager() { SkipFrameCallbacks(); }

  using OnCompleteRequest = std::function<void(DownloadTypes)>;
  using Node = nlohmann::ordered_json;

  // The reader the tables are written through; the data manager's shared one unless set.
  void SetReader(BaseDAO* reader) { reader_ = reader; }

  // Imports a master text, then calls `onComplete(type)`. A text that is not JSON or has no
  // "gameMaster" object is logged and imports nothing; `onComplete` is then not called.
  // Each import that every table took is recorded with the text's digest (MasterDigest).
  bool StartParseData(DownloadTypes type, const std::string& receivedDataText, const OnCompleteRequest& onComplete);
  // The same for a text from the master server, which is taken only as a whole: a table that
  // cannot be read or a value outside its range (MasterValueCheck) refuses all of it, with a log
  // line naming the table, the row and the value; nothing is imported, `onComplete` is not
  // called, and the result is false.
  bool StartParseDownloadedData(DownloadTypes type, const std::string& receivedDataText,
                                const OnCompleteRequest& onComplete);
  // Whether `text` is the master of `type` imported last, its tables all still there as it left
  // them: importing it again would change nothing.
  bool IsImported(DownloadTypes type, const std::string& text);

  // The pieces of one table's array; each throws std::runtime_error when the array is malformed.
  static std::vector<std::string> CreateColumnNameList(const std::string& masterTableName, const Node& jsonNodeMaster);
  static std::vector<std::string> CreateColumnAttributeList(const std::string& masterTableName,
                                                            const Node& jsonNodeMaster);
  static std::vector<std::vector<std::string>> CreateFieldDataList(const std::string& masterTableName,
                                                                   const Node& jsonNodeMaster);
  // Drops, re-creates and fills the reader's table as one transaction; 0 / 1.
  static int UpdateTableData(BaseDAO& dao, const std::vector<std::string>& masterColumnAttributeList,
                             const std::vector<std::string>& masterColumnNameList,
                             const std::vector<std::vector<std::string>>& masterFieldDataList);

  // Applies a time-server answer: sets the clock's server difference, then hands the maintenance
  // flag to `afterDownloadAction` (the game manager keeps it). An answer without a readable "st"
  // changes nothing, is logged, and does not call the action. The key and vector come from the
  // key file.
  static bool ParseServerTimeData(const std::string& receivedData,
                                  const std::function<void(bool)>& afterDownloadAction);

  // A cell as the database takes it: strings as they are, integers in decimal, other numbers in
  // the general form of a double ("100000" for 1e5, "1E+15" for 1e15), true and false as "True"
  // and "False". Throws for null, objects and arrays.
  static std::string CellText(const Node& cell);

 private:
  // One table of a master text, read and checked, ready to be written.
  struct TableText {
    std::string name;
    std::vector<std::string> columnNames;
    std::vector<std::string> attributes;
    std::vector<std::vector<std::string>> fields;
  };

  // The "gameMaster" object of `text`, or nothing with the reason logged.
  static std::optional<Node> ReadGameMaster(DownloadTypes type, const std::string& text);
  // Throws std::runtime_error naming what is wrong with the table.
  static TableText ReadTable(const std::string& tableName, const Node& gameMaster);
  BaseDAO* Reader(const std::string& tableName);
  // Replaces the tables; the import is recorded only when `whole` and every table took its rows.
  void WriteTables(DownloadTypes type, const std::string& text, const std::vector<TableText>& tables, bool whole);
  // False when the database refused the table; a table that was replaced is added to `filled`.
  bool ImportTable(const TableText& table, MasterDigest::TableRows& filled);

  BaseDAO* reader_ = nullptr;
};
