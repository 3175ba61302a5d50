#pragma once

#include <optional>
#include <string>

#include "game/data/EncryptedDatabase.h"

// The copy of the player's database kept after every start that completed, beside the database
// and keyed like it ("tmp.png" → "tmp.png.backup"). The copy is the database file's bytes, read
// while a read lock keeps every writer out, so it needs no second key derivation and no
// re-encryption; they are written into a temporary file that is flushed to the disk and then
// renamed over the previous copy, so a kill at any moment leaves the database and the previous
// copy as they were. The reading and the writing are apart, so the writing (and its disk
// syncs) can happen away from the game's frames.
class LastGoodCopy {
 public:
  static std::string PathFor(const std::string& databasePath) { return databasePath + ".backup"; }
  static std::string WorkFileFor(const std::string& databasePath) { return PathFor(databasePath) + ".new"; }

  // Copies the open database `source` (outside any transaction); an error text, or nothing.
  static std::optional<std::string> Keep(EncryptedDatabase& source);
  // The first half of Keep: the whole file of `source` (outside any transaction) as it stands
  // between two writes, into `bytes`; an error text, or nothing.
  static std::optional<std::string> Snapshot(EncryptedDatabase& source, std::string& bytes);
  // The second half: `bytes` of a Snapshot become the copy of `databasePath`. Touches no
  // connection, so it may run on any thread; an error text, or nothing.
  static std::optional<std::string> Write(const std::string& databasePath, const std::string& bytes);
  static bool Exists(const std::string& databasePath);
  // The copy exists, opens with the key and passes the page check; else false with `why` set.
  static bool IsUsable(const std::string& databasePath, const EncryptedDatabase::KeyProvider& keys, std::string& why);
  // When the copy was last written, as "YYYY-MM-DD HH:MM UTC"; empty without a copy.
  static std::string WrittenAt(const std::string& databasePath);

  // Puts the copy in the database's place: the copy is checked to open with the key and to pass
  // the page check, the database (and its journal) is kept aside under a new name, and the copy
  // is written in its place atomically. The copy itself stays. The name the database was kept
  // under (empty when there was none), or nothing with `error` set; the database is then left as
  // it was.
  static std::optional<std::string> Restore(const std::string& databasePath, const EncryptedDatabase::KeyProvider& keys,
                                            std::string& error);
};
