// Feeds arbitrary bytes to the notifications file of the data folder, which is read at every start.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "game/services/platform/JsonFileLocalNotifications.h"

namespace {

// A scratch folder whose name holds the process id, so fuzzers running in parallel do not
// overwrite each other's file.
struct DataFolder {
  std::filesystem::path folder;
  DataFolder() {
    engine::Log::SetConsoleEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("plimbo-fuzz-notifications-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
  }
  ~DataFolder() {
    // The error_code overload reports failure without throwing, which matters in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and shared by all later ones.
  static DataFolder target;
  const auto path = target.folder / JsonFileLocalNotifications::kDefaultFileName;
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the constructor below gets the path.
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  JsonFileLocalNotifications notifications(path);
  return 0;
}
