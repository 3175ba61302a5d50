#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// Makes a file that exists unwritable for this process until Restore() or the end of the scope,
// the way a player meets it: read-only permissions, or (as root, whom permissions do not stop)
// the file system's immutable flag. Works() tells whether the file really refused to open for
// writing; a test skips when neither way is open to it.
class UnwritableFile {
 public:
  explicit UnwritableFile(std::filesystem::path path) : path_(std::move(path)) {
    if (::geteuid() == 0) {
      immutable_ = SetImmutable(true);
    } else {
      chmodded_ = ::chmod(path_.c_str(), 0444) == 0;
    }
    works_ = (immutable_ || chmodded_) && !OpensForWriting();
  }
  ~UnwritableFile() { Restore(); }
  UnwritableFile(const UnwritableFile&) = delete;
  UnwritableFile& operator=(const UnwritableFile&) = delete;

  bool Works() const { return works_; }

  void Restore() {
    if (immutable_) SetImmutable(false);
    if (chmodded_) ::chmod(path_.c_str(), 0600);
    immutable_ = chmodded_ = false;
  }

 private:
  bool OpensForWriting() const {
    const int fd = ::open(path_.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
  }

  bool SetImmutable(bool on) const {
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path path_;
  bool immutable_ = false;
  bool chmodded_ = false;
  bool works_ = false;
};
