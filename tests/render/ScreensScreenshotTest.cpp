// The road map and the settings panel as a player sees them, drawn by the real renderer under a
// private Xvfb from the real templates on a booted game: each screenshot is written to the build
// folder, and each control shows its own colour where the layout puts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/screens/RoadMapPanel.h"
#include "content/screens/SettingPanel.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Ui.h"
#include "game/core/Service.h"
#include "game/popups/RoadMapPopup.h"
#include "game/popups/SettingView.h"
#include "game/services/PlayerClearStageService.h"
#include "game/services/PlayerService.h"
#include "render/PixelImage.h"
#include "render/Renderer.h"
#include "render/SceneCollector.h"
#include "tests/content/screens/ScreenTestScene.h"
#include "tests/render/support/GlTestContext.h"
#include "tests/render/support/ScreenTexts.h"
#include "tests/render/support/ShotPath.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class ScreensScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    REQUIRE_GL_WINDOW();
    GlTestContext::Get().window()->MakeCurrent();
    engine::Screen::SetSize(kWidth, kHeight);
    engine::Ui::SetScreenSize({kWidth, kHeight});
    scene_ = std::make_unique<ScreenTestScene>();
    renderer_ = std::make_unique<render::Renderer>();
    renderer_->SetOffscreenSize({kWidth, kHeight});
  }
  void TearDown() override { engine::RenderSettings::SetLightMode(false); }

  render::PixelImage Shoot(const std::string& file) {
    scene_->game->Step(3);
    render::SceneCollector collector;
    render::SceneFrame frame;
    engine::UiPaintList ui;
    collector.Collect(frame, ui, {kWidth, kHeight});
    renderer_->RenderFrame(frame, ui, {kWidth, kHeight}, 1 / 60.0f);
    render::PixelImage image = renderer_->ReadFrame({kWidth, kHeight});
    ExpectTextsFitAndReadInTheLanguage(ui);
    std::string error;
    EXPECT_TRUE(image.WritePng(ShotPath(file), error)) << error;
    return image;
  }

  // The picture's colour a little inside the control's top-left corner, clear of captions and
  // icons, is the control's own colour (tinted, as drawn).
  static void ExpectDrawnWhereLaidOut(const render::PixelImage& image, const std::string& name) {
    SCOPED_TRACE(name);
    // "Control/Part" looks at a part of the control.
    const size_t slash = name.find('/');
    engine::GameObject* control = engine::GameObject::Find(name.substr(0, slash));
    if (control && slash != std::string::npos) {
      engine::Transform* part = control->transform()->Find(name.substr(slash + 1));
      control = part ? part->gameObject() : nullptr;
    }
    ASSERT_NE(control, nullptr);
    const engine::UiRect box = control->GetComponent<engine::RectTransform>()->screenBounds();
    const int x = static_cast<int>(box.min.x) + 4;
    const int y = kHeight - static_cast<int>(box.max.y) + 4;
    ASSERT_TRUE(x >= 0 && x < kWidth && y >= 0 && y < kHeight) << "on screen";
    const glm::vec4 want = control->GetComponent<engine::Image>()->color();
    const glm::vec4 got = image.Get(x, y);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(got[c], want[c], 0.1f) << "channel " << c << " at " << x << "," << y;
  }

  // The picture where `object` is laid out holds many colours and is not mostly white: a drawn
  // picture, not a blank tile.
  static void ExpectAPictureNotAFlatTile(const render::PixelImage& image, const engine::GameObject& object) {
    const engine::UiRect box = object.GetComponent<engine::RectTransform>()->screenBounds();
    const int x0 = static_cast<int>(box.min.x), x1 = static_cast<int>(box.max.x);
    const int y0 = kHeight - static_cast<int>(box.max.y), y1 = kHeight - static_cast<int>(box.min.y);
    int white = 0, all = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, kHeight); ++y) {
      for (int x = std::max(x0, 0); x < std::min(x1, kWidth); ++x) {
        const glm::vec4 pixel = image.Get(x, y);
        white += pixel.r > 0.9f && pixel.g > 0.9f && pixel.b > 0.9f ? 1 : 0;
        ++all;
      }
    }
    ASSERT_GT(all, 100) << object.name() << " is on screen";
    EXPECT_LT(white, all / 4) << object.name() << " is mostly white";
    EXPECT_GT(image.CountDiffering(x0, y0, x1, y1), all / 3) << object.name() << " is one flat colour";
  }

  std::unique_ptr<ScreenTestScene> scene_;
  std::unique_ptr<render::Renderer> renderer_;
};

