// The race's templates as the renderer draws them: a small course built straight from them
// (a background, a field in its area's look, a gimmick of every kind in lanes of their owners'
// colours, and runners in different skins) shows each lane's colour and each skin's outfit.
// PLIMBO_PICTURE_DIR, when set, receives the pictures for a look by eye.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "content/race/RaceContent.h"
#include "content/race/RaceMaterials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/BgEntity.h"
#include "game/race/gimmicks/Gimmick.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "support/GlTestContext.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Puts an unrotated copy of a built-in template into the scene (glm's quaternion takes w first, so
// 1, 0, 0, 0 is the identity). The result is null when the path loads nothing, and BuildCourse
// uses the field and gimmicks unchecked, so it must be given registered names.
engine::GameObject* Place(const std::string& path, glm::vec3 at) {
  auto prefab = ZorvResource::LoadGameObject(path, ZorvResource::LoadType::BuildIn);
  return prefab ? engine::Object::Instantiate(*prefab, at, glm::quat(1, 0, 0, 0)) : nullptr;
}

// The share of the picture's pixels within a small distance of a colour.
float ShareOf(const render::PixelImage& picture, const engine::Color& colour, float tolerance = 0.12f) {
  int near = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Straight-line distance in RGB with alpha left out, so an error in one channel counts as
      // much as the same error in another.
      if (glm::length(glm::vec3(picture.Get(x, y)) - glm::vec3(colour)) < tolerance) ++near;
    }
  }
  return static_cast<float>(near) / static_cast<float>(picture.width() * picture.height());
}

// Holds the scene, the collector and the renderer for one course. A test builds its course once,
// since a second BuildCourse would add another field and camera to the same scene.
class RaceTemplatesPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();
    GlTestContext::Get().window()->MakeCurrent();
    renderer_ = std::make_unique<render::Renderer>();
    renderer_->SetOffscreenSize({kWidth, kHeight});
    // The templates have to be registered before Place can load them by path.
    RaceContent::Register();
    engine::GameObject* sun = engine::GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -35.0f, 0.0f});
    sun->AddComponent<engine::Light>()->intensity = 0.95f;
  }
  // Three lanes of one row of gimmicks behind a field, and runners on the field.
  void BuildCourse(const std::vector<std::string>& gimmicks, const std::vector<std::string>& skins) {
    BgEntity park;
    park.Name = "Park";
    Place("Prefabs/Bg/Park", {0, 0, 0});
    engine::GameObject* field = Place("Prefabs/Field/Field01", {0, 0, 0});
    // The field's look is a child named after the area, and it is switched on here by the same
    // name that the gimmicks receive through the entity.
    field->transform()->Find("Park")->gameObject()->SetActive(true);
    for (size_t lane = 0; lane < gimmicks.size(); ++lane) {
      // Lanes are 5 apart, so three gimmicks stand at x = -5, 0 and 5. The formula is centred for
      // three lanes only; a fourth would stand at 10.
      const float x = 5.0f * static_cast<float>(lane) - 5.0f;
      engine::GameObject* gimmick = Place("Prefabs/Gimmick/" + gimmicks[lane], {x, 0, 25});
      // Owners count from 1 while lanes count from 0, so the gimmick at x = -5 belongs to player
      // 1.
      gimmick->GetComponent<Gimmick>()->Init(static_cast<int32_t>(lane) + 1, 1, park);
    }
    for (size_t i = 0; i < skins.size(); ++i) {
      // At z = 20 the runners stand between the camera at z = 6 and the gimmicks at z = 25, and at
      // x = -3, 0 and 3 for three skins.
      Place("Prefabs/Skin/" + skins[i], {3.0f * static_cast<float>(i) - 3.0f, 0, 20});
    }
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->transform()->SetPosition({0, 10, 6});
    eye->transform()->LookAt({0, 0, 27});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->clearFlags = engine::Camera::ClearFlags::SolidColor;
    camera->backgroundColor = {0.55f, 0.8f, 0.98f, 1};
  }
  render::PixelImage Draw(const char* name) {
    // One step runs before collecting, so the picture shows the scene after its objects have had a
    // frame.
    runtime_.Step(1 / 60.0);
    render::SceneFrame frame;
    engine::UiPaintList ui;
    collector_.Collect(frame, ui, {kWidth, kHeight});
    renderer_->RenderFrame(frame, ui, {kWidth, kHeight}, 1 / 60.0f);
    render::PixelImage picture = renderer_->ReadFrame({kWidth, kHeight});
    if (const char* folder = std::getenv("PLIMBO_PICTURE_DIR")) {
      std::string error;
      // The error text is not looked at: saving is only an aid, and a failed write leaves the
      // test's result alone.
      picture.WritePng(std::string(folder) + "/" + name + ".png", error);
    }
    return picture;
  }

  void ExpectLanesAndSkinsShow(const char* picture, const std::vector<std::string>& gimmicks,
                               const std::vector<std::string>& skins);

  engine::Runtime runtime_;
  render::SceneCollector collector_;
  std::unique_ptr<render::Renderer> renderer_;
};

// Each lane's gimmick wears its owner's colour, and each runner its skin's outfit.
void RaceTemplatesPictureTest::ExpectLanesAndSkinsShow(const char* picture, const std::vector<std::string>& gimmicks,
                                                       const std::vector<std::string>& skins) {
  BuildCourse(gimmicks, skins);
  const render::PixelImage drawn = Draw(picture);
  for (int playerId = 1; playerId <= static_cast<int>(gimmicks.size()); ++playerId) {
    // Player 1's colour is at index 0. The picture has 540 * 960 = 518400 pixels, so a share of
    // 0.002 asks for at least 1037 of them near the lane's colour.
    EXPECT_GT(ShareOf(drawn, RaceMaterials::LaneColors()[static_cast<size_t>(playerId - 1)]->color()), 0.002f)
        << "lane " << playerId;
  }
  for (const std::string& skin : skins) {
    // Relies on the placed copy carrying the skin's own name. The assertion returns from this
    // helper on a miss, so the remaining skins go unchecked.
    engine::GameObject* model = engine::GameObject::Find(skin);
    ASSERT_NE(model, nullptr) << skin;
    const auto outfit = model->GetComponentInChildren<engine::SkinnedMeshRenderer>()->sharedMaterials()[0]->color();
    // A runner is small and shaded, so the colour may stray further (0.2 instead of 0.12) and 260
    // pixels are enough.
    EXPECT_GT(ShareOf(drawn, outfit, 0.2f), 0.0005f) << skin;
  }
}

TEST_F(RaceTemplatesPictureTest, PoolTricycleAndPushWallLanes) {
  ExpectLanesAndSkinsShow("RaceTemplates1", {"Swim01", "Tricycle01", "PushWall01"},
                          {"SkinChef", "SkinPirate", "SpecialDragon"});
}

TEST_F(RaceTemplatesPictureTest, BreakWallWeightAndVegetableLanes) {
  ExpectLanesAndSkinsShow("RaceTemplates2", {"BreakWall01", "Weight01", "Vegetable01"},
                          {"SkinAstronaut", "SkinWizard", "SpecialGoldKing"});
}

}  // namespace
