#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file reads and crash-safe whole-file writes. A write goes to a temporary file in the
// same folder, is flushed to the disk and then renamed over the target, so a reader (or the
// next start after a power cut) sees either the old file or the new one, never a torn mix.
class AtomicFile {
 public:
  // Returns an error text, or nothing on success. The file is readable by its owner only.
  static std::optional<std::string> Write(const std::filesystem::path& path, std::string_view bytes);
  // The whole file, or nothing when it does not exist or cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  // Removes the temporary files that writes in `folder` left behind when their process was
  // killed before the rename; those of processes still running are kept. Returns the files
  // removed.
  static std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder);
};

}  // namespace engine
