/*
 * Draws a small course through the window driver, reads the written PNG back and checks its
 * pixels. The fixture owns the runtime and fills it with ground, boxes, a runner, a light, cameras
 * and a painted canvas before each test. A test then sets the run options, opens a driver on that
 * runtime, runs it for a fixed number of frames and judges the picture or the exit code. The UI
 * model test takes two pictures, with a panel off and on, and compares them pixel by pixel.
 */
#include "render/WindowDriver.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/BodyPose.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Screen.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/PixelImage.h"
#include "support/GlTestContext.h"
#include "support/LogCapture.h"
#include "tests/render/support/ShotPath.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshKind;

// A pose that never changes, so the drawn body does not depend on how many frames have run. It
// sits on the player, while the renderer of the body sits on a child.
class RunningPose : public engine::Component, public engine::IBodyPoseSource {
 public:
  engine::BodyPose CurrentBodyPose() const override {
    engine::BodyPose pose;
    pose.stateName = "Run";
    pose.normalizedTime = 0.25f;
    return pose;
  }
};

// A canvas stand-in: the stage label at the top and a coin counter.
class HudCanvas : public engine::Component, public engine::IUiPaintSource {
 public:
  void Paint(engine::UiPaintList& list, glm::vec2 screen) const override {
    // Both boxes scale with the screen in x only. At 360 wide they run from x 90 to 270 and y 20
    // to 90, which is the area the screenshot test examines for the label.
    list.Add(engine::UiPaintRect{{{screen.x * 0.25f, 20}, {screen.x * 0.75f, 90}}, {1, 1, 1, 1}, 12});
    engine::UiPaintText label;
    label.box = {{screen.x * 0.25f, 20}, {screen.x * 0.75f, 90}};
    label.text = "关卡 1";
    label.fontSize = 40;
    list.Add(label);
    engine::UiPaintImage coin;
    coin.box = {{20, 20}, {80, 80}};
    coin.sprite = coinSprite.get();
    list.Add(coin);
  }
  // Paint hands out a bare pointer to this sprite, so the canvas has to keep it alive for as long
  // as a painted list is in use.
  std::shared_ptr<engine::Sprite> coinSprite = engine::Sprite::Named("Icon/Coin");
};

class WindowDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();  // shares the suite's Xvfb
    // Adds the characters of the label that HudCanvas paints. The UI model test adds those of its
    // own text in the same way before it draws.
    engine::FontGlyphs::AddGlyphText("关卡 1");
    BuildCourse();
  }
  // The screen size is shared by the whole process and a run leaves it at the size it drew at, so
  // it is put back for the next test.
  void TearDown() override { engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight); }

  // Needs the runtime member, which exists by the time SetUp runs. The colours matter: the
  // screenshot test tells the blue outfit from the grass and the sky by them.
  void BuildCourse() {
    auto grass = std::make_shared<Material>("Grass", engine::Color(0.4f, 0.75f, 0.35f, 1));
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::MeshRenderer>(MeshKind::Plane, grass);
    ground->transform()->SetLocalScale({1, 1, 6});
    for (int i = 0; i < 5; ++i) {
      GameObject* box = GameObject::Create("Box");
      box->AddComponent<engine::MeshRenderer>(MeshKind::Box,
                                              std::make_shared<Material>("Box", engine::Color(0.9f, 0.3f, 0.2f, 1)));
      // A diagonal row leading away from the camera, from (-2, 0.5, 6) for the first box to (2,
      // 0.5, 14) for the fifth.
      box->transform()->SetPosition({-2.0f + i, 0.5f, 6.0f + 2.0f * i});
    }
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<RunningPose>();
    GameObject* body = player->AddChild("Body");
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetSharedMaterials({std::make_shared<Material>("Outfit", engine::Color(0.2f, 0.4f, 0.95f, 1)),
                              std::make_shared<Material>("Skin", engine::Color(1, 0.85f, 0.7f, 1))});
    GameObject* sparkle = player->AddChild("Sparkle");
    sparkle->AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Marker);

    GameObject* sun = GameObject::Create("Sun");
    sun->AddComponent<engine::Light>();
    sun->transform()->SetEulerAngles({50, -30, 0});

    // The main camera gets no position of its own here. The view that the screenshot test expects
    // is the one of the virtual camera set up below.
    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag(engine::Camera::MainCameraTag);
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.5f, 0.7f, 0.95f, 1};
    rig->AddComponent<engine::CameraBrain>();
    auto* follow = GameObject::Create("Follow Camera")->AddComponent<engine::VirtualCamera>(10);
    follow->SetFollow(player->transform());
    // With the player at the origin the camera stands at (0, 5, -7). Looking down by 30 degrees,
    // the middle of the view has dropped about 4 units after 7, so it passes the runner at a
    // height near 1. That is why the outfit can be looked for around the middle of the picture.
    follow->followOffset = {0, 5, -7};
    follow->transform()->SetEulerAngles({30, 0, 0});
    GameObject::Create("Canvas")->AddComponent<HudCanvas>();
  }

  // Declared before the runtime, so it is built first and destroyed last, and is already capturing
  // when the runtime starts.
  LogCapture log;
  engine::Runtime runtime;
};

