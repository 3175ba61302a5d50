#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "game/data/BaseDAO.h"
#include "game/data/EntityCollectionObserver.h"
#include "game/data/EntityRowConverter.h"
#include "game/data/TypeName.h"
#include "game/data/entity/PlayerAnalyticsEntity.h"
#include "game/data/entity/PlayerClearStageEntity.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/PlayerSkinEntity.h"
#include "game/util/ZorvDebug.h"

enum class EAttributeType { PrimaryKey = 0, PrimaryKeyAutoincrement = 1, Integer = 2, Real = 3, Text = 4 };

// The writer of one player table. It owns the table's schema: it creates the table on the
// first start, appends the columns a newer version added, seeds the single row, and writes
// records back through bound parameters only.
class PlayerDAO : public BaseDAO {
 public:
  using BaseDAO::BaseDAO;

  // Sets the writer up for player record type T; 0 on success, else the first failing code
  // (for example a database that does not open with its key).
  template <typename T>
  int InitPlayerDAO() {
    columnNameList_.clear();
    columnAttributeList_.clear();
    if constexpr (std::is_same_v<T, PlayerEntity>) {
      DefinePlayerInfoColumns();
    } else if constexpr (std::is_same_v<T, PlayerAnalyticsEntity>) {
      DefinePlayerAnalyticsColumns();
    } else if constexpr (std::is_same_v<T, PlayerSkinEntity>) {
      DefinePlayerSkinColumns();
    } else if constexpr (std::is_same_v<T, PlayerClearStageEntity>) {
      DefinePlayerClearStageColumns();
    } else {
      ZorvDebug::LogError("InitPlayerDAO<T>: " + TypeName<T>() + " is not a player table");
      CreateInsertList();
      return 1;
    }
    int result = CreateTable();
    if (result == 0) result = InsertInitData();
    CreateInsertList();
    return result;
  }

  void SetColumnInfo(const std::string& columnName, EAttributeType type, const std::string& defaultValue);
  int CreateTable();
  // Seeds row 1 with every column default when the table is empty.
  int InsertInitData();
  // From here on the column attributes are cut before " DEFAULT ", the texts the bulk binder reads.
  void CreateInsertList();

  const std::vector<std::string>& ColumnNameList() const { return columnNameList_; }
  const std::vector<std::string>& ColumnAttributeList() const { return columnAttributeList_; }
  const std::vector<std::string>& InsertColumnNameList() const { return insertListsReady_ ? columnNameList_ : None(); }
  const std::vector<std::string>& InsertColumnAttributeList() const {
    return insertListsReady_ ? columnAttributeList_ : None();
  }

  // Writes one single-row record to row `id` (only 1 is allowed); 0 / 1.
  template <typename T>
  int UpdateDataByEntity(int id, const T& entity) {
    if (id != 1) {
      ZorvDebug::LogError("The player record given does not have id 1");
      return 1;
    }
    return WriteSingleRow(id, EntityRowConverter::FieldTexts(entity, columnNameList_.size()));
  }

  // Writes a list of records, each row inserted or replaced by id; with `drop` the table is
  // rebuilt so that rows no record has disappear. All or nothing: 0 / 1.
  template <typename T>
  int UpdateDataByEntityList(const std::vector<T>& entities, bool drop) {
    const size_t columns = InsertColumnNameList().size();
    std::vector<std::vector<std::string>> values(columns);
    for (auto& column : values) column.reserve(entities.size());
    for (const auto& entity : entities) {
      auto texts = EntityRowConverter::FieldTexts(entity, columns);
      for (size_t c = 0; c < texts.size(); ++c) values[c].push_back(std::move(texts[c]));
    }
    return WriteRows(values, drop);
  }

  // Why the last write failed: the SQLite code, its name and text ("SQLITE_FULL (13): database
  // or disk is full").
  std::string LastWriteFailure() const;

  // Writes an observed list when it was touched since its last save: only the records that
  // differ from what the table holds, all of them in one transaction; with `drop` the table is
  // rebuilt from every record. The mark is cleared only once the rows are safely in, so a failed
  // write is tried again at the next save.
  template <typename T>
  int UpdateDataByPlayerEntityList(EntityCollectionObserver<T>& entities, bool drop) {
    if (!entities.AccessedAfterSave()) return 0;
    const std::vector<T> rows = drop ? entities.AllCache() : entities.ChangedSinceSave();
    const int result = drop || !rows.empty() ? UpdateDataByEntityList(rows, drop) : 0;
    ZorvDebug::DBLog(std::string("List<") + T::EntityName + "> updated: " + std::to_string(rows.size()));
    if (result != 0) return result;
    entities.ResetAccess();
    if (drop) {
      entities.NoteTableHolds(rows);
    } else {
      entities.NoteSaved(rows);
    }
    return result;
  }

 private:
  void DefinePlayerInfoColumns();
  void DefinePlayerAnalyticsColumns();
  void DefinePlayerSkinColumns();
  void DefinePlayerClearStageColumns();
  int WriteSingleRow(int id, const std::vector<std::string>& values);
  int WriteRows(const std::vector<std::vector<std::string>>& values, bool drop);
  void LogWriteError() const;

  std::vector<std::string> columnNameList_;
  std::vector<std::string> columnAttributeList_;
  bool insertListsReady_ = false;

  static const std::vector<std::string>& None() {
    static const std::vector<std::string> none;
    return none;
  }
};