TEST_F(ScreensScreenshotTest, TheRoadMapShowsItsCellsAndCloseButton) {
  for (int32_t order = 1; order <= 11; ++order) {
    Service::PlayerClearStage()->CreatePlayerClearStage(order, order, 8 + order, 45 - 2 * order);
  }
  RoadMapPopup* map = RoadMapPanel::Build(scene_->canvas());
  map->CreateRoadMap(12, [](int32_t) {});
  map->gameObject()->SetActive(true);
  map->SetScrollPos();
  const render::PixelImage image = Shoot("screenshot-road-map.png");
  ExpectDrawnWhereLaidOut(image, "RoadMapCloseButton");
  const std::vector<RoadMapCell*> cells = map->BuiltCells();
  ASSERT_FALSE(cells.empty());
  for (RoadMapCell* cell : cells) {
    const engine::UiRect box = cell->GetComponent<engine::RectTransform>()->screenBounds();
    const engine::UiRect view = map->_scrollRect->viewport()->screenBounds();
    if (box.min.y < view.min.y || box.max.y > view.max.y) continue;  // cut by the list's edge
    ExpectDrawnWhereLaidOut(image, cell->gameObject()->name());
    ExpectAPictureNotAFlatTile(image, *cell->_thumbnail->gameObject());
  }
}

// Stages still to come show the picture of the area each will be played in: the park's first,
// the beach's from order 5 on, the mystery picture once areas are drawn by lot.
TEST_F(ScreensScreenshotTest, TheRoadMapShowsTheAreaOfEachStageToCome) {
  RoadMapPopup* map = RoadMapPanel::Build(scene_->canvas());
  map->CreateRoadMap(4, [](int32_t) {});
  map->gameObject()->SetActive(true);
  map->SetScrollPos();
  const render::PixelImage image = Shoot("screenshot-road-map-to-come.png");
  std::vector<std::string> sprites;
  for (RoadMapCell* cell : map->BuiltCells()) {
    const engine::UiRect box = cell->GetComponent<engine::RectTransform>()->screenBounds();
    const engine::UiRect view = map->_scrollRect->viewport()->screenBounds();
    if (box.min.y < view.min.y || box.max.y > view.max.y) continue;
    SCOPED_TRACE("order " + std::to_string(cell->orderId()));
    ASSERT_FALSE(cell->isCleared());
    const auto sprite = cell->_thumbnail->sprite();
    ASSERT_NE(sprite, nullptr);
    const std::string area = cell->orderId() < 5 ? "Park" : "Beach";
    EXPECT_NE(sprite->name().find("StageThumbnail/" + area), std::string::npos) << sprite->name();
    ExpectAPictureNotAFlatTile(image, *cell->_thumbnail->gameObject());
    sprites.push_back(sprite->name());
  }
  EXPECT_GE(sprites.size(), 3u) << "several cells in view";
}

TEST_F(ScreensScreenshotTest, TheSettingsPanelShowsEveryControl) {
  SettingView* view = SettingPanel::Build(scene_->canvas());
  view->gameObject()->SetActive(true);
  const render::PixelImage image = Shoot("screenshot-settings.png");
  // At full volume the sliders show their filled part from end to end.
  for (const char* name :
       {"SettingCloseButton", "BgmVolumeSlider/Fill", "SeVolumeSlider/Fill", "VibeToggle", "LightModeToggle",
        "MarkMyItemsToggle", "PrivacyButton", "UserAgreementButton", "UserFeedbackButton"}) {
    ExpectDrawnWhereLaidOut(image, name);
  }
}

TEST_F(ScreensScreenshotTest, LightModeDrawsTheSceneAtHalfResolution) {
  Shoot("screenshot-full-resolution.png");
  EXPECT_EQ(renderer_->lastSceneSize(), glm::ivec2(kWidth, kHeight));
  Service::Player()->SetLightMode(true);
  Shoot("screenshot-light-mode.png");
  EXPECT_EQ(renderer_->lastSceneSize(), glm::ivec2(kWidth / 2, kHeight / 2));
  Service::Player()->SetLightMode(false);
  Shoot("screenshot-full-resolution.png");
  EXPECT_EQ(renderer_->lastSceneSize(), glm::ivec2(kWidth, kHeight));
}

}  // namespace
