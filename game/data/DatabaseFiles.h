#pragma once

#include <optional>
#include <string>

// Moves of whole database files that never leave the player without a readable database: a file
// is set aside under a new name before anything replaces it, and a replacement appears under the
// database's name in one rename, after it is on the disk. A database's rollback journal moves
// with it, so a journal never meets a file it does not belong to.
class DatabaseFiles {
 public:
  // Keeps `path` (and its journal) under a new name beside it, "<path>.<label>-<UTC time>", and
  // leaves `path` itself in place for a later Publish to replace. Nothing is ever overwritten.
  // The new name, or nothing with `error` set.
  static std::optional<std::string> SetAside(const std::string& path, const std::string& label, std::string& error);
  // Flushes the finished file `from` to the disk and renames it to `to`, replacing what was
  // there; `to`'s old journal, which belongs to the replaced file, is removed first. An error
  // text, or nothing.
  static std::optional<std::string> Publish(const std::string& from, const std::string& to);
  // Removes a file with its journal, if they exist (an unfinished temporary file).
  static void RemoveWithJournal(const std::string& path);
  static bool Exists(const std::string& path);
};
