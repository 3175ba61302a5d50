#pragma once

#include <string>

// What is wrong with the game's database file, as the check at open found it.
struct DatabaseProblem {
  enum class Kind {
    None,
    // The key file gives no database key.
    NoKey,
    // Another connection holds the file locked (another program has it open): nothing is wrong
    // with it.
    InUse,
    // The file cannot be opened at all (permissions, a folder in its place, the disk).
    CannotOpen,
    // The file does not open with the key: it is damaged from its first page on, or it is not
    // this game's database.
    Unreadable,
    // Pages that hold the player's progress cannot be read.
    PlayerTablesDamaged,
    // Only pages outside the player's tables (the imported masters) are damaged: the progress can
    // be carried over into a new file.
    MasterTablesDamaged,
  };

  Kind kind = Kind::None;
  // The database file.
  std::string file;
  // What SQLite said, and where.
  std::string reason;

  bool IsNone() const { return kind == Kind::None; }
  // The player's progress in this file cannot be read; only a kept copy can bring it back.
  bool LosesProgress() const { return kind == Kind::Unreadable || kind == Kind::PlayerTablesDamaged; }
};
