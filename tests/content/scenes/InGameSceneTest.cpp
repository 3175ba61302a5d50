/*
 * Boots the whole game through its loading scene into the race scene and checks what the player
 * sees there: the stage label, the overlays, the lanes and the camera. Tests change the player or
 * stage service and then reload the scene, because the scene is built from those services when it
 * loads. Objects are looked up by name in the running scene. The last two tests need no running
 * game, since they call the lane and label functions directly.
 */
#include "content/scenes/InGameScene.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/scenes/InGameCameraRig.h"
#include "content/scenes/InGameCourse.h"
#include "content/screens/InGameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Text.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/sdk/AndroidBridge.h"
#include "game/sdk/NativeEnvironment.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"
#include "game/services/PlayerService.h"
#include "game/services/StageService.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr double kFrame = 1 / 60.0;

// The real game booted through the Loading scene on a temporary data folder, standing in the
// race scene's first frame.
class InGameSceneTest : public ::testing::Test {
 protected:
  // The order matters: the data path, the simulated device and the game content must be in place
  // before the first frame of the loading scene uses them.
  void SetUp() override {
    engine::Application::SetPersistentDataPath(dir.path());
    device_ = Nalvex::DesktopSdkSimulator::Install({});
    GameContent::Register();
    runtime_ = std::make_unique<engine::Runtime>();
    engine::SceneManager::LoadScene(GlobalSceneName::Loading);
    // The loop gives the boot at most 120 frames, two seconds of game time, so a boot that hangs
    // fails the test instead of blocking it.
    for (int frame = 0; frame < 120 && !InRaceScene(); ++frame) runtime_->Step(kFrame);
    ASSERT_TRUE(InRaceScene()) << "the boot did not reach the race scene";
    runtime_->Step(kFrame);
  }
  void TearDown() override {
    // The runtime goes first, so that game objects are destroyed while the SDK bridge and the data
    // path they may use still exist.
    runtime_.reset();
    Nalvex::NativeEnvironment::Clear();
    Nalvex::AndroidBridge::Release();
    engine::Application::SetPersistentDataPath({});
  }

  static bool InRaceScene() { return engine::SceneManager::GetActiveScene().name() == GlobalSceneName::InGame; }
  // Loading takes effect in a later step, not in the call itself. Two steps bring the scene to the
  // same point as SetUp does, with its first frame run.
  void ReloadRaceScene() {
    engine::SceneManager::LoadScene(GlobalSceneName::InGame);
    runtime_->Step(kFrame);
    runtime_->Step(kFrame);
  }
  static std::string StageLabel() {
    const engine::GameObject* label = engine::GameObject::Find(InGameScreen::kStageLabelName);
    // A missing label becomes a readable text, so the comparison fails with a clear message
    // instead of a null access.
    return label ? label->GetComponent<engine::Text>()->text() : "(no stage label)";
  }
  // Lanes are named from 1 upwards without gaps, so counting stops at the first name that is not
  // found.
  static int LaneCount() {
    int lanes = 0;
    while (engine::GameObject::Find("Course/Lane" + std::to_string(lanes + 1))) ++lanes;
    return lanes;
  }

  LogCapture log;
  TempDir dir;

 private:
  std::shared_ptr<Nalvex::DesktopSdkSimulator> device_;
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(InGameSceneTest, TheFirstRaceShowsStageOneUnderTheCoinAndKeyOverlays) {
  EXPECT_EQ(StageLabel(), "关卡 1");
  ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny();
  ASSERT_NE(popups, nullptr);
  ASSERT_TRUE(popups->_wallet && popups->_key);
  EXPECT_TRUE(popups->_wallet->gameObject()->activeInHierarchy());
  EXPECT_EQ(popups->_wallet->_coin->text(), std::to_string(Service::Player()->Coin()));
  EXPECT_TRUE(popups->_key->gameObject()->activeInHierarchy());
  EXPECT_FALSE(popups->IsLoading());
  EXPECT_TRUE(engine::GameObject::Find(InGameScreen::kHomePanelName)->activeInHierarchy());
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0);
}

TEST_F(InGameSceneTest, TheStageLabelFollowsTheStageNumberAndARoadMapReplay) {
  Service::Player()->InCreaseCurrentStageNum();
  ReloadRaceScene();
  EXPECT_EQ(StageLabel(), "关卡 2");

  // The player's own stage is 2 by now, so asking for order 1 makes this a replay and the bonus
  // label replaces the number.
  Service::Stage()->RewardStageOrder = 1;
  ReloadRaceScene();
  EXPECT_EQ(StageLabel(), "奖励关卡") << "the replayed order is not the player's own stage";
}

