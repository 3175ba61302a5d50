#pragma once

#include <optional>
#include <string>

class EncryptedDatabase;

// Carries the player's progress out of a database whose other pages are damaged: every row of
// the player's tables goes into a new file keyed like the old one, the old file is kept aside
// under a new name, and the new file takes its place. The masters are not carried over; the
// start imports them anew.
class PlayerTablesRebuild {
 public:
  // The name the damaged file was kept under, or nothing with `error` set (the database is then
  // left as it was). The connection of `damaged` is closed either way; its next Acquire opens
  // the file now under its name.
  static std::optional<std::string> Run(EncryptedDatabase& damaged, std::string& error);

  // The file the rows are copied into before it replaces the damaged one.
  static std::string WorkFileFor(const std::string& databasePath) { return databasePath + ".rebuild"; }

 private:
  static std::optional<std::string> CreatePlayerTables(const EncryptedDatabase& damaged, const std::string& path);
  static std::optional<std::string> CopyPlayerRows(EncryptedDatabase& damaged, const std::string& path);
};
