/*
 * Checks the tagged save file, both as an object that is loaded, changed and saved, and through
 * static helpers that read or write one tag in the persistent folder. The object form reports
 * trouble to its caller, while the read helpers log it and return the given default. Two rules run
 * through the tests: a failed or damaged file must not cost the player the old content, and stored
 * values must not turn up in errors or logs.
 */
#include "engine/platform/SaveFile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "support/DeepJson.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using engine::SaveFile;

namespace {

void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Application::SetPersistentDataPath(dir.path()); }
  void TearDown() override { engine::Application::SetPersistentDataPath({}); }
  TempDir dir;
};

TEST_F(SaveFileTest, EveryValueKindSurvivesASaveAndLoad) {
  SaveFile file;
  file.SetString("DBKey", "k3y-日本");
  // Close to the low end of the 64-bit range, which is about -9.22e18.
  file.SetInt64("manualDiffTime", -9'000'000'000'000'000'000);
  file.SetDouble("ratio", 0.1);
  file.SetBool("isManualDateTime", true);
  // Save on an object returns an error, so false means success; the static setters below work the
  // other way round and return true on success.
  ASSERT_FALSE(file.Save(dir / "Data.bytes"));

  const auto loaded = SaveFile::Load(dir / "Data.bytes");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded->ReadString("DBKey"), "k3y-日本");
  EXPECT_EQ(*loaded->ReadInt64("manualDiffTime"), -9'000'000'000'000'000'000);
  EXPECT_EQ(*loaded->ReadDouble("ratio"), 0.1);
  EXPECT_EQ(*loaded->ReadBool("isManualDateTime"), true);
  EXPECT_EQ(loaded->size(), 4u);
}

TEST_F(SaveFileTest, MissingAndMistypedTagsAreReportedByName) {
  auto file = SaveFile::FromJson(R"({"ServerTimeKey": "00ff", "count": 3})");
  ASSERT_TRUE(file);
  // The result is false when there is no value and then carries the reason in error, so it must be
  // checked before it is dereferenced.
  const auto missing = file->ReadString("ServerTimeIV");
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.error.find("\"ServerTimeIV\""), std::string::npos);
  const auto mistyped = file->ReadInt64("ServerTimeKey");
  EXPECT_FALSE(mistyped);
  EXPECT_NE(mistyped.error.find("not an integer"), std::string::npos);
  EXPECT_EQ(*file->ReadDouble("count"), 3.0);  // a whole number is a fine double
  // A number is not taken as a flag, although an integer was accepted as a double just above.
  EXPECT_FALSE(file->ReadBool("count"));
}

TEST_F(SaveFileTest, MalformedFilesAreClearErrorsThatNeverQuoteTheContent) {
  // Besides broken syntax, this covers valid JSON of the wrong shape: a list or a text at the top,
  // a list as a value, and 18446744073709551615, which is above the largest signed 64-bit integer.
  const char* bodies[] = {"",
                          "{\"DBKey\": \"secret-value",
                          "[1,2]",
                          "\"text\"",
                          R"({"DBKey": ["secret-value"]})",
                          R"({"big": 18446744073709551615})",
                          R"({"DBKey": "secret-value", "huge": 1E7303})"};
  for (const char* body : bodies) {
    WriteText(dir / "Data.bytes", body);
    std::string error;
    EXPECT_FALSE(SaveFile::Load(dir / "Data.bytes", &error)) << body;
    EXPECT_FALSE(error.empty()) << body;
    // Errors may end up in a log, so they must not repeat what the file holds.
    EXPECT_EQ(error.find("secret-value"), std::string::npos) << error;
  }
  std::string error;
  EXPECT_FALSE(SaveFile::Load(dir / "absent.bytes", &error));
  EXPECT_EQ(error, "no such file");
  // The value sits inside the nesting, and the exact message below shows that it is not quoted.
  WriteText(dir / "Data.bytes", R"({"DBKey": )" + NestedArrays(kHostileDepth, R"("secret-value")") + "}");
  EXPECT_FALSE(SaveFile::Load(dir / "Data.bytes", &error));
  EXPECT_EQ(error, "nested deeper than 256 levels");
}

