#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace engine {

namespace {

// The process id a holder wrote, or 0.
long ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return end != text && pid > 0 ? pid : 0;
}

void WriteHolder(int fd) {
  const std::string text = std::to_string(static_cast<long>(::getpid())) + "\n";
  // Only a hint for whoever finds the folder taken: a failure to write it changes nothing.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, text.data(), text.size(), 0);
}

}  // namespace

FolderLock FolderLock::Take(const std::filesystem::path& folder, const std::string& fileName) {
  FolderLock lock(folder / fileName);
  int fd = ::open(lock.path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // A folder that may not be written still has one holder at a time when the file is there.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(lock.path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    lock.error_ = "cannot open " + lock.path_.string() + ": " + std::strerror(errno);
    return lock;
  }
  int locked = 0;
  do {
    locked = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    if (errno == EWOULDBLOCK) {
      lock.status_ = Status::Busy;
      lock.holder_ = ReadHolder(fd);
    } else {
      lock.error_ = "cannot lock " + lock.path_.string() + ": " + std::strerror(errno);
    }
    ::close(fd);
    return lock;
  }
  WriteHolder(fd);
  lock.fd_ = fd;
  lock.status_ = Status::Held;
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : path_(std::move(other.path_)),
      status_(other.status_),
      fd_(std::exchange(other.fd_, -1)),
      holder_(other.holder_),
      error_(std::move(other.error_)) {
  other.status_ = Status::Failed;
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this == &other) return *this;
  Release();
  path_ = std::move(other.path_);
  status_ = std::exchange(other.status_, Status::Failed);
  fd_ = std::exchange(other.fd_, -1);
  holder_ = other.holder_;
  error_ = std::move(other.error_);
  return *this;
}

FolderLock::~FolderLock() { Release(); }

void FolderLock::Release() {
  // The file stays: removing it would let a process that opened it before the removal lock a
  // file no one else finds.
  if (fd_ < 0) return;
  // A holder that ends by itself takes its name off; one that is killed leaves it for the next
  // holder to overwrite.
  (void)!::ftruncate(fd_, 0);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace engine