TEST_F(InGameSceneTest, TheCameraStandsBehindTheUsersStartMarkAndSeesTheCourseAhead) {
  struct Case {
    std::string laneList;
    int lanes;
    float userX;
  };
  // The entry 0 marks the user's lane. In "2,5,0,3" it is at index 2 of 4 lanes, so X = -10 + 20 *
  // 3 / 5 = 2; in "0,4" it is at index 0 of 2, so X = -10 + 20 / 3.
  const std::vector<Case> cases = {{"1,0,1", 3, 0.0f}, {"2,5,0,3", 4, 2.0f}, {"0,4", 2, 20.0f / 3 - 10}};
  const InGameCameraRig::View view = InGameCameraRig::MasterView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.laneList);
    // The entity is copied, so the new lane list changes this copy and leaves the stage service's
    // own entry for stage 1 alone.
    StageEntity stage = *Service::Stage()->GetStageEntity(1);
    stage.NpcIds = c.laneList;
    Service::Stage()->NowStageEntity = stage;
    ReloadRaceScene();
    EXPECT_EQ(LaneCount(), c.lanes);

    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto* brain = camera->GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_NE(brain->activeVirtualCamera(), nullptr);
    EXPECT_EQ(brain->activeVirtualCamera()->name(), InGameCameraRig::kPlayerCameraName);
    const glm::vec3 startMark{c.userX, 0.0f, InGameCourse::kPlayerStartZ};
    // The camera keeps a fixed offset from the user's mark, so its X must move with the user's
    // lane.
    const glm::vec3 expected = startMark + view.followOffset;
    EXPECT_NEAR(glm::distance(camera->transform()->position(), expected), 0.0f, 1e-3f);

    // The user's mark is in the picture, and so is the user's lane a long way down the course.
    const glm::vec2 screen = engine::Screen::size();
    for (const glm::vec3 point : {startMark, glm::vec3{c.userX, 0.0f, InGameCourse::kGoalZ / 2}}) {
      const glm::vec3 seen = camera->WorldToScreenPoint(point);
      // z is the distance in front of the camera. It needs its own check because a point behind
      // the camera can still project to x and y inside the picture.
      EXPECT_GT(seen.z, 0.0f);
      EXPECT_GT(seen.x, 0.0f);
      EXPECT_LT(seen.x, screen.x);
      EXPECT_GT(seen.y, 0.0f);
      EXPECT_LT(seen.y, screen.y);
    }
  }
}

TEST(InGameSceneLanesTest, LanesComeFromTheStagesLaneList) {
  struct Case {
    std::string laneList;
    int lanes;
    int userLane;
  };
  // The odd inputs have fixed results: an empty list falls back to three lanes with the user in
  // the middle, a list without 0 puts the user in lane 0, and a trailing comma counts as one more
  // lane.
  const std::vector<Case> cases = {
      {"1,0,1", 3, 1}, {"2,5,0,3", 4, 2}, {"0", 1, 0}, {"", 3, 1}, {"3,4", 2, 0}, {"1,0,", 3, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InGameCourse::LaneCountOf(c.laneList), c.lanes) << c.laneList;
    EXPECT_EQ(InGameCourse::PlayerLaneOf(c.laneList), c.userLane) << c.laneList;
  }
  // Lanes spread evenly between X = -10 and X = 10.
  EXPECT_FLOAT_EQ(InGameCourse::LaneX(0, 4), -6.0f);
  // Four lanes split the width of 20 into five gaps of 4, so the lanes stand at -6, -2, 2 and 6
  // and none lies on the edge.
  EXPECT_FLOAT_EQ(InGameCourse::LaneX(3, 4), 6.0f);
  EXPECT_FLOAT_EQ(InGameCourse::LaneX(1, 3), 0.0f);
}

TEST(InGameSceneLabelTest, StageNumberOrBonusStage) {
  EXPECT_EQ(InGameScene::StageLabelText(1, false), "关卡 1");
  EXPECT_EQ(InGameScene::StageLabelText(120, false), "关卡 120");
  // A bonus stage ignores the number, so the 7 does not appear.
  EXPECT_EQ(InGameScene::StageLabelText(7, true), "奖励关卡");
}

}  // namespace
