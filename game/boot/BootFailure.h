#pragma once

#include <initializer_list>
#include <string>

#include "engine/text/LocalText.h"

#include "game/data/DatabaseProblem.h"

// Why the boot road cannot go on, in words for the player: what is wrong, with which file, and
// what the player can do. The dialog shows them in the player's language; the log and a headless
// run's output get them in English.
struct BootFailure {
  // The kind of the error line a headless run prints.
  std::string kind = "boot_failed";
  std::string title;
  // What is wrong (with the file's name when a file is at fault).
  std::string reason;
  // What the player can do about it.
  std::string advice;
  // The file at fault; empty when none is.
  std::string file;
  // The same three in the player's language, for the dialog.
  engine::LocalText shownTitle;
  engine::LocalText shownReason;
  engine::LocalText shownAdvice;
  // A last good copy of the progress exists and can be put in the file's place.
  bool canRestore = false;

  // The database check found `problem`; `copyWrittenAt` is when the last good copy was kept
  // (empty without a copy that can be restored); `damagedCopy` tells that a copy is there but
  // cannot be used.
  static BootFailure FromDatabase(const DatabaseProblem& problem, const std::string& copyWrittenAt,
                                  bool damagedCopy = false);
  // Another running game holds the data folder `folder` (its lock file `lockFile`); `holder` is
  // that game's process id, 0 when unknown.
  static BootFailure FolderInUse(const std::string& folder, const std::string& lockFile, long holder);
  // Something in the boot road threw.
  static BootFailure FromException(const std::string& what);
  // The data layer did not become ready, with no finding of the database check.
  static BootFailure DataNotLoaded();
  // The last good copy could not be put in place of a damaged file.
  static BootFailure RestoreFailed(const BootFailure& before, const std::string& error);

  // Sets a text and its shown form from one catalogue pattern and its values.
  static void Say(std::string& text, engine::LocalText& shown, const char* pattern,
                  std::initializer_list<std::string> values = {});

  // The whole text in one line.
  std::string Message() const { return reason + " " + advice; }
};
