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
#include "render/PixelImage.h"
#include "support/GlTestContext.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Material;
using engine::MeshKind;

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
  std::shared_ptr<engine::Sprite> coinSprite = engine::Sprite::Named("Icon/Coin");
};

class WindowDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();  // shares the suite's Xvfb
    engine::FontGlyphs::AddGlyphText("关卡 1");
    BuildCourse();
  }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight); }

  void BuildCourse() {
    auto grass = std::make_shared<Material>("Grass", engine::Color(0.4f, 0.75f, 0.35f, 1));
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::MeshRenderer>(MeshKind::Plane, grass);
    ground->transform()->SetLocalScale({1, 1, 6});
    for (int i = 0; i < 5; ++i) {
      GameObject* box = GameObject::Create("Box");
      box->AddComponent<engine::MeshRenderer>(MeshKind::Box, std::make_shared<Material>("Box", engine::Color(0.9f, 0.3f, 0.2f, 1)));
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

    GameObject* rig = GameObject::Create("Main Camera");
    rig->SetTag(engine::Camera::MainCameraTag);
    auto* camera = rig->AddComponent<engine::Camera>();
    camera->backgroundColor = {0.5f, 0.7f, 0.95f, 1};
    rig->AddComponent<engine::CameraBrain>();
    auto* follow = GameObject::Create("Follow Camera")->AddComponent<engine::VirtualCamera>(10);
    follow->SetFollow(player->transform());
    follow->followOffset = {0, 5, -7};
    follow->transform()->SetEulerAngles({30, 0, 0});
    GameObject::Create("Canvas")->AddComponent<HudCanvas>();
  }

  LogCapture log;
  engine::Runtime runtime;
};

TEST_F(WindowDriverTest, ScreenshotShowsTheSceneFromTheLiveCameraAndTheUi) {
  const std::string path = PLIMBO_BINARY_DIR "/window_driver_screenshot.png";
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
  EXPECT_GT(shot.Get(50, 50).r, 0.8f) << "the coin";
  // The follow camera looks down at the runner from behind: blue outfit near the middle.
  int outfit = 0;
  for (int y = 200; y < 600; ++y)
    for (int x = 100; x < 260; ++x) {
      const glm::vec4 c = shot.Get(x, y);
      outfit += c.b > 0.5f && c.r < 0.35f && c.g < 0.6f ? 1 : 0;
    }
  EXPECT_GT(outfit, 200);
}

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
