/*
 * Checks the touch helpers, the screen scale and the image tint against a running engine. Input
 * that a test feeds is seen only after the next frame step, so each check follows a feed and a
 * step. The last finger position is kept in a static that outlives a single test, as do the screen
 * size and the registered resources, so a test that changes one of these puts it back.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/util/ZorvUtil.h"
#include "support/LogCapture.h"

namespace {

using engine::Input;
using Touch = ZorvUtil::TouchInfo;

TEST(ZorvUtilAspectTest, GetAspectScaleCases) {
  const glm::vec2 design{640, 1136};
  struct Case {
    glm::vec2 screen;
    float expected;
  };
  // The scale is the width ratio divided by the height ratio, held at 1. For 1080x2340 that is
  // (1080 / 640) / (2340 / 1136), about 0.82; 1536x2048 would give about 1.33 and is held. A side
  // of zero or less gives 0 instead of a division by zero.
  const Case cases[] = {
      {{640, 1136}, 1.0f},                          // the design screen
      {{540, 960}, 1136.0f * 540 / 640 / 960},      // a touch narrower
      {{1080, 2340}, 1136.0f * 1080 / 640 / 2340},  // a tall phone
      {{1536, 2048}, 1.0f},                         // wider than the design: 1
      {{1136, 640}, 1.0f},                          // landscape
      {{0, 960}, 0.0f},
      {{540, -1}, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ZorvUtil::GetAspectScale(design, c.screen), c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y;
  }
  EXPECT_FLOAT_EQ(ZorvUtil::GetAspectScale({0, 1136}, {540, 960}), 0.0f);
  engine::Screen::SetSize(1080, 2340);
  EXPECT_NEAR(ZorvUtil::GetAspectScale(), 1136.0f * 1080 / 640 / 2340, 1e-5f);
  // The screen size is global, and the camera test below counts on the default when it takes (270,
  // 480) as the centre.
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
}

class ZorvUtilTouchTest : public ::testing::Test {
 protected:
  void Step() { runtime.Step(1.0 / 60.0); }
  engine::Runtime runtime;
};

TEST_F(ZorvUtilTouchTest, MousePhasesAndPosition) {
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::NONE);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(0.0f));
  Input::FeedPointer({12, 34}, true);
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::BEGAN);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(12, 34, 0));
  // Nothing new is fed, so the button stays down. A resting mouse reports MOVED, where a resting
  // finger reports STATIONARY.
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::MOVED);
  Input::FeedPointer({15, 34}, false);
  // The release frame still gives the position at which the button came up; only the frame after
  // it falls back to zero.
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::ENDED);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(15, 34, 0));
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::NONE);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(0.0f));
}

TEST_F(ZorvUtilTouchTest, FirstFingerGivesThePhaseAndIsRemembered) {
  // The 5 is planted to show that a touch overwrites x and y alone.
  ZorvUtil::TouchPosition = {0, 0, 5};
  Input::FeedTouch(3, {100, 200}, true);
  // The second finger is there to be ignored: positions below follow finger 3.
  Input::FeedTouch(4, {300, 400}, true);
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::BEGAN);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(100, 200, 5));  // z kept
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::STATIONARY);
  Input::FeedTouch(3, {110, 200}, false);
  Input::FeedTouch(4, {300, 400}, false);
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::ENDED);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(110, 200, 5));
  Step();
  EXPECT_EQ(ZorvUtil::GetTouch(), Touch::NONE);
  EXPECT_EQ(ZorvUtil::GetTouchPosition(), glm::vec3(0.0f));
  // With no finger down the getter returns zero, but the stored position keeps the last touch.
  EXPECT_EQ(ZorvUtil::TouchPosition, glm::vec3(110, 200, 5));
  ZorvUtil::TouchPosition = glm::vec3(0.0f);
}

TEST_F(ZorvUtilTouchTest, TouchWorldPositionGoesThroughTheCamera) {
  auto* rig = engine::GameObject::Create("Camera");
  auto* camera = rig->AddComponent<engine::Camera>();
  // In an orthographic view the screen's centre maps to the camera's axis at any depth, so x and y
  // are 0 here and z is left unchecked.
  camera->orthographic = true;
  Input::FeedPointer({270, 480}, true);  // the screen's centre
  Step();
  const glm::vec3 world = ZorvUtil::GetTouchWorldPosition(camera);
  EXPECT_NEAR(world.x, 0.0f, 1e-4f);
  EXPECT_NEAR(world.y, 0.0f, 1e-4f);
  LogCapture log;
  EXPECT_EQ(ZorvUtil::GetTouchWorldPosition(nullptr), glm::vec3(0.0f));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
}

TEST_F(ZorvUtilTouchTest, AddColorGivesTheImageItsOwnCopyOfTheMaterial) {
  auto shipped = std::make_shared<engine::Material>("AddColor");
  engine::Resources::Register<engine::Material>("BuildIn/Materials/AddColor", shipped);
  auto* image = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
  ZorvUtil::AddColor(image, {1, 0, 0, 1});
  ASSERT_NE(image->material(), nullptr);
  // Tinting the shared material itself would recolour every image that uses it, so the image must
  // hold a different object and the shared one must stay without the colour.
  EXPECT_NE(image->material(), shipped);
  EXPECT_EQ(image->material()->GetColor("_MainColor"), glm::vec4(1, 0, 0, 1));
  EXPECT_FALSE(shipped->HasProperty("_MainColor"));
  // This clears the global registry for later tests and also sets up the missing-material case
  // below.
  engine::Resources::Unregister<engine::Material>("BuildIn/Materials/AddColor");

  LogCapture log;
  ZorvUtil::AddColor(image, {0, 1, 0, 1});  // the shipped material missing: logged, colour still set
  EXPECT_TRUE(log.Contains("BuildIn/Materials/AddColor"));
  EXPECT_EQ(image->material()->GetColor("_MainColor"), glm::vec4(0, 1, 0, 1));
}

}  // namespace
