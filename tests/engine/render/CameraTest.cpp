/*
 * Checks which camera Camera::main() returns as cameras are enabled, activated, tagged, parented
 * and destroyed. The answer changes as soon as the state does, with no step in between, except for
 * destruction, which needs the frame to end. The fixture's runtime must exist before any camera is
 * created.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "support/LogCapture.h"

namespace {

using engine::Camera;
using engine::GameObject;

constexpr double Frame = 1 / 60.0;

// The tag is set before the camera is added, so the component starts out on an object that is
// already tagged. Without a parent the object becomes a root.
Camera* MakeCamera(const char* name, bool tagged, engine::Transform* parent = nullptr) {
  GameObject* rig = GameObject::Create(name, parent);
  if (tagged) rig->SetTag(Camera::MainCameraTag);
  return rig->AddComponent<Camera>();
}

class CameraTest : public ::testing::Test {
 protected:
  LogCapture log;
  engine::Runtime runtime;
};

TEST_F(CameraTest, MainCameraFollowsEnablingActivatingTaggingAndDestroying) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* untagged = MakeCamera("Minimap", false);
  Camera* main = MakeCamera("Main Camera", true);
  EXPECT_EQ(Camera::main(), main);

  main->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->SetEnabled(true);
  EXPECT_EQ(Camera::main(), main);

  main->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  main->gameObject()->SetActive(true);
  EXPECT_EQ(Camera::main(), main);

  // For a moment both cameras carry the tag; only after the next line is the choice unambiguous.
  untagged->gameObject()->SetTag(Camera::MainCameraTag);
  main->gameObject()->SetTag("Untagged");
  EXPECT_EQ(Camera::main(), untagged);

  engine::Object::Destroy(untagged->gameObject());
  runtime.Step(Frame);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, OfSeveralTaggedCamerasTheFirstInTheHierarchyIsMain) {
  GameObject* first = GameObject::Create("First");
  Camera* later = MakeCamera("Later", true);
  // Enabled after the later root's camera, but it stands earlier in the hierarchy.
  Camera* earlier = MakeCamera("Earlier", true, first->transform());
  EXPECT_EQ(Camera::main(), earlier);

  earlier->SetEnabled(false);
  EXPECT_EQ(Camera::main(), later);
}

TEST_F(CameraTest, CamerasOfAnEndedRuntimeAreNeverMain) {
  {
    // A second runtime nested inside the fixture's. Its camera has to drop out when it ends, or
    // main() would return a dangling pointer.
    engine::Runtime other;
    MakeCamera("Other", true);
  }
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
