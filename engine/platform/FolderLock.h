#pragma once

#include <filesystem>
#include <string>

namespace engine {

// An advisory lock on a file in a folder, held for as long as the object lives: one process at a
// time holds it, and the system lets go of it when the holder ends, however it ends (a kill
// leaves nothing to clean up). Taking it never waits. The holder writes its process id into the
// file, so a process that finds it taken can say who has it.
//
//   auto lock = engine::FolderLock::Take(folder, "plimbo.lock");
//   if (lock.status() == engine::FolderLock::Status::Busy) { /* another process uses the folder */ }
class FolderLock {
 public:
  enum class Status { Held, Busy, Failed };

  // Takes the lock file `fileName` in `folder` (which must exist), creating the file when it is
  // missing. A Busy or Failed take has written nothing.
  static FolderLock Take(const std::filesystem::path& folder, const std::string& fileName);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  Status status() const { return status_; }
  bool held() const { return status_ == Status::Held; }
  const std::filesystem::path& path() const { return path_; }
  // When Busy: the process id the holder wrote into the file; 0 when it gave none.
  long holder() const { return holder_; }
  // When Failed: why the lock file could not be opened or locked.
  const std::string& error() const { return error_; }

 private:
  explicit FolderLock(std::filesystem::path path) : path_(std::move(path)) {}
  void Release();

  std::filesystem::path path_;
  Status status_ = Status::Failed;
  int fd_ = -1;
  long holder_ = 0;
  std::string error_;
};

}  // namespace engine
