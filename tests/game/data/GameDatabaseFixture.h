#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "game/data/BaseDAO.h"
#include "game/data/PlayerDAO.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/data/entity/PlayerAnalyticsEntity.h"
#include "game/data/entity/PlayerClearStageEntity.h"
#include "game/data/entity/PlayerEntity.h"
#include "game/data/entity/PlayerSkinEntity.h"
#include "support/LogCapture.h"

// A database laid out as the game lays it out: the four player tables first, then a master
// table of several pages, then a player's clear list long enough to span pages of its own.
// Progress is stamped with `stamp` so a copy can be told from another.
inline void WriteGameDatabase(const std::shared_ptr<EncryptedDatabase>& database, int stamp, int clearRecords = 300) {
  LogCapture quiet;
  PlayerDAO info(database), analytics(database), skins(database), clears(database);
  ASSERT_EQ(info.InitPlayerDAO<PlayerEntity>(), 0);
  ASSERT_EQ(analytics.InitPlayerDAO<PlayerAnalyticsEntity>(), 0);
  ASSERT_EQ(skins.InitPlayerDAO<PlayerSkinEntity>(), 0);
  ASSERT_EQ(clears.InitPlayerDAO<PlayerClearStageEntity>(), 0);
  BaseDAO master(database);
  master.SetTableName("word");
  std::vector<std::vector<std::string>> words(2);
  for (int i = 1; i <= 400; ++i) {
    words[0].push_back(std::to_string(i));
    words[1].push_back("a master word of some length, number " + std::to_string(i));
  }
  ASSERT_EQ(master.RebuildTable({"INTEGER PRIMARY KEY NOT NULL", "TEXT NOT NULL"}, {"id", "keyword"}, words), 0);

  PlayerEntity record;
  record.Coin = stamp;
  record.Key = stamp % 3;
  // Beyond 32 bits: the copy must carry the whole value.
  record.LastRankingLoadedAt = 5'000'000'000LL + stamp;
  record.PlayerName = "name-" + std::to_string(stamp);
  ASSERT_EQ(info.UpdateDataByEntity(1, record), 0);
  std::vector<PlayerSkinEntity> owned(3);
  for (int i = 0; i < 3; ++i) {
    owned[i].Id = i + 1;
    owned[i].SkinId = stamp + i;
  }
  ASSERT_EQ(skins.UpdateDataByEntityList(owned, false), 0);
  std::vector<PlayerClearStageEntity> cleared(static_cast<size_t>(clearRecords));
  for (int i = 0; i < clearRecords; ++i) {
    cleared[i].Id = i + 1;
    cleared[i].OrderId = i + 1;
    cleared[i].ItemCount = stamp;
    cleared[i].ClearTime = 20 + i % 40;
  }
  ASSERT_EQ(clears.UpdateDataByEntityList(cleared, false), 0);
}

// The progress a database holds, read back with the game's own conversions.
struct SavedProgress {
  PlayerEntity record;
  std::vector<PlayerSkinEntity> skins;
  std::vector<PlayerClearStageEntity> clears;
};

inline SavedProgress ReadProgress(const std::string& path) {
  auto database = OpenTestDatabase(path);
  BaseDAO reader(database);
  ZorvDataManagerModel model;
  SavedProgress progress;
  reader.SetTableName(PlayerEntity::TableName);
  const DataTable info = reader.GetAllData();
  if (!info.Empty()) progress.record = model.ConvertToEntity<PlayerEntity>(info[0]).value_or(PlayerEntity{});
  reader.SetTableName(PlayerSkinEntity::TableName);
  const DataTable skins = reader.GetAllData();
  for (const auto& row : skins.Rows()) {
    if (auto skin = model.ConvertToEntity<PlayerSkinEntity>(row)) progress.skins.push_back(*skin);
  }
  reader.SetTableName(PlayerClearStageEntity::TableName);
  const DataTable clears = reader.GetAllData();
  for (const auto& row : clears.Rows()) {
    if (auto clear = model.ConvertToEntity<PlayerClearStageEntity>(row)) progress.clears.push_back(*clear);
  }
  return progress;
}

// The part of the 64-bit ranking stamp above 5,000,000,000 (the game's reads keep only 32 bits).
inline int32_t LargeStampOf(const std::string& path) {
  auto database = OpenTestDatabase(path);
  BaseDAO reader(database);
  const DataTable rows = reader.ExecuteQuery("SELECT last_ranking_loaded_at - 5000000000 AS stamp FROM player_info;");
  return rows.Empty() ? -1 : std::get<int32_t>(rows[0]["stamp"]);
}

// The first page of `table` (its b-tree root) and the page size of the file.
inline int RootPageOf(const std::string& path, const std::string& table, int& pageSize,
                      const std::string& key = kTestDatabaseKey) {
  auto database = OpenTestDatabase(path, ConnectionPolicy::KeepOpen, key);
  BaseDAO reader(database);
  const DataTable size = reader.ExecuteQuery("PRAGMA page_size;");
  pageSize = size.Empty() ? 0 : std::get<int32_t>(size[0]["page_size"]);
  const DataTable root = reader.ExecuteQuery("SELECT rootpage FROM sqlite_master WHERE name = '" + table + "';");
  return root.Empty() ? 0 : std::get<int32_t>(root[0]["rootpage"]);
}

// Overwrites a few bytes inside page `page`: with SQLCipher the page's HMAC no longer matches.
inline void CorruptPage(const std::string& path, int page, int pageSize) {
  std::string bytes = ReadWholeFile(path);
  const size_t at = static_cast<size_t>(page - 1) * static_cast<size_t>(pageSize) + 300;
  ASSERT_LT(at + 8, bytes.size());
  for (size_t i = 0; i < 8; ++i) bytes[at + i] = static_cast<char>(bytes[at + i] ^ 0x5a);
  WriteWholeFile(path, bytes);
}

inline void CorruptFirstPageOf(const std::string& path, const std::string& table,
                               const std::string& key = kTestDatabaseKey) {
  int pageSize = 0;
  const int page = RootPageOf(path, table, pageSize, key);
  ASSERT_GT(page, 1) << table;
  CorruptPage(path, page, pageSize);
}
