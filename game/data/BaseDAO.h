#pragma once

#include <functional>
#include <string>

#include "game/data/AbstructDAO.h"
#include "game/data/DataTable.h"

// The reader of the database: queries, reads by id or whole tables, and drops tables. One
// instance is shared by all reads and pointed at each table in turn.
class BaseDAO : public AbstructDAO {
 public:
  using AbstructDAO::AbstructDAO;

  // The rows of `query`; an empty table on any failure.
  DataTable ExecuteQuery(const std::string& query);
  DataTable GetDataById(const std::string& id);
  DataTable GetAllData();
  // Calls `visit` with each row of TableName in turn (one row object, refilled), until it
  // returns false; nothing is called on a failure. For tables too large to hold twice.
  void VisitAllData(const std::function<bool(const DataRow&)>& visit);
  // Drops TableName if it exists; true when it was dropped.
  bool DropTable();
};
