#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// A small file system of its own (tmpfs) mounted on a folder for the length of a test, which can
// be filled to the last byte and freed again, as a phone's full storage. Mounting needs the right
// to mount; without it `mounted()` is false and the test skips.
class SmallFilesystem {
 public:
  SmallFilesystem(std::filesystem::path at, const std::string& size) : at_(std::move(at)) {
    std::filesystem::create_directories(at_);
    const std::string command = "mount -t tmpfs -o size=" + size + " plimbo-test " + at_.string() + " 2>/dev/null";
    mounted_ = std::system(command.c_str()) == 0;
  }
  ~SmallFilesystem() {
    if (mounted_) std::system(("umount " + at_.string() + " 2>/dev/null").c_str());
  }
  SmallFilesystem(const SmallFilesystem&) = delete;
  SmallFilesystem& operator=(const SmallFilesystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& path() const { return at_; }

  // Takes every byte still free.
  void Fill() const {
    FILE* filler = std::fopen(Filler().c_str(), "ab");
    if (!filler) return;
    static const char block[4096] = {};
    while (std::fwrite(block, 1, sizeof block, filler) == sizeof block) {
    }
    // The last partial block, byte by byte.
    while (std::fputc(0, filler) != EOF && std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }
  void Free() const { std::filesystem::remove(Filler()); }

 private:
  std::filesystem::path Filler() const { return at_ / "filler"; }

  std::filesystem::path at_;
  bool mounted_ = false;
};
