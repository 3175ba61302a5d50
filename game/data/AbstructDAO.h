#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/EncryptedDatabase.h"

class SqlStatement;

enum class ExistTableState { NOT_EXIST_TABLE = 0, EXIST_TABLE = 1, ERROR = 2 };

// The base data access object: one statement shape per operation on the table `TableName`,
// over the game's encrypted database. Operations report SQLite result codes (0 success, 1
// failure, or the open code) and write no log lines; callers log, and find the reason of a
// failure in Database().LastError().
class AbstructDAO {
 public:
  struct Define {
    static constexpr std::string_view DB_NAME = "tmp.png";
    // The database file inside the given data folder.
    static std::string DatabasePath(const std::string& persistentDataPath);
  };

  explicit AbstructDAO(std::shared_ptr<EncryptedDatabase> database);
  virtual ~AbstructDAO() = default;
  AbstructDAO(const AbstructDAO&) = delete;
  AbstructDAO& operator=(const AbstructDAO&) = delete;

  const std::string& TableName() const { return tableName_; }
  void SetTableName(std::string tableName) { tableName_ = std::move(tableName); }
  EncryptedDatabase& Database() const { return *database_; }

  // Opens (or reuses) the keyed connection; 0 on success. `isHashCheck` has no effect.
  int SQLiteOpen(bool isHashCheck = false);
  void SQLiteClose(bool isHashCheck = false);

  // Whether TableName exists; the connection must be open.
  ExistTableState IsExistTable();
  // Creates TableName, or appends the columns an existing table lacks; 0 / 1.
  int CreateTable(const std::vector<std::string>& columnAttributeList, const std::vector<std::string>& columnNameList);
  // Appends the trailing columns an existing table lacks; the connection must be open.
  bool IsLackingForColumns(const std::vector<std::string>& columnAttributeList,
                           const std::vector<std::string>& columnNameList);
  // Inserts or replaces many rows (column-major values, all as text) in one transaction; 0 / 1.
  // `shouldClean` has no effect.
  int InsertData(const std::vector<std::string>& columnAttributeList, const std::vector<std::string>& columnNameList,
                 const std::vector<std::vector<std::string>>& fieldDataList, bool shouldClean = false);
  int InsertDataBySentence(const std::string& attributesText, const std::string& valuesText);
  // Runs "UPDATE TableName SET set [WHERE where];" with `values` bound as text to its
  // placeholders; 0 / 1.
  int UpdateBySentence(const std::string& set, const std::string& where, const std::vector<std::string>& values);
  // The number of rows; 0 as well when the count fails. Counts the table's pages, not its cells.
  int CountAllData();
  // Whether the table holds a row; false as well when the question fails. Stops at the first
  // row, where a count walks every one.
  bool HasAnyRow();
  // Rows changed by the last successful InsertDataBySentence or UpdateBySentence.
  int LastChanges() const { return lastChanges_; }

  // Drops, re-creates and fills TableName as one transaction: on any failure the table keeps
  // exactly what it held before; 0 / 1.
  int RebuildTable(const std::vector<std::string>& columnAttributeList, const std::vector<std::string>& columnNameList,
                   const std::vector<std::vector<std::string>>& fieldDataList);

 protected:
  int TransactionStart();
  int TransactionCommit();
  int TransactionRollBack();
  int Prepare(std::string_view query, SqlStatement& statement);
  // Binds and runs one row after another by the attribute text of each column; 0 / 1. The
  // caller's transaction is left for the caller to end.
  int ParameterBinding(SqlStatement& statement, const std::vector<std::string>& columnAttributeList,
                       const std::vector<std::vector<std::string>>& fieldDataList);
  int Exec(std::string_view sql);
  // Steps once; a failure is told to the database, which keeps it as the operation's reason.
  bool StepSucceeded(SqlStatement& statement);
  std::string CreateTableSentence(const std::vector<std::string>& columnAttributeList,
                                  const std::vector<std::string>& columnNameList) const;
  std::string ReplaceSentence(const std::vector<std::string>& columnNameList, size_t columnCount) const;
  int RunSentence(const std::string& sql, const std::vector<std::string>& values);
  // Drops TableName if it exists, inside the caller's transaction; 0 / 1.
  int DropInTransaction();
  int InsertRows(const std::vector<std::string>& columnAttributeList, const std::vector<std::string>& columnNameList,
                 const std::vector<std::vector<std::string>>& fieldDataList);

 private:
  std::shared_ptr<EncryptedDatabase> database_;
  std::string tableName_;
  int lastChanges_ = 0;
};
