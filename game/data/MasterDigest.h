#pragma once

#include <string>
#include <utility>
#include <vector>

class EncryptedDatabase;

// What the database knows about the master texts imported into it: for each kind of master
// ("Version", "Game") the SHA-256 digest of the last text that was imported whole, and the
// tables it filled with their row counts, in the table "master_digest" beside the masters. A
// start whose shipped text has the recorded digest, and whose tables are all still there with
// those rows, need not import it again. A new file (a fresh install, or the progress carried out
// of a damaged one) has no record, so its masters are imported.
class MasterDigest {
 public:
  static constexpr const char* TableName = "master_digest";

  using TableRows = std::vector<std::pair<std::string, int>>;

  // The SHA-256 digest of `text`, as 64 lowercase hexadecimal digits.
  static std::string Of(const std::string& text);

  // Whether `kind`'s text with `digest` is the one imported last, and each table it filled still
  // holds the rows it was given. False whenever anything of that cannot be read.
  static bool IsImported(EncryptedDatabase& database, const std::string& kind, const std::string& digest);
  // Drops the record of `kind`, before an import that may change its tables; 0 / an SQLite code.
  static int Forget(EncryptedDatabase& database, const std::string& kind);
  // Records that `kind`'s text with `digest` was imported whole into `tables`; 0 / an SQLite code.
  static int Record(EncryptedDatabase& database, const std::string& kind, const std::string& digest,
                    const TableRows& tables);

 private:
  static int CreateTable(EncryptedDatabase& database);
  static std::string JoinTables(const TableRows& tables);
  static bool TablesHoldTheirRows(EncryptedDatabase& database, const std::string& joined);
};
