#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// Call before anything else can overwrite errno.
std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

constexpr std::string_view kTemporaryMark = ".tmp.";

// "<target>.tmp.<pid>.<n>": the writer's process id tells whether a temporary is still in use.
std::filesystem::path TemporaryPathNextTo(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += std::string(kTemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(counter++);
  return temporary;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writer's process id of a temporary's name, or nothing when the name is not one of ours.
std::optional<pid_t> WriterOfTemporary(const std::string& name) {
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return std::nullopt;
  const std::string_view tail = std::string_view(name).substr(mark + kTemporaryMark.size());
  const size_t dot = tail.find('.');
  if (dot == std::string_view::npos || !AllDigits(tail.substr(0, dot)) || !AllDigits(tail.substr(dot + 1))) {
    return std::nullopt;
  }
  if (dot > 9) return std::nullopt;
  return static_cast<pid_t>(std::stol(std::string(tail.substr(0, dot))));
}

bool IsProcessRunning(pid_t pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return ErrnoText("write failed");
    }
    // write may take only part: 4 of 10 bytes leaves 6 for the next round.
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return std::nullopt;
}

// Makes the rename itself survive a crash; a folder that cannot be synced is not an error.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Closes fd whatever happens, and reports the first error rather than a later one.
std::optional<std::string> WriteSyncAndClose(int fd, std::string_view bytes) {
  auto error = WriteAll(fd, bytes);
  if (!error && ::fsync(fd) != 0) error = ErrnoText("fsync failed");
  if (::close(fd) != 0 && !error) error = ErrnoText("close failed");
  return error;
}

}  // namespace

std::optional<std::string> AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path temporary = TemporaryPathNextTo(path);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return ErrnoText("cannot create " + temporary.string());
  if (auto error = WriteSyncAndClose(fd, bytes)) {
    ::unlink(temporary.c_str());
    return error;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    // The text is built before unlink, which may change errno.
    auto error = ErrnoText("cannot replace " + path.string());
    ::unlink(temporary.c_str());
    return error;
  }
  SyncFolder(path.parent_path());
  return std::nullopt;
}

std::vector<std::filesystem::path> AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> removed;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const auto writer = WriterOfTemporary(entry.path().filename().string());
    if (!writer || IsProcessRunning(*writer)) continue;
    if (std::filesystem::remove(entry.path(), ec)) removed.push_back(entry.path());
  }
  return removed;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // In blocks, not character by character: databases of megabytes are read at every start.
  std::string bytes;
  // Sized once by the file's length (a hint: the file is read to its end whatever it says), so a
  // file of megabytes is not copied again at every doubling of the text.
  if (const auto size = std::filesystem::file_size(path, ec); !ec) bytes.reserve(static_cast<size_t>(size));
  std::array<char, 64 * 1024> block;
  while (in.read(block.data(), block.size()) || in.gcount() > 0) {
    bytes.append(block.data(), static_cast<size_t>(in.gcount()));
  }
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace engine
