// The race scene as a player first sees it: the game boots in a fresh data folder and the
// screenshot of its race scene shows a drawn world with the coin overlay and the stage label
// where the screen's layout puts them.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/popups/PopupManagerTemplate.h"
#include "content/screens/InGameScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/popups/ZorvPopupManager.h"
#include "render/PixelImage.h"
#include "render/VirtualDisplay.h"
#include "tests/support/CommandRun.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Far more frames than the boot needs to reach the race scene, even on a busy machine.
constexpr int kFrames = 180;

int RunPlimboWithoutDisplay(const std::string& arguments, std::string& output) {
  const CommandRun run = RunCommand(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " PLIMBO_BINARY_DIR "/app/plimbo " + arguments + " 2>&1");
  output += run.output;
  return run.exitCode;
}

// A rectangle of the picture: columns [x0, x1), rows [y0, y1) from the top.
struct PixelArea {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  int count() const { return std::max(x1 - x0, 0) * std::max(y1 - y0, 0); }
};

// What the layout puts where, at the screenshot's size, read from the same templates the game
// builds its screens from.
struct HudAreas {
  PixelArea coinIcon, coinDigits, stageLabel;
  glm::vec4 coinDigitsColor{0.0f}, stageLabelColor{0.0f};
};

PixelArea ToPixels(const engine::RectTransform& rect) {
  const engine::UiRect box = rect.screenBounds();
  // Screen points run from the bottom up; picture rows from the top down.
  return {static_cast<int>(box.min.x) + 1, kHeight - static_cast<int>(box.max.y) + 1, static_cast<int>(box.max.x) - 1,
          kHeight - static_cast<int>(box.min.y) - 1};
}

HudAreas LayoutAreas() {
  engine::Runtime runtime;
  engine::Screen::SetSize(kWidth, kHeight);
  engine::Ui::SetScreenSize({kWidth, kHeight});
  PopupManagerTemplate::Register();
  PopupManagerTemplate::Instantiate();
  const InGameScreen::Built screen = InGameScreen::Build();
  runtime.Step(1 / 60.0);
  ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny();
  HudAreas areas;
  if (popups == nullptr || !popups->_wallet) return areas;
  popups->_wallet->Show();
  engine::GameObject* wallet = popups->_wallet->gameObject();
  const auto* icon = wallet->transform()->Find("CoinIcon")->gameObject()->GetComponent<engine::Image>();
  areas.coinIcon = ToPixels(*icon->GetComponent<engine::RectTransform>());
  areas.coinDigits = ToPixels(*popups->_wallet->_coin->GetComponent<engine::RectTransform>());
  areas.coinDigitsColor = popups->_wallet->_coin->color();
  areas.stageLabel = ToPixels(*screen.stageLabel->GetComponent<engine::RectTransform>());
  areas.stageLabelColor = screen.stageLabel->color();
  engine::Screen::SetSize(engine::Screen::DefaultWidth, engine::Screen::DefaultHeight);
  engine::Ui::SetScreenSize(engine::Screen::size());
  return areas;
}

int CountPixels(const render::PixelImage& image, const PixelArea& area, const std::function<bool(glm::vec4)>& test) {
  int n = 0;
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) n += test(image.Get(x, y)) ? 1 : 0;
  }
  return n;
}

bool Near(glm::vec4 pixel, glm::vec4 color) {
  const glm::vec3 d = glm::abs(glm::vec3(pixel) - glm::vec3(color));
  return d.r < 0.06f && d.g < 0.06f && d.b < 0.06f;
}

bool IsGold(glm::vec4 pixel) { return pixel.r > 0.7f && pixel.g > 0.45f && pixel.b < 0.4f; }

float Brightness(glm::vec4 pixel) { return (pixel.r + pixel.g + pixel.b) / 3.0f; }

class InGameScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (!render::VirtualDisplay::Start(why)) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  }
  TempDir dir;
};

TEST_F(InGameScreenshotTest, TheRaceSceneShowsTheWorldTheCoinOverlayAndTheStageLabel) {
  const std::string shot = (dir / "ingame.png").string();
  std::string output;
  const int exitCode = RunPlimboWithoutDisplay("--screenshot " + shot + " --frames " + std::to_string(kFrames) +
                                                   " --size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                                   " --data-dir " + (dir / "data").string(),
                                               output);
  ASSERT_EQ(exitCode, 0) << output;
  const render::PixelImage image = render::PixelImage::ReadPng(shot);
  ASSERT_EQ(image.width(), kWidth);
  ASSERT_EQ(image.height(), kHeight);

  // A lit world, not a cleared frame: many colours, and the course differs across the picture.
  EXPECT_GT(image.CountDistinctColors(), 500);
  EXPECT_GT(image.CountDiffering(0, kHeight / 2, kWidth, kHeight), kWidth * kHeight / 8);

  const HudAreas areas = LayoutAreas();
  ASSERT_GT(areas.coinIcon.count(), 100) << "the coin overlay's layout could not be read";
  // The coin icon is a drawn gold coin: most of its square is gold (the round coin covers about
  // two thirds of it, its darker rim and mark the rest).
  EXPECT_GT(CountPixels(image, areas.coinIcon, [](glm::vec4 p) { return IsGold(p); }), areas.coinIcon.count() * 4 / 10);
  // The coins ("0" for a new player) in the digits' colour on the overlay's dark plate.
  EXPECT_GT(CountPixels(image, areas.coinDigits, [&](glm::vec4 p) { return Near(p, areas.coinDigitsColor); }), 20);
  EXPECT_GT(CountPixels(image, areas.coinDigits, [](glm::vec4 p) { return Brightness(p) < 0.45f; }),
            areas.coinDigits.count() / 2);
  // "关卡 1": strokes of the label's colour on a dark plate over the bright course.
  const int strokes = CountPixels(image, areas.stageLabel, [&](glm::vec4 p) { return Near(p, areas.stageLabelColor); });
  EXPECT_GT(strokes, areas.stageLabel.count() / 100);
  EXPECT_LT(strokes, areas.stageLabel.count() / 3);
  EXPECT_GT(CountPixels(image, areas.stageLabel, [](glm::vec4 p) { return Brightness(p) < 0.45f; }),
            areas.stageLabel.count() / 2);
}

}  // namespace
