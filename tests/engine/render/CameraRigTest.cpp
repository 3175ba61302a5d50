/*
 * Checks how a camera brain picks one of several virtual cameras and moves the real camera to it,
 * and how the camera converts between screen and world points. The fixture sets up a tagged main
 * camera with a brain; the tests add virtual cameras, change them and call runtime.Step before
 * they look at the result, because the brain does its work during a frame. Blending is off by
 * default, so a switch shows its final position after one step unless a test sets blendSeconds.
 */
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::VirtualCamera;

constexpr double Frame = 1 / 60.0;

class CameraRigTest : public ::testing::Test {
 protected:
  VirtualCamera* MakeVirtualCamera(const char* name, int priority, glm::vec3 position) {
    auto* camera = GameObject::Create(name)->AddComponent<VirtualCamera>(priority);
    camera->transform()->SetPosition(position);
    return camera;
  }
  // Runs after the fixture's members are constructed, so the runtime already exists when the
  // objects are created. The tag is what lets Camera::main() find this camera.
  void SetUp() override {
    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag(engine::Camera::MainCameraTag);
    camera = rig->AddComponent<engine::Camera>();
    brain = rig->AddComponent<engine::CameraBrain>();
    brain->blendSeconds = 0;
  }
  glm::vec3 CameraAt() const { return camera->transform()->position(); }

  LogCapture log;
  engine::Runtime runtime;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
};

TEST_F(CameraRigTest, HighestLivePriorityDrivesTheMainCamera) {
  auto* player = MakeVirtualCamera("Player", 10, {0, 5, -8});
  auto* goal = MakeVirtualCamera("Goal", 0, {3, 2, 40});
  runtime.Step(Frame);
  EXPECT_EQ(engine::Camera::main(), camera);
  EXPECT_EQ(brain->activeVirtualCamera(), player);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 5, -8));

  // Just above the player's 10, so the goal takes over on the next step. Dropping back to 0
  // returns control without touching the player's camera.
  goal->SetPriority(11);
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), goal);
  EXPECT_EQ(CameraAt(), glm::vec3(3, 2, 40));

  goal->SetPriority(0);
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), player);
}

TEST_F(CameraRigTest, DisabledInactiveAndDestroyedCamerasAreNotLive) {
  auto* player = MakeVirtualCamera("Player", 10, {0, 5, -8});
  auto* winner = MakeVirtualCamera("Winner", 100, {1, 1, 1});
  winner->SetEnabled(false);
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), player);

  winner->SetEnabled(true);
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), winner);

  winner->gameObject()->SetActive(false);
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), player);

  // Made active again before it is destroyed, so that it would win with its priority of 100. The
  // return to the player then comes from the destruction and not from the earlier deactivation.
  winner->gameObject()->SetActive(true);
  engine::Object::Destroy(winner->gameObject());
  runtime.Step(Frame);  // still there during this frame, gone at its end
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), player);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 5, -8));
}

TEST_F(CameraRigTest, EqualPrioritiesGoToTheCameraEnabledLast) {
  auto* first = MakeVirtualCamera("First", 10, {1, 0, 0});
  auto* second = MakeVirtualCamera("Second", 10, {2, 0, 0});
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), second);
  // Creation enabled the second camera last, which decided the tie. Switching the first one off
  // and on makes it the most recently enabled, so it wins now with the same priority.
  first->SetEnabled(false);
  first->SetEnabled(true);
  runtime.Step(Frame);
  EXPECT_EQ(brain->activeVirtualCamera(), first);
}

TEST_F(CameraRigTest, FollowKeepsTheOffsetFromAMovingTargetAndTheCamerasOwnRotation) {
  GameObject* runner = GameObject::Create("Runner");
  auto* follow = MakeVirtualCamera("Follow", 10, {0, 0, 0});
  follow->SetFollow(runner->transform());
  follow->followOffset = {0, 6, -8};
  follow->transform()->SetEulerAngles({30, 0, 0});
  runtime.Step(Frame);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 6, -8));
  runner->transform()->SetPosition({1, 0, 25});
  runtime.Step(Frame);
  // The target at (1, 0, 25) plus the offset (0, 6, -8) gives (1, 6, 17). The camera's own pitch
  // of 30 degrees does not turn the offset; it only shows in the forward axis, whose y is -sin 30°
  // = -0.5.
  EXPECT_EQ(CameraAt(), glm::vec3(1, 6, 17));
  const glm::vec3 forward = camera->transform()->forward();
  EXPECT_NEAR(forward.y, -0.5f, 1e-4f) << "looks down 30 degrees";

  engine::Object::Destroy(runner);
  runtime.Step(Frame);
  runtime.Step(Frame);
  EXPECT_EQ(CameraAt(), glm::vec3(1, 6, 17)) << "a lost target leaves the camera where it was";
}

