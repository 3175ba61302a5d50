#pragma once

// Every exit code `plimbo` returns; the README's table lists the same.
namespace ExitCode {

// A complete run, --help, --version, a quit (the script's `quit`, the window closed, SIGTERM or
// SIGINT) after a clean save.
inline constexpr int kSuccess = 0;
// A fatal error: a bad command line, a data folder that cannot be had, no backup to restore.
inline constexpr int kFatal = 1;
// The boot did not complete (a damaged database, a missing file, too few --seconds).
inline constexpr int kBootFailed = 2;
// A script (or the bot) could not be played through.
inline constexpr int kScriptFailed = 3;
// The data folder is in use by another game.
inline constexpr int kFolderInUse = 4;
// The game quit with progress it could not save (a full disk, ...).
inline constexpr int kProgressUnsaved = 5;

}  // namespace ExitCode
