/*
 * Turns a failed start into a title, a reason and an advice, without showing or logging anything
 * itself. The makers fill a record through Say, which writes each text twice from one pattern:
 * formatted at once as a plain string, and as a LocalText for the dialog. Whether a restore may be
 * offered is decided in SayRestore and withdrawn again by RestoreFailed, which builds on an
 * earlier failure instead of a fresh one.
 */
#include "game/boot/BootFailure.h"

#include <vector>

#include "engine/text/Tr.h"

namespace {

// Kept as bare patterns, because Say both formats them and looks them up; a translated text in
// their place would break the lookup.
constexpr const char* kDamagedTitle = engine::TrNoop("Saved game damaged");
constexpr const char* kCannotStartTitle = engine::TrNoop("The game cannot start");
constexpr const char* kRestoreAdvice = engine::TrNoop(
    "A copy of your progress from {0} can be restored; the damaged file is then kept beside it under a new "
    "name, never deleted.");
constexpr const char* kNoCopyAdvice = engine::TrNoop(
    "No earlier copy of your progress exists. The file is left as it is: quit, and move it out of the "
    "data folder to start a new game, or put a copy of your own in its place.");
constexpr const char* kDamagedCopyAdvice = engine::TrNoop(
    "The earlier copy of your progress is damaged too, so it cannot be restored. Both files are left as they "
    "are: quit, and move them out of the data folder to start a new game, or put a copy of your own in its place.");
constexpr const char* kTryAgainAdvice =
    engine::TrNoop("Quit and start the game again. If this happens at every start, please report it.");

void SayTitle(BootFailure& failure, const char* title) { BootFailure::Say(failure.title, failure.shownTitle, title); }

// A time in copyWrittenAt offers the restore, whatever damagedCopy says. Without a time,
// damagedCopy chooses between the advice that both files are damaged and the one that no copy
// exists.
void SayRestore(BootFailure& failure, const std::string& copyWrittenAt, bool damagedCopy) {
  failure.canRestore = !copyWrittenAt.empty();
  if (failure.canRestore) {
    BootFailure::Say(failure.advice, failure.shownAdvice, kRestoreAdvice, {copyWrittenAt});
  } else {
    BootFailure::Say(failure.advice, failure.shownAdvice, damagedCopy ? kDamagedCopyAdvice : kNoCopyAdvice);
  }
}

}  // namespace

// The values go into both forms in the same order, so {0} is the first one in either. With the
// pattern "Restoring the copy failed: {0}." and the value "disk full", text becomes "Restoring the
// copy failed: disk full." and shown gets the looked-up pattern with the same value.
void BootFailure::Say(std::string& text, engine::LocalText& shown, const char* pattern,
                      std::initializer_list<std::string> values) {
  const std::vector<std::string> list(values);
  text = engine::FormatText(pattern, list);
  shown = engine::TrText(pattern);
  for (const std::string& value : list) shown.Arg(value);
}

