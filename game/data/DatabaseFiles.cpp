/*
 * Keeps and replaces database files with hard links and renames, then flushes the folder so that
 * the new names are on the disk too. SetAside gives the old file a second name and moves its
 * companions there; Publish renames a finished file over the old name. When the old content
 * matters, SetAside has to succeed before Publish is called.
 */
#include "game/data/DatabaseFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace {

// What SQLite keeps beside a database file while it writes it.
constexpr std::array<const char*, 3> kCompanions = {"-journal", "-wal", "-shm"};

std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

bool SyncPath(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

void SyncFolderOf(const std::string& path) {
  // A bare file name has an empty parent path, which here means the current folder.
  const auto folder = std::filesystem::path(path).parent_path();
  SyncPath(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY);
}

std::string UtcStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // Eight digits, a dash and six digits make 15 characters, so the text and its terminator fit in
  // 32.
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
  return text;
}

// A name beside `path` that no file has yet.
std::string FreeNameFor(const std::string& path, const std::string& label) {
  const std::string base = path + "." + label + "-" + UtcStamp();
  std::string name = base;
  // The stamp counts whole seconds, so a second call within one second finds its name taken and
  // tries "-2", then "-3". A lone journal also makes a name taken, since it would be paired with
  // the new file.
  for (int n = 2; DatabaseFiles::Exists(name) || DatabaseFiles::Exists(name + "-journal"); ++n) {
    name = base + "-" + std::to_string(n);
  }
  return name;
}

// A second name for the same file; where the file system has no hard links, a synced copy.
std::optional<std::string> KeepUnder(const std::string& path, const std::string& aside) {
  // link() fails when the new name exists, and so does the copy with copy_options::none, so
  // neither way overwrites a file.
  if (::link(path.c_str(), aside.c_str()) == 0) return std::nullopt;
  std::error_code error;
  if (!std::filesystem::copy_file(path, aside, std::filesystem::copy_options::none, error)) {
    return "cannot keep " + path + " as " + aside + ": " + error.message();
  }
  if (!SyncPath(aside, O_RDONLY)) return ErrnoText("cannot flush " + aside);
  return std::nullopt;
}

}  // namespace

bool DatabaseFiles::Exists(const std::string& path) {
  std::error_code error;
  // symlink_status does not follow links, so a link to a missing file still counts as a taken
  // name.
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<std::string> DatabaseFiles::SetAside(const std::string& path, const std::string& label,
                                                   std::string& error) {
  const std::string aside = FreeNameFor(path, label);
  // A missing database is no error: companions left without it are still moved.
  if (Exists(path)) {
    if (auto failure = KeepUnder(path, aside)) {
      error = *failure;
      return std::nullopt;
    }
  }
  for (const char* companion : kCompanions) {
    const std::string from = path + companion;
    // Companions are renamed, not linked, so none stays behind to be applied to the replacement.
    if (Exists(from) && ::rename(from.c_str(), (aside + companion).c_str()) != 0) {
      error = ErrnoText("cannot keep " + from + " beside " + aside);
      return std::nullopt;
    }
  }
  SyncFolderOf(path);
  return aside;
}

std::optional<std::string> DatabaseFiles::Publish(const std::string& from, const std::string& to) {
  // The flush comes before the rename, or a crash could leave the database's name on unwritten
  // data.
  if (!SyncPath(from, O_RDWR)) return ErrnoText("cannot flush " + from);
  for (const char* companion : kCompanions) ::unlink((to + companion).c_str());
  if (::rename(from.c_str(), to.c_str()) != 0) return ErrnoText("cannot move " + from + " to " + to);
  SyncFolderOf(to);
  return std::nullopt;
}

void DatabaseFiles::RemoveWithJournal(const std::string& path) {
  ::unlink(path.c_str());
  for (const char* companion : kCompanions) ::unlink((path + companion).c_str());
}
