// Feeds arbitrary texts to the master import, as a master download would and as a shipped master
// is imported. A downloaded text that was taken never leaves a negative price in the skin table.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/platform/Log.h"
#include "game/data/BaseDAO.h"
#include "game/data/DataTable.h"
#include "game/data/EncryptedDatabase.h"
#include "game/data/ZorvParseManager.h"

namespace {

// The import chain in a temporary folder of its own: the parser reads through the reader, which
// works on the database. One instance serves the whole process, so an input can meet data left by
// earlier ones.
struct ImportTarget {
  std::filesystem::path folder;
  std::shared_ptr<EncryptedDatabase> database;
  std::unique_ptr<BaseDAO> reader;
  std::unique_ptr<ZorvParseManager> parser;

  ImportTarget() {
    engine::Log::SetConsoleEnabled(false);
    folder = std::filesystem::temp_directory_path() / ("plimbo-fuzz-master-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    database = std::make_shared<EncryptedDatabase>((folder / "tmp.png").string(), [] { return std::string("fuzz"); });
    reader = std::make_unique<BaseDAO>(database);
    parser = std::make_unique<ZorvParseManager>();
    parser->SetReader(reader.get());
  }
  ~ImportTarget() {
    // Torn down from user to used: the parser was given a raw pointer to the reader, and the
    // database is let go before its folder is deleted.
    parser.reset();
    reader.reset();
    database.reset();
    std::error_code ignored;
    // The error_code overload reports a failed delete through its argument instead of throwing out
    // of the destructor.
    std::filesystem::remove_all(folder, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ImportTarget target;
  const std::string text(reinterpret_cast<const char*>(data), size);
  target.parser->StartParseData(DownloadTypes::Game, text, [](DownloadTypes) {});
  // What the shipped import took may hold anything; the check must hold the download back.
  target.reader->ExecuteQuery("DROP TABLE IF EXISTS skin;");
  if (target.parser->StartParseDownloadedData(DownloadTypes::Game, text, [](DownloadTypes) {})) {
    target.reader->SetTableName("skin");
    const DataTable negative = target.reader->ExecuteQuery("SELECT coin FROM skin WHERE coin < 0;");
    if (negative.RowCount() != 0) std::abort();
  }
  return 0;
}