TEST_F(WindowDriverTest, ScreenshotShowsTheSceneFromTheLiveCameraAndTheUi) {
  const std::string path = ShotPath("window_driver_screenshot.png");
  // Removes the picture of an earlier run, so that the one read back can only come from this run.
  std::filesystem::remove(path);
  render::WindowDriver driver(runtime);
  render::WindowRunOptions options;
  options.size = {360, 640};
  options.screenshotPath = path;
  options.frames = 3;
  std::string error;
  ASSERT_TRUE(driver.Open(options, error)) << error;
  ASSERT_EQ(driver.Run(), 0);

  const render::PixelImage shot = render::PixelImage::ReadPng(path);
  ASSERT_EQ(shot.width(), 360);
  ASSERT_EQ(shot.height(), 640);
  EXPECT_EQ(engine::Screen::width(), 360) << "the game sees the size it is drawn at";
  EXPECT_GT(shot.CountDistinctColors(), 100);
  EXPECT_GT(shot.CountDiffering(90, 20, 270, 90), 100) << "the stage label";
  // The centre of the coin's box, which runs from 20 to 80 both ways.
  EXPECT_GT(shot.Get(50, 50).r, 0.8f) << "the coin";
  // The follow camera looks down at the runner from behind: blue outfit near the middle.
  int outfit = 0;
  for (int y = 200; y < 600; ++y)
    for (int x = 100; x < 260; ++x) {
      const glm::vec4 c = shot.Get(x, y);
      // The outfit is (0.2, 0.4, 0.95), which leaves room for shading. The sky has the same blue
      // but fails on red (0.5) and green (0.7), and the grass fails on blue (0.35).
      outfit += c.b > 0.5f && c.r < 0.35f && c.g < 0.6f ? 1 : 0;
    }
  EXPECT_GT(outfit, 200);
}

// Draws two more frames of the same runtime with a new driver and returns the picture. The checks
// are EXPECT because ASSERT cannot be used in a function that returns a value, so it goes on to
// read the file after a failed check. The picture is in memory on return, so the next call may
// reuse the file name.
render::PixelImage Screenshot(engine::Runtime& runtime, glm::ivec2 size, const std::string& name) {
  const std::string path = ShotPath(name);
  render::WindowDriver driver(runtime);
  render::WindowRunOptions options;
  options.size = size;
  options.screenshotPath = path;
  options.frames = 2;
  std::string error;
  EXPECT_TRUE(driver.Open(options, error)) << error;
  EXPECT_EQ(driver.Run(), 0);
  return render::PixelImage::ReadPng(path);
}

engine::RectTransform* UiChild(GameObject* parent, const char* name, glm::vec2 anchor, glm::vec2 position,
                               glm::vec2 size) {
  GameObject* object = parent->AddChild(name);
  auto* rect = object->AddComponent<engine::RectTransform>();
  // Both anchors are the same point, so the rectangle does not stretch with its parent and the
  // size delta is its whole size.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

TEST_F(WindowDriverTest, TheEngineUiModelIsPaintedOnceScaledToTheScreen) {
  GameObject* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<engine::RectTransform>();
  canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(10);
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({640, 1136});
  // Matches the width alone: 320 / 640 gives a scale of 0.5. The height gives the same, 568 /
  // 1136, so the picture keeps the reference shape.
  scaler->SetMatchWidthOrHeight(0);
  // A dimming panel on a nested canvas: painted twice it would be twice as dark.
  auto* nested = UiChild(canvasObject, "Dialog", {0.5f, 0.5f}, {0, 0}, {640, 400});
  nested->gameObject()->AddComponent<engine::Canvas>();
  nested->gameObject()->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
  auto* power = UiChild(canvasObject, "Power", {0.5f, 1.0f}, {0, -100}, {400, 100});
  auto* text = power->gameObject()->AddComponent<engine::Text>();
  text->SetText("力量");
  text->SetFontSize(80);
  text->SetColor({1, 1, 0, 1});
  engine::FontGlyphs::AddGlyphText("力量");

  nested->gameObject()->SetActive(false);
  const render::PixelImage before = Screenshot(runtime, {320, 568}, "window_driver_ui_model.png");
  nested->gameObject()->SetActive(true);
  const render::PixelImage shot = Screenshot(runtime, {320, 568}, "window_driver_ui_model.png");  // half the reference
  ASSERT_FALSE(shot.empty());
  // The dialog panel covers the middle of the screen and darkens what is behind it by half, once.
  for (const glm::ivec2 at : {glm::ivec2(5, 284), glm::ivec2(300, 200), glm::ivec2(160, 370)}) {
    const glm::vec4 open = shot.Get(at.x, at.y), closed = before.Get(at.x, at.y);
    // Only the colour channels are compared. A channel of 0.8 has to come out as 0.4; a second
    // painting would make it 0.2, far beyond the tolerance.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(open[c], closed[c] * 0.5f, 0.02f) << at.x << "," << at.y;
  }
  EXPECT_EQ(shot.Get(160, 500), before.Get(160, 500)) << "outside the panel";
  int yellow = 0;
  // The label's 400 by 100 box becomes 200 by 50, centred 50 below the top: x 60 to 260 and y 25
  // to 75. The scan adds 5 rows on either side.
  for (int y = 20; y < 80; ++y)
    for (int x = 60; x < 260; ++x) yellow += shot.Get(x, y).r > 0.8f && shot.Get(x, y).b < 0.3f ? 1 : 0;
  EXPECT_GT(yellow, 300) << "the label, at half its reference size";
}

// A bad path does not stop the window from opening. The failure only shows once the frames are
// drawn, in the exit code and the log.
TEST_F(WindowDriverTest, UnwritableScreenshotIsAnErrorExit) {
  render::WindowDriver driver(runtime);
  render::WindowRunOptions options;
  options.screenshotPath = "/nonexistent-folder/shot.png";
  options.frames = 1;
  std::string error;
  ASSERT_TRUE(driver.Open(options, error)) << error;
  EXPECT_NE(driver.Run(), 0);
  EXPECT_TRUE(log.Contains("screenshot not written"));
}

}  // namespace
