// Feeds arbitrary bytes to the key-file checks and readers, as a damaged key file would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "game/data/SaveFileUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Set up once per process. The process id in the name keeps parallel fuzzing processes from
  // overwriting each other's file.
  static const std::filesystem::path file = [] {
    engine::Log::SetConsoleEnabled(false);
    return std::filesystem::temp_directory_path() / ("plimbo-fuzz-key-" + std::to_string(getpid()) + ".bytes");
  }();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  SaveFileUtility::IsUsableKeyFile(bytes, error);
  {
    // The enclosing block closes the stream, so the bytes are flushed before ReadKeyEntry gets the
    // path. Truncation removes the tail of a longer previous input.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  for (const char* tag : {"DBKey", "ServerTimeKey", "ServerTimeIV"}) SaveFileUtility::ReadKeyEntry(file, tag);
  return 0;
}
