/*
 * Checks the asset store, which finds an asset by its path together with its type. Objects put in
 * with Register come back as the same shared pointer, while a TextAsset that was not registered is
 * read from a file under the data folder and then cached. Both the store and the data folder are
 * process-wide, so the fixture clears them before and after a test.
 */
#include "engine/platform/Resources.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "support/TempDir.h"

using engine::Resources;
using engine::TextAsset;

namespace {

// Two unrelated types let one path hold two assets, which shows that the type is part of the key.
struct FakeTemplate {
  std::string name;
};
struct FakeSprite {
  int width = 0;
};

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this, a text cached by an earlier test could be returned in place of the file
    // written here.
    Resources::Clear();
    engine::Application::SetDataPath(dir.path());
  }
  void TearDown() override {
    Resources::Clear();
    engine::Application::SetDataPath({});
  }
  void WriteAsset(const std::string& relative, const std::string& content) {
    // An ofstream does not create missing folders, so they are made first.
    std::filesystem::create_directories((dir / relative).parent_path());
    std::ofstream(dir / relative, std::ios::binary) << content;
  }
  TempDir dir;
};

TEST_F(ResourcesTest, AssetsAreKeptByPathAndType) {
  auto field = std::make_shared<FakeTemplate>(FakeTemplate{"Field01"});
  Resources::Register("BuildIn/Prefabs/Field/Field01", field);
  Resources::Register("BuildIn/Prefabs/Field/Field01", std::make_shared<FakeSprite>(FakeSprite{64}));

  EXPECT_EQ(Resources::Load<FakeTemplate>("BuildIn/Prefabs/Field/Field01"), field);
  EXPECT_EQ(Resources::Load<FakeSprite>("BuildIn/Prefabs/Field/Field01")->width, 64);
  EXPECT_EQ(Resources::Load<FakeTemplate>("BuildIn/Prefabs/Field/Field02"), nullptr);

  Resources::Unregister<FakeSprite>("BuildIn/Prefabs/Field/Field01");
  EXPECT_EQ(Resources::Load<FakeSprite>("BuildIn/Prefabs/Field/Field01"), nullptr);
  EXPECT_EQ(Resources::Load<FakeTemplate>("BuildIn/Prefabs/Field/Field01"), field);
  // Without a type, the call removes the template that the typed call above left in place.
  Resources::Unregister("BuildIn/Prefabs/Field/Field01");
  EXPECT_EQ(Resources::Load<FakeTemplate>("BuildIn/Prefabs/Field/Field01"), nullptr);
}

TEST_F(ResourcesTest, TextAssetsComeFromTheFirstMatchingFileAndAreCached) {
  // The file starts with the three bytes of a UTF-8 byte-order mark, which text drops and bytes()
  // keeps. The .json file wins over the .txt file of the same name.
  WriteAsset("BuildIn/Master/version.json", "\xEF\xBB\xBF{\"gameMaster\":{}}");
  WriteAsset("BuildIn/Master/version.txt", "not this one");
  WriteAsset("JsonData.txt", "stages");
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  WriteAsset("Data/Data.bytes", std::string("\x00\x01", 2));

  const auto version = Resources::Load<TextAsset>("BuildIn/Master/version");
  ASSERT_TRUE(version);
  EXPECT_EQ(version->name, "version");
  EXPECT_EQ(version->text, "{\"gameMaster\":{}}");
  EXPECT_EQ(version->bytes().size(), version->text.size() + 3) << "bytes keep the byte-order mark";
  EXPECT_EQ(Resources::Load<TextAsset>("BuildIn/Master/version"), version);

  EXPECT_EQ(Resources::Load<TextAsset>("JsonData")->text, "stages");
  EXPECT_EQ(Resources::Load<TextAsset>("Data/Data")->bytes().size(), 2u);
  EXPECT_EQ(Resources::Load<TextAsset>("Data/Data.bytes")->bytes().size(), 2u);
  EXPECT_EQ(Resources::Load<TextAsset>("BuildIn/Master/game"), nullptr);

  auto registered = std::make_shared<TextAsset>("game", "{}");
  // The load just above found nothing, and that miss must not hide an asset registered later.
  Resources::Register("BuildIn/Master/game", registered);
  EXPECT_EQ(Resources::Load<TextAsset>("BuildIn/Master/game"), registered);
}

TEST_F(ResourcesTest, TextPathsThatLeaveTheDataFolderAreRefused) {
  WriteAsset("inside.txt", "ok");
  // This file really exists next to the data folder, so a null result for it means a refusal and
  // not a missing file.
  std::ofstream(dir.path().parent_path() / "outside-plimbo.txt") << "secret";
  for (const char* path :
       {"../outside-plimbo", "BuildIn/../../outside-plimbo", "/etc/hostname", "", "BuildIn\\..\\..\\x"}) {
    EXPECT_EQ(Resources::Load<TextAsset>(path), nullptr) << path;
  }
  EXPECT_NE(Resources::Load<TextAsset>("inside"), nullptr);
  // It lies outside dir, so the fixture's folder does not cover it.
  std::filesystem::remove(dir.path().parent_path() / "outside-plimbo.txt");
}

}  // namespace
