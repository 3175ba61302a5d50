#pragma once

// Helpers of the data benchmarks: a data folder per start, and one start of the data layer as
// the game runs it (key-file copy, player tables, both shipped masters, every cache).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/data/BaseDAO.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "game/data/ZorvDataManager.h"
#include "game/data/entity/PlayerClearStageEntity.h"

class BenchDataFolder {
 public:
  BenchDataFolder() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("plimbo-bench-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchDataFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDataFolder(const BenchDataFolder&) = delete;
  BenchDataFolder& operator=(const BenchDataFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// One process start of the data layer over `folder`; returns the number of database connections
// it opened, or -1 when it failed.
inline int RunDataStart(const std::filesystem::path& folder, ConnectionPolicy policy, ZorvDataManager** keep = nullptr,
                        engine::Runtime* runtime = nullptr) {
  engine::Log::SetConsoleEnabled(false);
  engine::Application::SetPersistentDataPath(folder);
  std::unique_ptr<engine::Runtime> own;
  if (runtime == nullptr) {
    own = std::make_unique<engine::Runtime>();
    runtime = own.get();
  }
  auto* manager = engine::GameObject::Create("ZorvDataManager")->AddComponent<ZorvDataManager>();
  manager->DatabasePolicy = policy;
  manager->StartRoutine(manager->CopyDataFile());
  while (!manager->IsDataFileCopyFinished()) runtime->Step(1.0 / 60.0);
  if (!manager->InitPlayerDAO()) return -1;
  manager->LoadMasterData({});
  if (keep != nullptr) *keep = manager;
  return manager->Database()->OpenCount();
}

// The shipped database key, and an existing database at `path` keyed with it that holds one
// small table: what the open benchmarks open.
inline std::string MakeSampleDatabase(const std::string& path) {
  const std::string key = SaveFileUtility::ReadKeyEntry(engine::Application::dataPath() / "Data/Data.bytes", "DBKey");
  EncryptedDatabase database(path, [key] { return key; });
  BaseDAO dao(std::shared_ptr<EncryptedDatabase>(&database, [](EncryptedDatabase*) {}));
  dao.SetTableName("sample");
  dao.CreateTable({"INTEGER PRIMARY KEY NOT NULL"}, {"id"});
  return key;
}

// Adds `count` clear records of a long-playing player to the list (not saved yet).
inline void AddClearRecords(ZorvDataManager& manager, int count) {
  auto& clears = manager.ZorvDataManagerModel()->PlayerClearStageList;
  for (int i = 0; i < count; ++i) {
    PlayerClearStageEntity clear;
    clear.Id = clears.CreateIndex();
    clear.OrderId = clear.Id;
    clear.StageId = 1 + i % 20;
    clear.ItemCount = 30 + i % 50;
    clear.ClearTime = 20 + i % 40;
    clears.Add(clear);
  }
}

// SQLCipher's own open, key with the passphrase, first read (the key derivation, on one core)
// and close of an existing database. False when the key does not open it.
inline bool OpenAndKeyWithSqlCipher(const std::string& path, const std::string& key) {
  sqlite3* handle = nullptr;
  sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_key(handle, key.data(), static_cast<int>(key.size()));
  const bool read = sqlite3_exec(handle, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close_v2(handle);
  return read;
}

// The game's open of the same database: the key derived on two cores and given as the raw key,
// then the same first read.
inline bool OpenAsTheGame(const std::string& path, const std::string& key) {
  EncryptedDatabase database(path, [key] { return key; });
  const bool read = database.Acquire() == SQLITE_OK;
  database.Reset();
  return read;
}

// The yardstick of the data benchmarks: SQLCipher's own open-and-key (see above). The game's own
// open derives the same key on two cores; BM_GameDatabaseOpen measures that.
inline void BM_SqlCipherOpenAndKey(benchmark::State& state) {
  BenchDataFolder folder;
  const std::string path = (folder.Path() / "tmp.png").string();
  const std::string key = MakeSampleDatabase(path);
  for (auto _ : state) {
    if (!OpenAndKeyWithSqlCipher(path, key)) state.SkipWithError("the database does not open with the key");
  }
}

inline void BM_GameDatabaseOpen(benchmark::State& state) {
  BenchDataFolder folder;
  const std::string path = (folder.Path() / "tmp.png").string();
  const std::string key = MakeSampleDatabase(path);
  for (auto _ : state) {
    if (!OpenAsTheGame(path, key)) state.SkipWithError("the database does not open with the key");
  }
}
