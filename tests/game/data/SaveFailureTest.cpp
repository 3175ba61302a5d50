#include "game/data/SaveFailureReport.h"

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "DataManagerStart.h"
#include "DataTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "game/core/ZorvResource.h"
#include "game/data/BaseDAO.h"
#include "game/data/SaveFileUtility.h"
#include "game/data/SqlCipher.h"
#include "support/LogCapture.h"
#include "support/UnwritableFile.h"

namespace {

constexpr int kNewClears = 400;

class SaveFailureTest : public ::testing::Test {
 protected:
  SaveFailureTest() {
    subscription_ = SaveFailureReport::Failures().Subscribe([this](const SaveFailure& f) { published_.push_back(f); });
  }
  ~SaveFailureTest() override { subscription_.Dispose(); }

  // A first start whose progress is on disk: 10 coins.
  void FirstStart(const std::filesystem::path& data) {
    DataManagerStart start(data);
    ASSERT_TRUE(start.Boot());
    start.Model().PlayerEntity.Value().Coin = 10;
    ASSERT_EQ(start.Model().SavePlayerEntity(), 0);
  }

  // Progress made in memory that the disk has to take: coins, a skin, and many clear records.
  static void Play(ZorvDataManagerModel& model) {
    model.PlayerEntity.Value().Coin = 555;
    model.PlayerAnalyticsEntity.Value().InGamePlayCount = 7;
    PlayerSkinEntity skin;
    skin.Id = model.PlayerSkinList.CreateIndex();
    skin.SkinId = 42;
    model.PlayerSkinList.Add(skin);
    for (int i = 0; i < kNewClears; ++i) {
      PlayerClearStageEntity clear;
      clear.Id = model.PlayerClearStageList.CreateIndex();
      clear.OrderId = i + 1;
      clear.ClearTime = 1000 + i;
      model.PlayerClearStageList.Add(clear);
    }
  }

  // What a later start reads back.
  static void ExpectPlayedProgressOnDisk(const std::filesystem::path& data) {
    DataManagerStart start(data);
    ASSERT_TRUE(start.Boot());
    auto& model = start.Model();
    EXPECT_EQ(model.PlayerEntity.Value().Coin, 555);
    EXPECT_EQ(model.PlayerAnalyticsEntity.Value().InGamePlayCount, 7);
    EXPECT_EQ(model.PlayerSkinList.Count(), 2u);
    EXPECT_EQ(model.PlayerClearStageList.Count(), static_cast<size_t>(kNewClears) + 1);
  }

  void CheckFullDisk(const std::filesystem::path& data, const std::function<void(DataManagerStart&)>& fill,
                     const std::function<void(DataManagerStart&)>& free) {
    FirstStart(data);
    published_.clear();
    log_.Clear();
    {
      DataManagerStart start(data);
      ASSERT_TRUE(start.Boot());
      auto& model = start.Model();
      EXPECT_TRUE(published_.empty());
      fill(start);
      Play(model);
      EXPECT_EQ(model.SavePlayerData(), 1);
      EXPECT_EQ(model.SavePlayerData(), 1);
      ASSERT_EQ(published_.size(), 1u) << "the player is told once";
      EXPECT_EQ(published_[0].Code, SQLITE_FULL) << published_[0].Reason;
      EXPECT_EQ(published_[0].Reason, "SQLITE_FULL (13): database or disk is full");
      EXPECT_TRUE(log_.Contains(" failed: SQLITE_FULL (13): database or disk is full"));

      free(start);
      EXPECT_EQ(model.SavePlayerAnalytics(), 0) << "the next save, of any table, writes all that waits";
      EXPECT_FALSE(model.IsSaveFailing());
    }
    ExpectPlayedProgressOnDisk(data);
  }

  LogCapture log_;
  std::vector<SaveFailure> published_;
  engine::Disposable subscription_;
};

// A small disk of its own, mounted for the test (needs root); removed with its files at the end.
class SmallDisk {
 public:
  explicit SmallDisk(const std::filesystem::path& at) : at_(at) {
    std::filesystem::create_directories(at_);
    mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=8m,mode=0700") == 0;
  }
  ~SmallDisk() {
    if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
  }
  bool Mounted() const { return mounted_; }

  // Writes a file that takes every byte left.
  void Fill() {
    std::ofstream filler(at_ / "filler", std::ios::binary);
    const std::string block(64 * 1024, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) {
    }
    // The last partial block: the disk is full to the byte.
    for (int i = 0; i < 64 * 1024 && filler.put('f'); ++i) {
    }
  }
  void Free() { std::filesystem::remove(at_ / "filler"); }

 private:
  std::filesystem::path at_;
  bool mounted_ = false;
};

}  // namespace

