// A race in progress as the renderer draws it: runners in their skins and states, the field's
// items and the lane gimmicks, seen from the follow camera. Each runner must show where the
// camera's own projection puts it. PLIMBO_PICTURE_DIR, when set, receives the pictures.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "content/race/RaceContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "support/GlTestContext.h"
#include "support/RaceStageScene.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class RacePictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();
    GlTestContext::Get().window()->MakeCurrent();
    engine::Screen::SetSize(kWidth, kHeight);
    renderer_ = std::make_unique<render::Renderer>();
    renderer_->SetOffscreenSize({kWidth, kHeight});
    RaceContent::Register();
  }
  // The painted course sets the look of the scene (sky light, fog) for whatever is drawn next.
  void TearDown() override { engine::RenderSettings::Reset(); }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_.Step(1 / 60.0);
  }

  render::PixelImage Draw(const std::string& name) {
    render::SceneFrame frame;
    return Draw(name, frame);
  }
  render::PixelImage Draw(const std::string& name, render::SceneFrame& frame) {
    engine::UiPaintList ui;
    collector_.Collect(frame, ui, {kWidth, kHeight});
    renderer_->RenderFrame(frame, ui, {kWidth, kHeight}, 1 / 60.0f);
    render::PixelImage picture = renderer_->ReadFrame({kWidth, kHeight});
    if (const char* folder = std::getenv("PLIMBO_PICTURE_DIR")) {
      std::string error;
      picture.WritePng(std::string(folder) + "/" + name + ".png", error);
    }
    return picture;
  }

  // The share of pixels of two pictures that differ by more than a rounding.
  static float ChangedPixels(const render::PixelImage& a, const render::PixelImage& b) {
    int changed = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const glm::vec4 d = glm::abs(a.Get(x, y) - b.Get(x, y));
        if (std::max({d.r, d.g, d.b}) > 3.0f / 255.0f) ++changed;
      }
    }
    return static_cast<float>(changed) / static_cast<float>(kWidth * kHeight);
  }

  static size_t ShapesOf(const render::SceneFrame& frame) {
    size_t shapes = 0;
    for (const auto& pass : frame.passes) shapes += pass.instances.size();
    return shapes;
  }

  // The share of pixels in a small square around a world point, as the camera projects it,
  // that differ between two pictures.
  static float ChangedAround(const render::PixelImage& a, const render::PixelImage& b, const engine::Camera& camera,
                             const glm::vec3& world) {
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const int cx = static_cast<int>(screen.x), cy = kHeight - 1 - static_cast<int>(screen.y);
    int changed = 0, total = 0;
    for (int y = cy - 4; y <= cy + 4; ++y) {
      for (int x = cx - 4; x <= cx + 4; ++x) {
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        ++total;
        if (glm::length(glm::vec3(a.Get(x, y)) - glm::vec3(b.Get(x, y))) > 0.06f) ++changed;
      }
    }
    return total == 0 ? 0.0f : static_cast<float>(changed) / static_cast<float>(total);
  }

  // Where the middle of the torso of a body at scale 1 is in a state, from its feet.
  static glm::vec3 TorsoMiddle(const std::string& state) {
    if (state == "FallDown") return {0, 0.25f, -0.35f};  // on its back, head towards the camera
    if (state == "Swim" || state == "SwimIdle") return {0, 0.5f, 0};
    return {0, 1.05f, 0};
  }

  std::vector<engine::GameObject*> AddRunners(const std::vector<RaceStageScene::Runner>& runners) {
    std::vector<engine::GameObject*> added;
    for (const auto& runner : runners) {
      added.push_back(RaceStageScene::AddRunner(runner));
      runners_.push_back({added.back(), TorsoMiddle(runner.state) * (1.0f + 0.02f * runner.items)});
    }
    return added;
  }

  // Draws the scene with and without the runners and expects each the camera sees to show
  // where it stands. Returns how many it saw.
  int ExpectRunnersShow(const engine::Camera& camera, const std::string& name) {
    const render::PixelImage with = Draw(name);
    for (const auto& [runner, middle] : runners_) runner->SetActive(false);
    const render::PixelImage without = Draw(name + "-empty");
    int seen = 0;
    for (const auto& [runner, offset] : runners_) {
      const glm::vec3 middle = runner->transform()->position() + offset;
      const glm::vec3 screen = camera.WorldToScreenPoint(middle);
      if (screen.x < 4 || screen.y < 4 || screen.x > kWidth - 5 || screen.y > kHeight - 5 || screen.z <= 0) continue;
      ++seen;
      EXPECT_GT(ChangedAround(with, without, camera, middle), 0.6f) << runner->name();
    }
    return seen;
  }

  std::vector<std::pair<engine::GameObject*, glm::vec3>> runners_;
  engine::Runtime runtime_;
  render::SceneCollector collector_;
  std::unique_ptr<render::Renderer> renderer_;
};

TEST_F(RacePictureTest, RunnersShowWhereTheFollowCameraSeesThem) {
  RaceStageScene::BuildCourse({"Tricycle01", "Swim01", "PushWall01", "BreakWall01"});
  const auto runners = AddRunners(RaceStageScene::RaceInFullSwing());
  engine::Camera* camera = RaceStageScene::AddFollowCamera(runners.front()->transform()->position());
  Step(20);
  EXPECT_GE(ExpectRunnersShow(*camera, "RaceInFullSwing"), 4) << "the runners around the user's are in view";
}