BootFailure BootFailure::FromDatabase(const DatabaseProblem& problem, const std::string& copyWrittenAt,
                                      bool damagedCopy) {
  BootFailure failure;
  failure.file = problem.file;
  // canRestore starts false, and only the kinds that end in SayRestore can change it. A missing
  // key, a file in use or one that cannot be opened is no proof of damage, so no restore is
  // offered there.
  switch (problem.kind) {
    case DatabaseProblem::Kind::NoKey:
      SayTitle(failure, kCannotStartTitle);
      Say(failure.reason, failure.shownReason,
          engine::TrNoop("The game's key file gives no key for your saved game {0}."), {problem.file});
      Say(failure.advice, failure.shownAdvice,
          engine::TrNoop("Install the game again; your saved game is left as it is."));
      break;
    case DatabaseProblem::Kind::InUse:
      SayTitle(failure, kCannotStartTitle);
      Say(failure.reason, failure.shownReason,
          engine::TrNoop("Your saved game {0} is in use by another program ({1})."), {problem.file, problem.reason});
      Say(failure.advice, failure.shownAdvice,
          engine::TrNoop("Close the program that has it open, then start again; the file is left as it is."));
      break;
    case DatabaseProblem::Kind::CannotOpen:
      SayTitle(failure, kCannotStartTitle);
      Say(failure.reason, failure.shownReason, engine::TrNoop("Your saved game {0} cannot be opened: {1}."),
          {problem.file, problem.reason});
      Say(failure.advice, failure.shownAdvice,
          engine::TrNoop("Check that the data folder exists and that the game may write to it, then start again."));
      break;
    case DatabaseProblem::Kind::Unreadable:
      SayTitle(failure, kDamagedTitle);
      Say(failure.reason, failure.shownReason,
          engine::TrNoop("Your saved game {0} cannot be read: it is damaged, or it is not this game's file ({1})."),
          {problem.file, problem.reason});
      SayRestore(failure, copyWrittenAt, damagedCopy);
      break;
    case DatabaseProblem::Kind::PlayerTablesDamaged:
    case DatabaseProblem::Kind::MasterTablesDamaged:
      SayTitle(failure, kDamagedTitle);
      Say(failure.reason, failure.shownReason, engine::TrNoop("Your saved game {0} is damaged ({1})."),
          {problem.file, problem.reason});
      SayRestore(failure, copyWrittenAt, damagedCopy);
      break;
    // With no finding there is nothing to say about a file, so a new failure is returned and the
    // one begun above, with its file name, is dropped.
    case DatabaseProblem::Kind::None: return DataNotLoaded();
  }
  return failure;
}

BootFailure BootFailure::FolderInUse(const std::string& folder, const std::string& lockFile, long holder) {
  BootFailure failure;
  failure.kind = "folder_in_use";
  SayTitle(failure, engine::TrNoop("The game is already running"));
  // Zero or a negative number counts as unknown, and the sentence then leaves the process out:
  // 4711 gives "(process 4711)", 0 gives no brackets at all.
  if (holder > 0) {
    Say(failure.reason, failure.shownReason,
        engine::TrNoop("The data folder {0} is in use by another game (process {1}); two games on one folder "
                       "would overwrite each other's progress."),
        {folder, std::to_string(holder)});
  } else {
    Say(failure.reason, failure.shownReason,
        engine::TrNoop("The data folder {0} is in use by another game; two games on one folder would overwrite "
                       "each other's progress."),
        {folder});
  }
  Say(failure.advice, failure.shownAdvice,
      engine::TrNoop(
          "Close the other game first, or start this one on another folder (--data-dir). Nothing was changed."));
  failure.file = lockFile;
  return failure;
}

BootFailure BootFailure::FromException(const std::string& what) {
  BootFailure failure;
  SayTitle(failure, kCannotStartTitle);
  Say(failure.reason, failure.shownReason, engine::TrNoop("The game stopped while starting: {0}."), {what});
  Say(failure.advice, failure.shownAdvice, kTryAgainAdvice);
  return failure;
}

BootFailure BootFailure::DataNotLoaded() {
  BootFailure failure;
  SayTitle(failure, kCannotStartTitle);
  Say(failure.reason, failure.shownReason, engine::TrNoop("The game data could not be loaded."));
  Say(failure.advice, failure.shownAdvice, kTryAgainAdvice);
  return failure;
}

// Works on a copy of the earlier failure, so title, kind and file stay, while the reason grows by
// one sentence and the advice is replaced.
BootFailure BootFailure::RestoreFailed(const BootFailure& before, const std::string& error) {
  BootFailure failure = before;
  // Without this the copied flag would still offer the restore that has just failed.
  failure.canRestore = false;
  std::string failed;
  engine::LocalText shownFailed;
  Say(failed, shownFailed, engine::TrNoop("Restoring the copy failed: {0}."), {error});
  failure.reason = before.reason + " " + failed;
  // The plain pattern only joins the two texts; each goes in as a LocalText of its own, not as
  // finished English.
  failure.shownReason = engine::LocalText::Plain("{0} {1}").Arg(before.shownReason).Arg(shownFailed);
  Say(failure.advice, failure.shownAdvice,
      engine::TrNoop("Both files are left as they are. Quit; you can put a copy of your own in the file's place."));
  return failure;
}
