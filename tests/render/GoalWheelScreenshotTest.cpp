// The goal's wheel and judge as a player sees them in portrait: the bot plays order 2 (the first
// with a challenge) up to the wheel, and frames are drawn under Xvfb at the smallest and the
// largest window. The whole wheel, its rim and its pointer lie inside the frame; at the judge,
// the judge stands on the screen, uncovered, and the grade reached is named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/autoplay/RaceBot.h"
#include "game/core/Autoplayers.h"
#include "game/core/GameReport.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/RaceEvent.h"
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

constexpr glm::ivec2 kPortraitSizes[] = {{540, 960}, {1080, 1920}};

class GoalWheelScreenshotTest : public BootedGameShot {
 protected:
  // Order 2 played by the bot until the race event `until` and then until `thenUntil` holds (the bot
  // also answers the challenge dialog, which may offer a second spin).
  void PlayUntil(
      BootedGame& game, RaceEvent until, const std::function<bool()>& thenUntil = [] { return true; }) {
    Service::Player()->InCreaseCurrentStageNum();
    game.LoadScene(GlobalSceneName::InGame);
    bool reached = false;
    auto watch = GameReport::RaceEvents().Subscribe([&reached, until](RaceEvent event) { reached |= event == until; });
    RaceBot::Install();
    auto bot = Autoplayers::Make();
    for (int frame = 0; frame < 60 * 240 && !(reached && thenUntil()); ++frame) {
      bot->Play();
      game.Step();
    }
    bot->HandBack();
    watch.Dispose();
    ASSERT_TRUE(reached) << "the bot never reached the race event " << static_cast<int>(until);
    ASSERT_TRUE(thenUntil()) << "the bot reached the race event, but not what comes after";
  }
};

TEST_F(GoalWheelScreenshotTest, TheWholeWheelAndItsPointerAreInsideThePortraitFrameAtEverySize) {
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  ASSERT_NO_FATAL_FAILURE(PlayUntil(game, RaceEvent::ChallengeStart));
  game.StepSeconds(2.5);  // the camera has settled on the wheel

  for (const glm::ivec2 size : kPortraitSizes) {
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
    const engine::UiRect rim = BoardPart("Board/Rim")->GetComponent<engine::RectTransform>()->screenBounds();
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

// 2.5 s after the wheel's prize has flown, the judge is walking the user along its marks.
TEST_F(GoalWheelScreenshotTest, AtTheJudgeTheJudgeIsOnScreenAndTheGradeIsNamed) {
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  const engine::GameObject* grade = nullptr;
  ASSERT_NO_FATAL_FAILURE(PlayUntil(game, RaceEvent::ChallengeEnd, [&grade] {
    grade = engine::GameObject::Find("GradeText");
    return grade && grade->activeInHierarchy();
  })) << "no grade named at the first mark";
  game.StepSeconds(0.5);  // its pop has ended
  const engine::GameObject* canvas = engine::GameObject::Find("JudgeCanvas");
  ASSERT_NE(canvas, nullptr);
  const engine::Transform* figure = canvas->transform()->parent()->Find("Figure");
  ASSERT_NE(figure, nullptr);
  const engine::GameObject* judge = figure->gameObject();
  EXPECT_FALSE(BoardPart("Board") && BoardPart("Board")->activeInHierarchy()) << "the wheel has left";

  for (const glm::ivec2 size : kPortraitSizes) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    const render::PixelImage shot = DrawFrames(game.runtime(), size, "judge_" + std::to_string(size.x) + ".png");
    ASSERT_EQ(shot.width(), size.x);
    // The judge's dark suit where the camera projects its body.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 body = camera->WorldToScreenPoint(judge->transform()->position() + glm::vec3(0, 0.8f, 0));
    ASSERT_GT(body.z, 0.0f) << "the judge is behind the camera";
    ASSERT_TRUE(body.x >= 0 && body.y >= 0 && body.x < size.x && body.y < size.y)
        << "the judge is off the screen at " << body.x << ", " << body.y;
    const glm::vec4 suit = shot.Get(static_cast<int>(body.x), size.y - 1 - static_cast<int>(body.y));
    EXPECT_LT(suit.r + suit.g + suit.b, 1.2f) << "the judge's body is not drawn there";
    // The grade's label, inside the frame, with a catalogue text.
    const engine::UiRect box = grade->GetComponent<engine::RectTransform>()->screenBounds();
    EXPECT_GE(box.min.x, 0.0f);
    EXPECT_LE(box.max.x, static_cast<float>(size.x));
    EXPECT_LE(box.max.y, static_cast<float>(size.y));
    const std::string& named = grade->GetComponent<engine::Text>()->text();
    EXPECT_FALSE(named.empty());
  }
}

}  // namespace