// Every state the race and the goal play reads on screen, the judge's poses included.
TEST_F(RacePictureTest, EveryAnimatorStateIsDrawn) {
  const std::vector<std::string> states{"Idle",     "Run",    "Walk",      "Swim",     "SwimIdle", "Tricycle",
                                        "PushWall", "Weight", "Vegetable", "FallDown", "Dance",    "Sad",
                                        "Joy",      "Pose1",  "Pose2",     "Pose3",    "Pose4"};
  const std::vector<std::string> skins{
      "SkinBasic",    "SkinSporty",    "SkinChef",        "SkinPirate",    "SkinNinja",   "SkinCowboy", "SkinDiver",
      "SkinKnight",   "SkinDoctor",    "SkinFirefighter", "SkinAstronaut", "SkinWizard",  "SkinRobot",  "SkinSamurai",
      "SpecialPanda", "SpecialDragon", "SpecialGoldKing", "SpecialAlien",  "SpecialMecha"};
  RaceStageScene::BuildCourse({});
  std::vector<RaceStageScene::Runner> gallery;
  for (size_t i = 0; i < states.size(); ++i) {
    const float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
    // The effects the race shows on characters: confetti at the dance, smoke when items change.
    const std::string effect = states[i] == "Dance" ? "Confett" : states[i] == "Run" ? "Smoke" : "";
    gallery.push_back({skins[i % skins.size()],
                       states[i],
                       static_cast<int>(i) * 2,
                       {-4.2f + 2.8f * column, 0, 6.0f + 3.0f * row},
                       static_cast<int>(i % 4) + 1,
                       effect});
  }
  for (engine::GameObject* runner : AddRunners(gallery)) {
    runner->transform()->SetEulerAngles({0, 180, 0});  // facing the camera, as at the goal
  }
  engine::Camera* camera = RaceStageScene::AddFollowCamera({0, 0, 6.0f});
  Step(40);
  EXPECT_EQ(ExpectRunnersShow(*camera, "EveryState"), static_cast<int>(states.size()));
}

// What is left out as unseen is never on the screen: at several moments of the race, from the
// follow camera down the course, turned aside and looking back, the frame drawn with only what
// the camera sees matches the frame drawn with everything.
TEST_F(RacePictureTest, LeavingOutWhatTheCameraCannotSeeChangesNoPixel) {
  RaceStageScene::BuildCourse({"Tricycle01", "Swim01", "PushWall01", "BreakWall01"});
  const auto runners = AddRunners(RaceStageScene::RaceInFullSwing());
  engine::Camera* camera = RaceStageScene::AddFollowCamera(runners.front()->transform()->position());
  const glm::vec3 start = camera->transform()->position();
  struct Moment {
    int frames;
    float ahead;
    float yaw;
  };
  const Moment moments[] = {{10, 0, 0}, {30, 20, 0}, {30, 45, 35}, {20, 70, 180}, {20, 10, -60}};
  size_t leftOut = 0;
  for (const Moment& moment : moments) {
    SCOPED_TRACE("ahead " + std::to_string(moment.ahead) + ", turned " + std::to_string(moment.yaw));
    Step(moment.frames);
    camera->transform()->SetPosition(start + glm::vec3(0, 0, moment.ahead));
    camera->transform()->SetEulerAngles({18.0f, moment.yaw, 0.0f});
    render::SceneFrame culled, everything;
    const std::string name = "Race" + std::to_string(&moment - moments);
    const render::PixelImage seen = Draw(name + "-seen", culled);
    collector_.SetCulling(false);
    const render::PixelImage all = Draw(name + "-all", everything);
    collector_.SetCulling(true);
    EXPECT_LT(ChangedPixels(seen, all), 0.001f);
    leftOut += ShapesOf(everything) - ShapesOf(culled);
  }
  EXPECT_GT(leftOut, 100u) << "the camera cannot see the whole course, so some of it was left out";
}

// Drawn at half the resolution and stretched, the race looks as it does at full resolution, only
// softer: every block of the picture keeps its colour, upright and over the whole frame.
TEST_F(RacePictureTest, ASceneDrawnAtLowerResolutionIsStretchedOverTheWholeFrame) {
  RaceStageScene::BuildCourse({"Tricycle01", "Swim01", "PushWall01", "BreakWall01"});
  const auto runners = AddRunners(RaceStageScene::RaceInFullSwing());
  RaceStageScene::AddFollowCamera(runners.front()->transform()->position());
  Step(10);
  const render::PixelImage full = Draw("FullResolution");
  engine::RenderSettings::CurrentQuality().resolutionScale = 0.5f;
  const render::PixelImage half = Draw("HalfResolution");
  engine::RenderSettings::CurrentQuality().resolutionScale = 1.0f;
  EXPECT_EQ(renderer_->lastSceneSize(), glm::ivec2(kWidth / 2, kHeight / 2));
  constexpr int kBlock = 60;
  for (int by = 0; by < kHeight; by += kBlock) {
    for (int bx = 0; bx < kWidth; bx += kBlock) {
      glm::vec4 a(0.0f), b(0.0f);
      for (int y = by; y < by + kBlock; ++y) {
        for (int x = bx; x < bx + kBlock; ++x) a += full.Get(x, y), b += half.Get(x, y);
      }
      const float apart = glm::length(glm::vec3(a - b)) / (kBlock * kBlock);
      EXPECT_LT(apart, 0.06f) << "block at " << bx << "," << by;
    }
  }
}

}  // namespace
