/*
 * Turns a failed start into a title, a reason and advice worded for the player. FromDatabase picks
 * the text by the kind of problem, and RestoreFailed builds on a failure made earlier; the other
 * factories fill a fresh record. A restore is offered only for a damaged or unreadable saved game
 * that has an earlier copy, because the other causes lie outside the data.
 */
#include "game/core/BootFailure.h"

namespace {

constexpr const char* kDamagedTitle = "Saved game damaged";
constexpr const char* kCannotStartTitle = "The game cannot start";

// The time goes into the sentence as given, so it must already be readable text.
std::string RestoreAdvice(const std::string& copyWrittenAt) {
  return "A copy of your progress from " + copyWrittenAt +
         " can be restored; the damaged file is then kept beside it under a new name, never deleted.";
}

constexpr const char* kNoCopyAdvice =
    "No earlier copy of your progress exists. The file is left as it is: quit, and move it out of the "
    "data folder to start a new game, or put a copy of your own in its place.";

constexpr const char* kDamagedCopyAdvice =
    "The earlier copy of your progress is damaged too, so it cannot be restored. Both files are left as they "
    "are: quit, and move them out of the data folder to start a new game, or put a copy of your own in its place.";

// A non-empty time means there is a copy to offer and outranks damagedCopy; the flag only chooses
// between the two texts for having nothing to restore.
std::string AdviceFor(const std::string& copyWrittenAt, bool damagedCopy) {
  if (!copyWrittenAt.empty()) return RestoreAdvice(copyWrittenAt);
  return damagedCopy ? kDamagedCopyAdvice : kNoCopyAdvice;
}

}  // namespace

// An empty copyWrittenAt stands for no copy to restore. For an Unreadable file with an empty time
// and damagedCopy true, canRestore is false and the advice is kDamagedCopyAdvice.
BootFailure BootFailure::FromDatabase(const DatabaseProblem& problem, const std::string& copyWrittenAt,
                                      bool damagedCopy) {
  BootFailure failure;
  failure.file = problem.file;
  const bool hasCopy = !copyWrittenAt.empty();
  switch (problem.kind) {
    // This case and the next two say nothing about damage inside the file, so they offer no
    // restore even when a copy exists.
    case DatabaseProblem::Kind::NoKey:
      failure.title = kCannotStartTitle;
      failure.reason = "The game's key file gives no key for your saved game " + problem.file + ".";
      failure.advice = "Install the game again; your saved game is left as it is.";
      break;
    case DatabaseProblem::Kind::InUse:
      failure.title = kCannotStartTitle;
      failure.reason = "Your saved game " + problem.file + " is in use by another program (" + problem.reason + ").";
      failure.advice = "Close the program that has it open, then start again; the file is left as it is.";
      break;
    case DatabaseProblem::Kind::CannotOpen:
      failure.title = kCannotStartTitle;
      failure.reason = "Your saved game " + problem.file + " cannot be opened: " + problem.reason + ".";
      failure.advice = "Check that the data folder exists and that the game may write to it, then start again.";
      break;
    case DatabaseProblem::Kind::Unreadable:
      failure.title = kDamagedTitle;
      failure.reason = "Your saved game " + problem.file +
                       " cannot be read: it is damaged, or it is not this game's file (" + problem.reason + ").";
      // AdviceFor tests the same string, so the offer and the advice agree; change both together.
      failure.canRestore = hasCopy;
      failure.advice = AdviceFor(copyWrittenAt, damagedCopy);
      break;
    case DatabaseProblem::Kind::PlayerTablesDamaged:
    case DatabaseProblem::Kind::MasterTablesDamaged:
      failure.title = kDamagedTitle;
      failure.reason = "Your saved game " + problem.file + " is damaged (" + problem.reason + ").";
      failure.canRestore = hasCopy;
      failure.advice = AdviceFor(copyWrittenAt, damagedCopy);
      break;
    case DatabaseProblem::Kind::None:
      // With no database problem to describe, the general failure is returned, and the file name
      // set above is dropped with the local record.
      return DataNotLoaded();
  }
  return failure;
}

// The one factory here that sets kind, which lets callers tell this failure from the others
// without reading its text.
BootFailure BootFailure::FolderInUse(const std::string& folder, const std::string& lockFile, long holder) {
  BootFailure failure;
  failure.kind = "folder_in_use";
  failure.title = "The game is already running";
  // A holder of 0 or less leaves the process out of the sentence; 4120 adds " (process 4120)".
  failure.reason = "The data folder " + folder + " is in use by another game" +
                   (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                   "; two games on one folder would overwrite each other's progress.";
  failure.advice = "Close the other game first, or start this one on another folder (--data-dir). Nothing was changed.";
  failure.file = lockFile;
  return failure;
}

// The text is placed before a full stop, so it reads best without one of its own.
BootFailure BootFailure::FromException(const std::string& what) {
  BootFailure failure;
  failure.title = kCannotStartTitle;
  failure.reason = "The game stopped while starting: " + what + ".";
  failure.advice = "Quit and start the game again. If this happens at every start, please report it.";
  return failure;
}

BootFailure BootFailure::DataNotLoaded() {
  BootFailure failure;
  failure.title = kCannotStartTitle;
  failure.reason = "The game data could not be loaded.";
  failure.advice = "Quit and start the game again. If this happens at every start, please report it.";
  return failure;
}

BootFailure BootFailure::RestoreFailed(const BootFailure& before, const std::string& error) {
  // Starting from the earlier failure keeps its title, file and kind, so the player still sees
  // what went wrong first.
  BootFailure failure = before;
  // Cleared so that the copy that has just failed is not offered again.
  failure.canRestore = false;
  failure.reason = before.reason + " Restoring the copy failed: " + error + ".";
  failure.advice = "Both files are left as they are. Quit; you can put a copy of your own in the file's place.";
  return failure;
}
