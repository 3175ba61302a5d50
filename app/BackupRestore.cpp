/*
 * Runs the restore from start to end: it settles the data folder, takes its lock, works out where
 * the database, the copy and the key file are, and leaves the exchange of files to LastGoodCopy.
 * The lock is a local of Run, so it lasts until the outcome is reported. Each way out writes its
 * JSON line before its sentence and its exit code.
 */
#include "app/BackupRestore.h"

#include <filesystem>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/FolderLock.h"
#include "game/boot/BootFailure.h"
#include "game/data/AbstructDAO.h"
#include "game/data/LastGoodCopy.h"
#include "game/data/SaveFileUtility.h"

namespace {

// The key file the game copied into the data folder; the packaged one when there is none yet.
std::filesystem::path KeyFileFor(const std::filesystem::path& folder) {
  const std::filesystem::path copied = folder / std::string(SaveFileUtility::KeyFileName);
  // An error while looking counts as "not there" instead of throwing, and the packaged key file is
  // used.
  std::error_code error;
  if (std::filesystem::exists(copied, error)) return copied;
  return engine::Application::dataPath() / "Data" / std::string(SaveFileUtility::KeyFileName);
}

void WriteLine(std::ostream& out, const nlohmann::ordered_json& line) {
  // Paths and error texts may hold bytes that are not UTF-8; with the default handler dump would
  // throw on them and the outcome would go unreported.
  out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace

BackupRestore::BackupRestore(AppOptions options) : options_(std::move(options)) {}

int BackupRestore::Run(std::ostream& out, std::ostream& err) const {
  const std::filesystem::path folder = options_.dataDir.empty() ? engine::Application::persistentDataPath()
                                                                : std::filesystem::absolute(options_.dataDir);
  // A game playing on the folder would overwrite the restored file with what it holds.
  const engine::FolderLock lock = engine::FolderLock::Take(folder, HeadlessDriver::kFolderLockFile);
  if (lock.status() == engine::FolderLock::Status::Busy) {
    // Built from the same BootFailure as a game start on a busy folder, so both give the same
    // kind, reason and exit code.
    const BootFailure inUse = BootFailure::FolderInUse(folder.string(), lock.path().string(), lock.holder());
    nlohmann::ordered_json line;
    line["event"] = "error";
    line["kind"] = inUse.kind;
    line["reason"] = inUse.reason;
    line["file"] = inUse.file;
    WriteLine(out, line);
    err << "plimbo: " << inUse.Message() << "\n";
    return HeadlessDriver::kFolderInUseExitCode;
  }
  const std::string database = AbstructDAO::Define::DatabasePath(folder.string());
  const std::string copy = LastGoodCopy::PathFor(database);
  const std::filesystem::path keyFile = KeyFileFor(folder);
  std::string error;
  // The key is handed over as a function, so its file is read only if Restore calls it. No value
  // in `aside` means failure, with the reason in `error`; a value means the copy is in place.
  const auto aside = LastGoodCopy::Restore(
      database, [keyFile] { return SaveFileUtility::ReadKeyEntry(keyFile, "DBKey"); }, error);
  nlohmann::ordered_json line;
  if (!aside) {
    line["event"] = "error";
    line["kind"] = "restore_failed";
    line["reason"] = error;
    line["file"] = database;
    WriteLine(out, line);
    err << "plimbo: the last good copy cannot be restored: " << error << "; nothing was changed\n";
    return 1;
  }
  line["event"] = "backup_restored";
  line["database"] = database;
  line["copy"] = copy;
  line["keptAs"] = *aside;
  WriteLine(out, line);
  // An empty path is still a success: there was no replaced file to name, so the sentence leaves
  // that part out.
  err << "plimbo: the last good copy " << copy << " is back in place of " << database
      << (aside->empty() ? std::string() : "; the file it replaced is kept as " + *aside) << "\n";
  return 0;
}
