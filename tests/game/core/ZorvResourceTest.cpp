/*
 * Checks that ZorvResource looks under "BuildIn/" whichever load type is asked for, and that a
 * miss logs one error and returns null. Resources registered by hand stand for assets in two
 * tests; the last one reads a master file that ships with the game.
 */
#include "game/core/ZorvResource.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

struct Banner {
  int width = 0;
};

class ZorvResourceTest : public ::testing::Test {
 protected:
  // Registrations outlive a test. This path is registered as a Banner in one test and as an int in
  // another, so the entry is dropped by path alone.
  void TearDown() override { engine::Resources::Unregister("BuildIn/Prefabs/Debug/Banner"); }
};

}  // namespace

TEST_F(ZorvResourceTest, EveryLoadTypeReadsTheBuiltInFolder) {
  auto banner = std::make_shared<Banner>(Banner{320});
  engine::Resources::Register<Banner>("BuildIn/Prefabs/Debug/Banner", banner);
  for (auto type : {ZorvResource::LoadType::AssetBundle, ZorvResource::LoadType::BuildIn,
                    ZorvResource::LoadType::Encrypt, ZorvResource::LoadType::WorkSpace}) {
    // Comparing shared pointers compares addresses, so each load type must hand out the registered
    // object itself, not an equal copy.
    EXPECT_EQ(ZorvResource::Load<Banner>("Prefabs/Debug/Banner", type), banner);
  }
}

TEST_F(ZorvResourceTest, AMissNamesTheFullPathAndGivesNull) {
  LogCapture log;
  EXPECT_EQ(ZorvResource::Load<Banner>("Prefabs/Popup/Nothing", ZorvResource::LoadType::BuildIn), nullptr);
  // Asserted, not just expected, because the next line indexes the first entry.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log.Contains("Cannot load BuildIn/Prefabs/Popup/Nothing: no such resource"));
  // Registered under another type, the path is still a miss for this one.
  engine::Resources::Register<int>("BuildIn/Prefabs/Debug/Banner", std::make_shared<int>(1));
  EXPECT_EQ(ZorvResource::Load<Banner>("Prefabs/Debug/Banner", ZorvResource::LoadType::BuildIn), nullptr);
}

TEST_F(ZorvResourceTest, TextAssetsComeFromTheShippedMasters) {
  LogCapture log;
  // The path is given without its extension; the file behind it is version.json.
  const auto master = ZorvResource::LoadTextAsset("Master/version", ZorvResource::LoadType::BuildIn);
  ASSERT_NE(master, nullptr) << "assets/BuildIn/Master/version.json ships with the game";
  EXPECT_NE(master->text.find("gameMaster"), std::string::npos);
}
