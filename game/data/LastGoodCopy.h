#pragma once

#include <optional>
#include <string>

#include "game/data/EncryptedDatabase.h"

// The copy of the player's database kept after every start that completed, beside the database
// and keyed like it ("tmp.png" → "tmp.png.backup"). It is written with SQLite's online backup
// into a temporary file that is flushed to the disk and then renamed over the previous copy, so
// a kill at any moment leaves the database and the previous copy as they were.
class LastGoodCopy {
 public:
  static std::string PathFor(const std::string& databasePath) { return databasePath + ".backup"; }
  static std::string WorkFileFor(const std::string& databasePath) { return PathFor(databasePath) + ".new"; }

  // Copies the open database `source` (outside any transaction); an error text, or nothing.
  static std::optional<std::string> Keep(EncryptedDatabase& source);
  static bool Exists(const std::string& databasePath);
  // When the copy was last written, as "YYYY-MM-DD HH:MM UTC"; empty without a copy.
  static std::string WrittenAt(const std::string& databasePath);

  // Puts the copy in the database's place: the copy is checked to open with the key and to pass
  // the page check, the database (and its journal) is kept aside under a new name, and the copy
  // is written in its place atomically. The copy itself stays. The name the database was kept
  // under (empty when there was none), or nothing with `error` set; the database is then left as
  // it was.
  static std::optional<std::string> Restore(const std::string& databasePath, const EncryptedDatabase::KeyProvider& keys,
                                            std::string& error);

 private:
  static std::optional<std::string> BackUpInto(EncryptedDatabase& source, const std::string& path);
};