TEST_F(SaveFileTest, AFailedSaveLeavesTheOldFileAndNoTemporaryBehind) {
  SaveFile file;
  file.SetString("DBKey", "first");
  ASSERT_FALSE(file.Save(dir / "Data.bytes"));
  const std::string before = ReadText(dir / "Data.bytes");

  // A folder in the target's place makes the final rename fail after the data was written.
  std::filesystem::create_directory(dir / "Blocked.bytes");
  file.SetString("DBKey", "second");
  EXPECT_TRUE(file.Save(dir / "Blocked.bytes"));
  // Here the folder itself is missing, so the save fails without a place to write to.
  EXPECT_TRUE(file.Save(dir / "no-such-folder" / "Data.bytes"));

  EXPECT_EQ(ReadText(dir / "Data.bytes"), before);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
  // The two names are Data.bytes and the folder Blocked.bytes; a third would be a temporary that
  // was not removed.
  EXPECT_EQ(names.size(), 2u) << "left behind: " << ::testing::PrintToString(names);
}

TEST_F(SaveFileTest, StaticHelpersReadDefaultsAndWriteThroughThePersistentFolder) {
  // No file exists yet, and a read must then return the default it was given.
  EXPECT_FALSE(SaveFile::GetBool(SaveFile::kDefaultFileName, "isManualDateTime", false));
  EXPECT_EQ(SaveFile::GetInt64(SaveFile::kDefaultFileName, "manualDiffTime", 0), 0);

  EXPECT_TRUE(SaveFile::SetInt64(SaveFile::kDefaultFileName, "DebugTimeDiff", 86400));
  // The second write has to keep the first tag, which the next read confirms.
  EXPECT_TRUE(SaveFile::SetBool(SaveFile::kDefaultFileName, "isManualDateTime", true));
  EXPECT_EQ(SaveFile::GetInt64(SaveFile::kDefaultFileName, "DebugTimeDiff", 0), 86400);
  EXPECT_TRUE(SaveFile::GetBool(SaveFile::kDefaultFileName, "isManualDateTime", false));

  // A change made behind the helpers' back is seen on the next read.
  auto file = SaveFile::Load(dir / SaveFile::kDefaultFileName);
  ASSERT_TRUE(file);
  file->SetInt64("manualDiffTime", -3600);
  ASSERT_FALSE(file->Save(dir / SaveFile::kDefaultFileName));
  EXPECT_EQ(SaveFile::GetInt64(SaveFile::kDefaultFileName, "manualDiffTime", 0), -3600);
  // Saving the loaded object keeps the tags it did not touch.
  EXPECT_EQ(SaveFile::GetInt64(SaveFile::kDefaultFileName, "DebugTimeDiff", 0), 86400);
}

TEST_F(SaveFileTest, HelpersLogMalformedFilesWithoutValuesAndKeepThemAsideBeforeWriting) {
  LogCapture log;
  // The text breaks off into a stray word after a complete value, so a careless parser message
  // could quote that value.
  WriteText(dir / "tmp", "{\"rand\": \"hidden-value\" oops");
  EXPECT_EQ(SaveFile::GetString("tmp", "rand", "fallback"), "fallback");
  // The same damaged file is read again to show that the error is not repeated.
  EXPECT_EQ(SaveFile::GetString("tmp", "rand", "fallback"), "fallback");
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1) << "logged once per file state";
  EXPECT_FALSE(log.Contains("hidden-value"));

  // The write replaces the damaged file, so its content is first moved to tmp.bad and can still be
  // recovered.
  ASSERT_TRUE(SaveFile::SetString("tmp", "rand", "Ab3dE9x"));
  EXPECT_EQ(ReadText(dir / "tmp.bad"), "{\"rand\": \"hidden-value\" oops");
  EXPECT_EQ(SaveFile::GetString("tmp", "rand", ""), "Ab3dE9x");

  // This file is valid JSON with the wrong type for the tag, so the read still falls back but logs
  // a different reason.
  WriteText(dir / "tmp", R"({"rand": 5})");
  EXPECT_EQ(SaveFile::GetString("tmp", "rand", "fallback"), "fallback");
  EXPECT_TRUE(log.Contains("\"rand\" is not text"));
  // The value written above must not have reached the log through the write or the reads.
  for (const auto& entry : log.Entries()) EXPECT_EQ(entry.message.find("Ab3dE9x"), std::string::npos);
}

}  // namespace
