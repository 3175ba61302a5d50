#pragma once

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
  // Drops TableName if it exists; true when it was dropped.
  bool DropTable();
};
