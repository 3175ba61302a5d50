/*
 * Checks the player's settings store, which keeps values in memory and writes them to one file in
 * the persistent data folder. The fixture points that folder at a fresh temporary one, and the
 * tests use Reload to forget the memory so that the next read comes from disk. A file that cannot
 * be parsed reads as empty, and its content is set aside with a .bad ending at the next Save.
 */
#include "engine/platform/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::PlayerPrefs;

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class PlayerPrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir.path());
    // The store is shared by the whole process, so values left by an earlier test are dropped once
    // the folder is set.
    PlayerPrefs::Reload();
  }
  void TearDown() override {
    // Reload comes first because moving the folder saves pending changes; dropping them here keeps
    // the move from writing them.
    PlayerPrefs::Reload();
    engine::Application::SetPersistentDataPath({});
  }
  TempDir dir;
};

TEST_F(PlayerPrefsTest, ValuesSurviveASaveAndAFreshRead) {
  PlayerPrefs::SetInt("IsDebugRemoveAdMode", 1);
  PlayerPrefs::SetFloat("volume", 0.75f);
  PlayerPrefs::SetFloat("whole", 2.0f);
  PlayerPrefs::SetString("name", "玩家");
  PlayerPrefs::SetInt("gone", 3);
  PlayerPrefs::DeleteKey("gone");
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("IsDebugRemoveAdMode", 0), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
  // 2.0 must still read as a float after its trip through the file.
  EXPECT_EQ(PlayerPrefs::GetFloat("whole"), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "玩家");
  EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("isSoundOpened", 1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("volume", -1), -1) << "another type reads as the default";
}

TEST_F(PlayerPrefsTest, ChangesStayInMemoryUntilSave) {
  PlayerPrefs::SetInt("a", 5);
  EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::filePath()));
  // Reload discards unsaved changes and does not write them first.
  PlayerPrefs::Reload();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
}

TEST_F(PlayerPrefsTest, ACorruptFileReadsAsEmptyAndIsKeptAsideOnTheNextSave) {
  std::ofstream(PlayerPrefs::filePath()) << "{\"isSoundOpened\": 1,";
  // The capture starts before the first read, because that read is what loads the file and reports
  // the damage.
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("isSoundOpened", 7), 7);
  EXPECT_TRUE(log.Contains("corrupt"));
  PlayerPrefs::SetInt("other", 2);
  EXPECT_EQ(ReadText(PlayerPrefs::filePath()), "{\"isSoundOpened\": 1,") << "untouched before Save";

  ASSERT_TRUE(PlayerPrefs::Save());
  std::filesystem::path bad = PlayerPrefs::filePath();
  // Appending with += keeps the file name and adds to it, where / would make a path below it.
  bad += ".bad";
  EXPECT_EQ(ReadText(bad), "{\"isSoundOpened\": 1,");
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetInt("other"), 2);
}

TEST_F(PlayerPrefsTest, ANumberTooLargeToReadIsACorruptFileNotACrash) {
  std::ofstream(PlayerPrefs::filePath()) << "{\"a\": 1E7303}";
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
  EXPECT_TRUE(log.Contains("corrupt"));
}

TEST_F(PlayerPrefsTest, ADeeplyNestedFileIsACorruptFileKeptAsideOnTheNextSave) {
  const std::string deep = R"({"a": )" + NestedArrays(kHostileDepth) + "}";
  std::ofstream(PlayerPrefs::filePath()) << deep;
  LogCapture log;
  EXPECT_EQ(PlayerPrefs::GetInt("a", 3), 3);
  EXPECT_TRUE(log.Contains("is corrupt (nested deeper than 256 levels)"));
  PlayerPrefs::SetInt("a", 4);
  ASSERT_TRUE(PlayerPrefs::Save());
  std::filesystem::path bad = PlayerPrefs::filePath();
  bad += ".bad";
  EXPECT_EQ(ReadText(bad), deep);
}

TEST_F(PlayerPrefsTest, MovingTheDataFolderSavesPendingChangesToTheOldFile) {
  PlayerPrefs::SetInt("a", 1);
  TempDir other;
  engine::Application::SetPersistentDataPath(other.path());
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  // The test does not call Save, so the old file exists only because the move wrote the pending
  // value.
  EXPECT_TRUE(std::filesystem::exists(dir / PlayerPrefs::kFileName));
}

}  // namespace