TEST_F(CameraRigTest, TakeOverBlendsFromWhereTheCameraWas) {
  brain->blendSeconds = 1.0f;
  MakeVirtualCamera("Player", 10, {0, 0, 0});
  auto* winner = MakeVirtualCamera("Winner", 0, {10, 0, 0});
  runtime.Step(Frame);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 0, 0)) << "the first camera is taken at once";
  winner->SetPriority(100);
  runtime.Step(Frame);
  EXPECT_TRUE(brain->isBlending());
  for (int i = 0; i < 29; ++i) runtime.Step(Frame);  // half a second into the blend
  // With the step that started the blend, 30 frames of 1/60 s have run, half of the one second, so
  // x is about halfway from 0 to 10. At an even pace one frame moves 0.17, so the tolerance allows
  // for a frame more or less.
  EXPECT_NEAR(CameraAt().x, 5.0f, 0.3f);
  // Brings the total to 70 frames, past the 60 that the blend lasts, so the position must be
  // exactly the winner's and not merely near it.
  for (int i = 0; i < 40; ++i) runtime.Step(Frame);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(CameraAt(), glm::vec3(10, 0, 0));
}

TEST_F(CameraRigTest, ACameraThatCutsIsTakenAndLeftAtOnce) {
  brain->blendSeconds = 1.0f;
  MakeVirtualCamera("Player", 10, {0, 0, 0});
  auto* goal = MakeVirtualCamera("Goal", 0, {10, 0, 0});
  // Set on the goal alone, yet it holds in both directions: the player's camera is also returned
  // to without a blend, despite the one second set on the brain.
  goal->cutsToAndFrom = true;
  runtime.Step(Frame);
  goal->SetPriority(100);
  runtime.Step(Frame);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(CameraAt(), glm::vec3(10, 0, 0)) << "cut to";
  goal->SetPriority(0);
  runtime.Step(Frame);
  EXPECT_EQ(CameraAt(), glm::vec3(0, 0, 0)) << "and cut from";
}

TEST_F(CameraRigTest, ScreenAndWorldPointsRoundTrip) {
  camera->transform()->SetPosition({0, 10, -5});
  camera->transform()->SetEulerAngles({40, 10, 0});
  // The screen's centre at distance d lies d along the camera's forward axis.
  const glm::vec3 centre = camera->ScreenToWorldPoint({270, 480, 12});
  EXPECT_NEAR(glm::distance(centre, camera->transform()->position() + camera->transform()->forward() * 12.0f), 0,
              1e-4f);
  // At distance 0 any pixel falls together with the camera's own position.
  EXPECT_EQ(camera->ScreenToWorldPoint({100, 100, 0}), camera->transform()->position());
  for (const glm::vec3 point : {glm::vec3(0, 0, 10), glm::vec3(-3, 1, 20), glm::vec3(4, -2, 6)}) {
    // The z of the screen point carries the depth, which ScreenToWorldPoint needs to get back to
    // the same world point.
    const glm::vec3 screen = camera->WorldToScreenPoint(point);
    EXPECT_NEAR(glm::distance(camera->ScreenToWorldPoint(screen), point), 0, 1e-3f);
  }
  // Right on the screen is +X in the world, up on the screen is up.
  const glm::vec3 middle = camera->ScreenToWorldPoint({270, 480, 10});
  EXPECT_GT(camera->ScreenToWorldPoint({540, 480, 10}).x, middle.x + 1.0f);
  EXPECT_GT(camera->ScreenToWorldPoint({270, 960, 10}).y, middle.y + 1.0f);
  glm::vec3 ground;
  // The 0 is the height of the ground plane. From 10 units up and pitched 40 degrees down, the ray
  // lands about 11.9 units ahead, near z = 6.7, well in front of the camera's -5.
  ASSERT_TRUE(camera->ScreenPointToGround({270, 480}, 0, ground));
  EXPECT_NEAR(ground.y, 0, 1e-4f);
  EXPECT_GT(ground.z, -5);
  camera->transform()->SetEulerAngles({-30, 0, 0});
  EXPECT_FALSE(camera->ScreenPointToGround({270, 480}, 0, ground)) << "looking at the sky";
}

}  // namespace
