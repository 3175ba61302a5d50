// The goal's wheel as a player sees it in portrait: the bot plays order 2 (the first with a
// challenge) up to the wheel, and a frame is drawn under Xvfb at the smallest and the largest
// window. The whole wheel, its rim and its pointer lie inside the frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "game/autoplay/RaceBot.h"
#include "game/core/Autoplayers.h"
#include "game/core/GameReport.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/Service.h"
#include "game/services/PlayerService.h"
#include "render/PixelImage.h"
#include "tests/render/support/BootedGameShot.h"
#include "tests/support/BootedGame.h"

namespace {

// A part of the wheel's board on the roulette's canvas.
const engine::GameObject* BoardPart(const std::string& path) {
  const engine::GameObject* canvas = engine::GameObject::Find("RouletteCanvas");
  const engine::Transform* part = canvas ? canvas->transform()->Find(path) : nullptr;
  return part ? part->gameObject() : nullptr;
}

bool IsRim(glm::vec4 pixel) {
  return std::abs(pixel.r - 0.25f) < 0.08f && std::abs(pixel.g - 0.18f) < 0.08f && std::abs(pixel.b - 0.14f) < 0.08f;
}

class GoalWheelScreenshotTest : public BootedGameShot {};

TEST_F(GoalWheelScreenshotTest, TheWholeWheelAndItsPointerAreInsideThePortraitFrameAtEverySize) {
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  Service::Player()->InCreaseCurrentStageNum();
  game.LoadScene(GlobalSceneName::InGame);
  bool atTheWheel = false;
  auto watch = GameReport::RaceEvents().Subscribe(
      [&atTheWheel](RaceEvent event) { atTheWheel |= event == RaceEvent::ChallengeStart; });
  RaceBot::Install();
  auto bot = Autoplayers::Make();
  for (int frame = 0; frame < 60 * 180 && !atTheWheel; ++frame) {
    bot->Play();
    game.Step();
  }
  bot->HandBack();
  watch.Dispose();
  ASSERT_TRUE(atTheWheel) << "the bot never reached the wheel";
  game.StepSeconds(2.5);  // the camera has settled on the wheel

  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    const render::PixelImage shot = DrawFrames(game.runtime(), size, "goal_wheel_" + std::to_string(size.x) + ".png");
    ASSERT_EQ(shot.width(), size.x);

    for (const char* part : {"Board/Rim", "Board/Pointer"}) {
      const engine::GameObject* object = BoardPart(part);
      ASSERT_NE(object, nullptr) << part;
      ASSERT_TRUE(object->activeInHierarchy()) << part;
      const engine::UiRect box = object->GetComponent<engine::RectTransform>()->screenBounds();
      EXPECT_GE(box.min.x, 0.0f) << part;
      EXPECT_GE(box.min.y, 0.0f) << part;
      EXPECT_LE(box.max.x, static_cast<float>(size.x)) << part;
      EXPECT_LE(box.max.y, static_cast<float>(size.y)) << part;
    }
    // The rim as drawn: its colour at the wheel's left, right and bottom edges.
    const engine::UiRect rim =
        BoardPart("Board/Rim")->GetComponent<engine::RectTransform>()->screenBounds();
    const int midRow = size.y - static_cast<int>((rim.min.y + rim.max.y) / 2);
    const int midColumn = static_cast<int>((rim.min.x + rim.max.x) / 2);
    const int band = size.x / 60;
    auto rimNear = [&](int x0, int y0) {
      int n = 0;
      for (int y = y0 - band; y <= y0 + band; ++y) {
        for (int x = x0 - band; x <= x0 + band; ++x) {
          if (x >= 0 && y >= 0 && x < size.x && y < size.y && IsRim(shot.Get(x, y))) ++n;
        }
      }
      return n;
    };
    EXPECT_GT(rimNear(static_cast<int>(rim.min.x) + band, midRow), 0) << "left edge";
    EXPECT_GT(rimNear(static_cast<int>(rim.max.x) - band, midRow), 0) << "right edge";
    EXPECT_GT(rimNear(midColumn, size.y - static_cast<int>(rim.min.y) - band), 0) << "bottom edge";
  }
}

}  // namespace
