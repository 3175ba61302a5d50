// The race's heads-up layer as a player sees it: the game boots on a fresh data folder, the race
// starts, and a frame is drawn under Xvfb. Each runner's item count is drawn in its lane colour
// right over its head, where the follow camera projects it, and the progress strip holds a dot
// for every runner.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/geometric.hpp>

#include "content/screens/RaceHudPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/GameReport.h"
#include "game/ingame/InGameModel.h"
#include "game/ingame/InGamePresenter.h"
#include "game/ingame/RaceHud.h"
#include "game/ingame/RaceWords.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/CharacterPresenter.h"
#include "game/race/view/CharacterView.h"
#include "render/PixelImage.h"
#include "tests/render/support/BootedGameShot.h"
#include "tests/support/BootedGame.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Columns [x0, x1), rows [y0, y1) of the picture, from its top.
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int size() const { return std::max(x1 - x0, 0) * std::max(y1 - y0, 0); }
};

PixelArea AreaOf(const engine::GameObject& object) {
  const engine::UiRect box = object.GetComponent<engine::RectTransform>()->screenBounds();
  return {static_cast<int>(box.min.x), kHeight - static_cast<int>(box.max.y), static_cast<int>(box.max.x),
          kHeight - static_cast<int>(box.min.y)};
}

int Count(const render::PixelImage& image, const PixelArea& area, const std::function<bool(glm::vec4)>& test) {
  int n = 0;
  for (int y = std::max(area.y0, 0); y < std::min(area.y1, kHeight); ++y) {
    for (int x = std::max(area.x0, 0); x < std::min(area.x1, kWidth); ++x) n += test(image.Get(x, y)) ? 1 : 0;
  }
  return n;
}

std::function<bool(glm::vec4)> Near(const engine::Color& color, float tolerance = 0.1f) {
  return [color, tolerance](glm::vec4 pixel) {
    return std::abs(pixel.r - color.r) < tolerance && std::abs(pixel.g - color.g) < tolerance &&
           std::abs(pixel.b - color.b) < tolerance;
  };
}

class RaceHudScreenshotTest : public BootedGameShot {};

TEST_F(RaceHudScreenshotTest, EachRunnersCountIsDrawnInItsLaneColourOverItsHeadWhereTheCameraProjectsIt) {
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  UseScreen({kWidth, kHeight});
  ASSERT_TRUE(game.Click("StartBtn"));
  game.StepSeconds(0.5);

  const render::PixelImage shot = DrawFrames(game.runtime(), {kWidth, kHeight}, "race_hud.png");
  ASSERT_EQ(shot.width(), kWidth);

  const auto* presenter = engine::Object::FindObjectOfType<InGamePresenter>();
  ASSERT_NE(presenter, nullptr);
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  int labelsSeen = 0;
  for (const auto& entry : presenter->Model()->PlayerList) {
    const CharacterPresenter& runner = *entry;
    const int id = runner.Model->PlayerId;
    SCOPED_TRACE("runner " + std::to_string(id));
    const engine::GameObject* label = engine::GameObject::Find(RaceHudPanel::kCountLabelPrefix + std::to_string(id));
    ASSERT_NE(label, nullptr);
    const glm::vec3 feet = camera->WorldToScreenPoint(runner.transform()->position());
    if (feet.x < 0 || feet.x > kWidth || feet.y < 0 || feet.y > kHeight) continue;
    ASSERT_TRUE(label->activeInHierarchy()) << "a runner on screen shows its count";
    ++labelsSeen;
    const PixelArea area = AreaOf(*label);
    const float centreX = (area.x0 + area.x1) / 2.0f;
    const float bottomRow = static_cast<float>(area.y1);
    // Right over the runner: across, within a label's half width; up, above its feet.
    EXPECT_NEAR(centreX, feet.x, (area.x1 - area.x0) / 2.0f);
    EXPECT_LT(bottomRow, kHeight - feet.y) << "over the head, not at the feet";
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), std::to_string(runner.Model->ItemCount()));
    // The digits' strokes in the lane colour, as drawn.
    const engine::Color lane = RaceHud::LaneColorOf(id);
    EXPECT_GT(Count(shot, area, Near(lane)), 30) << "no strokes of the lane colour where the label is";
  }
  EXPECT_GE(labelsSeen, 2) << "the user and a rival at least are on screen this early";

  // The user's first gimmick says what it needs, in the colour of being short with no items yet.
  const engine::GameObject* price = engine::GameObject::Find(std::string(RaceHudPanel::kPriceTagPrefix) + "1");
  ASSERT_NE(price, nullptr);
  ASSERT_TRUE(price->activeInHierarchy());
  const auto* tag = price->GetComponent<engine::Text>();
  const auto* hud = engine::Object::FindObjectOfType<RaceHud>();
  EXPECT_EQ(tag->localText().id(), RaceWords::Need(0).id()) << tag->text();
  EXPECT_EQ(tag->color(), hud->priceShort);
  EXPECT_GT(Count(shot, AreaOf(*price), Near(hud->priceShort)), 20) << "drawn in red where the gimmick is";

  // The strip: a dot of the user's colour in it.
  const engine::GameObject* strip = engine::GameObject::Find(RaceHudPanel::kStripName);
  ASSERT_NE(strip, nullptr);
  PixelArea stripArea = AreaOf(*strip);
  stripArea.y0 -= 12;
  stripArea.y1 += 12;
  EXPECT_GT(Count(shot, stripArea, Near(RaceHud::LaneColorOf(1))), 100) << "the user's dot on the strip";
}

}  // namespace

namespace {

float MeanBrightness(const render::PixelImage& image) {
  double sum = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) {
      const glm::vec4 p = image.Get(x, y);
      sum += (p.r + p.g + p.b) / 3.0;
    }
  }
  return static_cast<float>(sum / ((image.height() / 4) * (image.width() / 4)));
}

// A race the player turned away from stands dimmed under the word "暂停" and its resume button.
TEST_F(RaceHudScreenshotTest, APausedRaceIsDimmedUnderItsTitle) {
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  UseScreen({kWidth, kHeight});
  ASSERT_TRUE(game.Click("StartBtn"));
  game.StepSeconds(0.5);
  const render::PixelImage running = DrawFrames(game.runtime(), {kWidth, kHeight}, "race_running.png");
  game.runtime().SendApplicationFocus(false);
  game.Step();
  const render::PixelImage paused = DrawFrames(game.runtime(), {kWidth, kHeight}, "race_paused.png");
  EXPECT_LT(MeanBrightness(paused), MeanBrightness(running) * 0.8f) << "the race is dimmed";
  const engine::GameObject* title = engine::GameObject::Find("PauseTitle");
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(title->activeInHierarchy());
  EXPECT_GT(Count(paused, AreaOf(*title), Near(engine::Colors::White)), 50) << "its title";
  game.runtime().SendApplicationFocus(true);
  ASSERT_TRUE(game.Click("ResumeBtn"));
  EXPECT_FALSE(title->activeInHierarchy()) << "gone with the pause";
}

}  // namespace