// A database the process may not write: the start says so once, every failed save and the
// master import give the real reason, and once the file may be written again the next save
// writes everything kept in memory.
TEST_F(SaveFailureTest, AReadOnlyDatabaseIsToldOnceAndItsProgressWrittenWhenItIsWritableAgain) {
  TempDir data;
  FirstStart(data.path());
  UnwritableFile readOnly(data / "tmp.png");
  if (!readOnly.Works()) GTEST_SKIP() << "this process cannot make a file unwritable for itself";
  log_.Clear();
  {
    DataManagerStart start(data.path());
    // A changed master, which this start imports (an unchanged one it would keep).
    const std::string shipped = ReadWholeFile((engine::Application::dataPath() / "BuildIn/Master/game.json").string());
    engine::Resources::Register<engine::TextAsset>(ZorvResource::FullPath("Master/game"),
                                                   std::make_shared<engine::TextAsset>("game", shipped + "\n"));
    ASSERT_TRUE(start.Boot()) << "a read-only database still plays";
    auto& model = start.Model();
    EXPECT_EQ(model.PlayerEntity.Value().Coin, 10);
    ASSERT_EQ(published_.size(), 1u) << "told as soon as the database opens";
    EXPECT_EQ(published_[0].Code, SQLITE_READONLY);
    EXPECT_NE(published_[0].Reason.find("cannot be written"), std::string::npos) << published_[0].Reason;
    EXPECT_TRUE(model.IsSaveFailing());
    EXPECT_TRUE(log_.Contains("master table parameter was not imported (SQLITE_READONLY (8)"));
    EXPECT_FALSE(log_.Contains("do not fit"));

    Play(model);
    EXPECT_EQ(model.SavePlayerData(), 1);
    EXPECT_EQ(model.SavePlayerStageData(), 1);
    EXPECT_TRUE(
        log_.Contains("[DB Error] UPDATE of player_info failed: SQLITE_READONLY (8): "
                      "attempt to write a readonly database"));
    EXPECT_TRUE(log_.Contains("[DB Error] UPDATE of player_clear_stage failed: SQLITE_READONLY"));
    EXPECT_EQ(published_.size(), 1u) << "the player is told once";

    readOnly.Restore();
    EXPECT_EQ(model.SavePlayerEntity(), 0) << "the next save, of any table, writes all that waits";
    EXPECT_FALSE(model.IsSaveFailing());
    EXPECT_TRUE(log_.Contains("progress is saved again"));
  }
  ExpectPlayedProgressOnDisk(data.path());
}

// A full disk made by a page limit on the database, which any process can set: saves fail with
// the disk's reason, the player is told once, and the save after space returns writes everything
// kept in memory.
TEST_F(SaveFailureTest, AFullDatabaseIsToldOnceAndTheNextSaveAfterSpaceReturnsWritesEverything) {
  TempDir data;
  CheckFullDisk(
      data.path(),
      [](DataManagerStart& start) {
        sqlite3_exec(start.Manager().Database()->Handle(), "PRAGMA max_page_count = 1;", nullptr, nullptr, nullptr);
      },
      [](DataManagerStart& start) {
        sqlite3_exec(start.Manager().Database()->Handle(), "PRAGMA max_page_count = 1000000;", nullptr, nullptr,
                     nullptr);
      });
}

// The same on a real disk filled to the last byte: a small tmpfs of its own (needs root).
TEST_F(SaveFailureTest, AFullDiskIsToldOnceAndTheNextSaveAfterSpaceReturnsWritesEverything) {
  TempDir folder;
  SmallDisk disk(folder / "disk");
  if (!disk.Mounted()) GTEST_SKIP() << "a tmpfs cannot be mounted here: " << std::strerror(errno);
  CheckFullDisk(
      folder / "disk", [&disk](DataManagerStart&) { disk.Fill(); }, [&disk](DataManagerStart&) { disk.Free(); });
}

// Saves made together are one commit; when that commit fails none of them is in, the player is
// told, and the next save writes all of them.
TEST_F(SaveFailureTest, SavesMadeAsOneAreOneCommitAndAFailedCommitLeavesAllOfThemDue) {
  TempDir data;
  FirstStart(data.path());
  {
    DataManagerStart start(data.path());
    ASSERT_TRUE(start.Boot());
    auto& model = start.Model();
    sqlite3* handle = start.Manager().Database()->Handle();
    struct Commits {
      int count = 0;
      bool refuse = false;
    } commits;
    sqlite3_commit_hook(
        handle,
        [](void* context) {
          auto* seen = static_cast<Commits*>(context);
          ++seen->count;
          return seen->refuse ? 1 : 0;
        },
        &commits);
    const auto playInSteps = [&model] {
      model.PlayerEntity.Value().Coin = 555;
      model.SavePlayerEntity();
      model.PlayerAnalyticsEntity.Value().InGamePlayCount = 7;
      model.SavePlayerData();
      PlayerSkinEntity skin;
      skin.Id = model.PlayerSkinList.CreateIndex();
      skin.SkinId = 42;
      model.PlayerSkinList.Add(skin);
      model.SavePlayerSkinData();
      for (int i = 0; i < kNewClears; ++i) {
        PlayerClearStageEntity clear;
        clear.Id = model.PlayerClearStageList.CreateIndex();
        clear.OrderId = i + 1;
        model.PlayerClearStageList.Add(clear);
        model.SavePlayerStageData();
      }
    };

    commits.refuse = true;
    EXPECT_EQ(model.SaveAsOne(playInSteps), 1);
    EXPECT_EQ(commits.count, 1);
    ASSERT_EQ(published_.size(), 1u);
    EXPECT_TRUE(model.IsSaveFailing());
    {
      const std::string key = SaveFileUtility::ReadKeyEntry(data / "Data.bytes", "DBKey");
      auto other = std::make_shared<EncryptedDatabase>((data / "tmp.png").string(), [key] { return key; });
      BaseDAO reader(other);
      reader.SetTableName("player_info");
      EXPECT_EQ(std::get<int32_t>(reader.GetAllData()[0]["coin"]), 10) << "nothing of the refused commit is in";
      reader.SetTableName("player_clear_stage");
      EXPECT_EQ(reader.GetAllData().RowCount(), 1u);
      reader.SetTableName("player_skin");
      EXPECT_EQ(reader.GetAllData().RowCount(), 1u);
    }

    commits = {};
    EXPECT_EQ(model.SaveAsOne([&model] { model.SavePlayerAnalytics(); }), 0);
    EXPECT_EQ(commits.count, 1) << "everything due goes in one commit";
    EXPECT_FALSE(model.IsSaveFailing());
    sqlite3_commit_hook(handle, nullptr, nullptr);
  }
  ExpectPlayedProgressOnDisk(data.path());
}
