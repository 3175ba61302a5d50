// A race in the desktop window: the window's focus events (as SDL delivers them) pause it, and
// the player goes on with a click on the resume button (the save on pausing is tested headless). The game is the real
// one, booted on a fresh data folder, shown in a window on a private Xvfb.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "content/popups/UiBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GM.h"
#include "game/core/RaceStatus.h"
#include "game/ingame/InGamePauseView.h"
#include "render/SdlWindow.h"
#include "render/VirtualDisplay.h"
#include "render/WindowDriver.h"
#include "tests/support/BootedGame.h"
#include "tests/support/TempDir.h"

namespace {

// Stands for the race: it adds up the scaled frame time, so it stops while the time scale is zero
// and shows whether the game goes on.
class RaceClock : public engine::Behaviour {
 public:
  double seconds = 0;

 protected:
  void Update() override { seconds += engine::Time::deltaTime(); }
};

// Queues a window event as if the system had sent it. SDL copies the event, so the local one may
// go, and the window id ties it to this window. It takes effect when the driver next polls.
void PushWindowEvent(render::SdlWindow& window, Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window.handle());
  event.window.event = what;
  SDL_PushEvent(&event);
}

// Queues a press or a release of the left button. The point is in window coordinates, with y
// counted down from the top.
void PushMouseButton(render::SdlWindow& window, glm::ivec2 at, bool down) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = SDL_GetWindowID(window.handle());
  event.button.button = SDL_BUTTON_LEFT;
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.x = at.x;
  event.button.y = at.y;
  SDL_PushEvent(&event);
}

TEST(WindowPauseTest, TheWindowLosingTheFocusPausesTheRaceAndAClickOnResumeGoesOn) {
  std::string why;
  auto display = render::VirtualDisplay::Start(why);
  if (!display) GTEST_SKIP() << "Xvfb cannot start here: " << why;
  TempDir dir;
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());

  engine::GameObject* canvas = engine::GameObject::Create("PauseCanvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(50);
  canvas->AddComponent<engine::CanvasScaler>();
  canvas->AddComponent<engine::RectTransform>();
  engine::Button* resume = UiBuilder::AddButton(*canvas, "ResumeBtn", {0, 0}, {320, 140}, engine::Colors::White, "▶");
  canvas->AddComponent<InGamePauseView>()->ResumeBtn = resume;
  auto* race = engine::GameObject::Create("Race")->AddComponent<RaceClock>();
  // The race state outlives this test's objects, so it is set to Play here and back to None at the
  // end.
  RaceStatus::StateChanged(GameState::Play);

  render::WindowDriver driver(game.runtime());
  render::WindowRunOptions options;
  // No frame count is set: the run ends through the quit request that the hook makes at frame 50.
  options.size = {360, 640};
  ASSERT_TRUE(driver.Open(options, why)) << why;
  render::SdlWindow& window = *driver.window();

  int frame = 0;
  double stoppedAt = -1, afterComingBack = -1;
  // Starts at a value no time scale has, so the check for zero fails if frame 30 is never reached.
  float scaleWhilePaused = -1;
  bool resumeShownWhilePaused = false;
  // Works at the end of a frame, so an event pushed here is met by a later one. The timeline is:
  // focus lost at 10, focus back at 30, press at 40, release at 41, quit at 50. The lambda holds
  // references to the locals above, so the hook is removed after the run.
  const engine::FrameHookId hook = game.runtime().AddFrameHook(engine::FramePhase::EndOfFrame, [&] {
    ++frame;
    if (frame == 10) PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
    // Read a frame after the event was queued, when the pause should hold. Any time that passes
    // from here to frame 40 breaks the equality checked below.
    if (frame == 11) stoppedAt = race->seconds;
    if (frame == 30) {
      scaleWhilePaused = engine::Time::timeScale();
      resumeShownWhilePaused = resume->gameObject()->activeInHierarchy();
      PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_GAINED);
    }
    if (frame == 40) {
      afterComingBack = race->seconds;
      const glm::vec2 centre = resume->GetComponent<engine::RectTransform>()->screenCenter();
      // The UI counts y up from the bottom and SDL counts it down from the top. In a window 640
      // high, a centre at 320 becomes 640 - 1 - 320 = 319.
      const glm::ivec2 at{static_cast<int>(centre.x), window.DrawableSize().y - 1 - static_cast<int>(centre.y)};
      PushMouseButton(window, at, true);
    }
    // The release comes a frame after the press, so that the two arrive in separate frames as with
    // a real click.
    if (frame == 41) {
      const glm::vec2 centre = resume->GetComponent<engine::RectTransform>()->screenCenter();
      PushMouseButton(window, {static_cast<int>(centre.x), window.DrawableSize().y - 1 - static_cast<int>(centre.y)},
                      false);
    }
    if (frame == 50) engine::Application::Quit();
  });
  ASSERT_EQ(driver.Run(), 0);
  game.runtime().RemoveFrameHook(hook);

  EXPECT_EQ(scaleWhilePaused, 0.0f);
  EXPECT_TRUE(resumeShownWhilePaused);
  EXPECT_EQ(afterComingBack, stoppedAt) << "regaining the focus alone does not go on";
  EXPECT_GT(race->seconds, stoppedAt) << "the click on resume does";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(resume->gameObject()->activeInHierarchy());
  RaceStatus::StateChanged(GameState::None);
  // The quit request belongs to the process, so it is cleared for whatever runs next.
  engine::Application::ResetQuitRequest();
}

}  // namespace
