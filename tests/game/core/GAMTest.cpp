/*
 * Checks how GAM::I() finds or makes the audio manager: with none in the scenes it builds one from
 * the prefab registered at kTemplatePath, and with one present it returns that one. The prefab's
 * builder counts its runs, which shows whether the template was used.
 */
#include "game/core/GAM.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Resources.h"
#include "game/util/ZorvAudioManager.h"
#include "tests/support/LogCapture.h"

namespace {

class GAMTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Register<engine::Prefab>(
        GAM::kTemplatePath, std::make_shared<engine::Prefab>("ZorvAudioManager", [this](engine::GameObject& root) {
          ++builds;
          root.AddComponent<ZorvAudioManager>();
        }));
  }
  // The registered builder captures this fixture, so it has to be unregistered before the fixture
  // goes away.
  void TearDown() override { engine::Resources::Unregister<engine::Prefab>(GAM::kTemplatePath); }

  int builds = 0;
  LogCapture log;
  engine::Runtime runtime;
};

}  // namespace

TEST_F(GAMTest, TheFirstCallBuildsTheManagerFromItsTemplateAndLaterCallsFindIt) {
  ZorvAudioManager* first = GAM::I().get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GAM::I(), first);
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(GAMTest, AnExistingManagerIsUsedWithoutTheTemplate) {
  auto* placed = engine::GameObject::Create("Audio")->AddComponent<ZorvAudioManager>();
  EXPECT_EQ(GAM::I(), placed);
  EXPECT_EQ(builds, 0);
}
