#pragma once

#include <string>
#include <vector>

#include "game/data/DatabaseProblem.h"

class EncryptedDatabase;

// The check of the game's database when it is opened: SQLite's quick check of every page, and,
// when it finds damage, a read of every row of the player's tables on a fresh connection, which
// tells damage to the progress from damage to the masters (which the start imports anew anyway).
// Nothing is written.
class DatabaseHealth {
 public:
  // The player's tables, which hold the progress; every other table is master data.
  static const std::vector<std::string>& PlayerTables();

  static DatabaseProblem Check(EncryptedDatabase& database);

 private:
  static DatabaseProblem ProblemOfOpen(EncryptedDatabase& database, int code);
  // Empty when every page passes, else SQLite's first complaint; `code` is the SQLite result
  // code of a check that could not run to its end (SQLITE_OK otherwise).
  static std::string QuickCheck(EncryptedDatabase& database, int& code);
  // Empty when every row of every player table reads, else what failed.
  static std::string ReadPlayerTables(EncryptedDatabase& database);
};
