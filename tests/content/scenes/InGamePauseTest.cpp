// A race the player turns away from (the window loses the focus or is minimised) stands still
// and is saved; the resume button goes on where it stopped. Driven headless with the focus and
// background events the window sends.
#include <gtest/gtest.h>

#include <string>

#include "content/popups/UiBuilder.h"
#include "content/screens/InGameScreen.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/boot/ZorvGameManager.h"
#include "game/core/GM.h"
#include "game/core/GameReport.h"
#include "game/core/GameStandstill.h"
#include "game/core/GlobalSceneName.h"
#include "game/core/RaceStatus.h"
#include "game/core/Service.h"
#include "game/ingame/InGamePauseView.h"
#include "game/services/PlayerService.h"
#include "tests/support/BootedGame.h"
#include "tests/support/TempDir.h"

namespace {

// Stands in for the race: how far it got, in game time and in physics steps.
class RaceClock : public engine::Behaviour {
 public:
  // Adds up scaled frame time, while fixedSteps counts physics steps. The tests compare both,
  // because a pause has to stop the frames' time and the physics alike.
  double seconds = 0;
  int fixedSteps = 0;

 protected:
  void Update() override { seconds += engine::Time::deltaTime(); }
  void FixedUpdate() override { ++fixedSteps; }
};

// False both when no object of that name is found and when it or a parent is inactive.
bool Shown(const char* name) {
  const engine::GameObject* object = engine::GameObject::Find(name);
  return object && object->activeInHierarchy();
}

class InGamePauseTest : public ::testing::Test {
 protected:
  // Builds a small canvas with its own pause view on top of the booted game. The view gets its
  // button before the first step, and that closing step lets the new components start before a
  // test acts on them.
  void SetUp() override {
    ASSERT_TRUE(game.booted());
    engine::GameObject* canvas = engine::GameObject::Create("PauseCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    canvas->AddComponent<engine::RectTransform>();
    resume = UiBuilder::AddButton(*canvas, "ResumeBtn", {0, 0}, {300, 100}, engine::Colors::White, "▶");
    canvas->AddComponent<InGamePauseView>()->ResumeBtn = resume;
    race = engine::GameObject::Create("Race")->AddComponent<RaceClock>();
    game.Step();
  }
  // The race state is static and outlives the fixture, so it is put back to None here, while the
  // game member still exists.
  void TearDown() override { RaceStatus::StateChanged(GameState::None); }

  bool ResumeShown() const { return resume->gameObject()->activeInHierarchy(); }
  // Plays for one second first, so the clock has moved and a race that stands still can be told
  // from one that never started.
  void StartRace() {
    RaceStatus::StateChanged(GameState::Play);
    game.StepSeconds(1.0);
  }

  // Declared before the game, which keeps its data there: members are destroyed in reverse order,
  // so the folder outlasts the game.
  TempDir dir;
  BootedGame game{dir.path()};
  engine::Button* resume = nullptr;
  RaceClock* race = nullptr;
};

TEST_F(InGamePauseTest, TurningAwayMidRaceFreezesItSavesAndTheResumeButtonGoesOnWhereItStopped) {
  struct Case {
    const char* what;
    void (*turnAway)(engine::Runtime&);
    void (*comeBack)(engine::Runtime&);
  };
  const Case cases[] = {
      {"the window loses the focus", [](engine::Runtime& r) { r.SendApplicationFocus(false); },
       [](engine::Runtime& r) { r.SendApplicationFocus(true); }},
      {"the window is minimised", [](engine::Runtime& r) { r.SendApplicationPause(true); },
       [](engine::Runtime& r) { r.SendApplicationPause(false); }},
  };
  // Read once and raised by 7 in each case, so after both cases the count expected from the save
  // is the first value plus 14.
  int gauge = Service::Player()->PlayerLaserParamCount();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartRace();
    EXPECT_FALSE(ResumeShown());
    // Kept in memory only until the next save.
    Service::Player()->AddToPlayerItemParamCount(7);
    gauge += 7;
    // Taken right before turning away, with no step in between. The comparisons further down can
    // be exact, since frames at time scale 0 add nothing.
    const double stoppedAt = race->seconds;
    const int stepsAt = race->fixedSteps;
    const double gameTime = engine::Time::timeAsDouble();

    c.turnAway(game.runtime());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GM::I()->IsInGamePause());
    // Three seconds away and one more after coming back are stepped, all of which must leave the
    // clock, the physics steps and the game time untouched.
    game.StepSeconds(3.0);
    c.comeBack(game.runtime());
    game.StepSeconds(1.0);
    EXPECT_EQ(race->seconds, stoppedAt) << "coming back alone does not go on";
    EXPECT_EQ(race->fixedSteps, stepsAt);
    EXPECT_EQ(engine::Time::timeAsDouble(), gameTime);
    EXPECT_TRUE(ResumeShown());

    ASSERT_TRUE(game.Click("ResumeBtn"));
    EXPECT_FALSE(ResumeShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GM::I()->IsInGamePause());
    // The click takes one frame with time running again, so the clock is ahead by one kFrame and
    // none of the four seconds are made up.
    EXPECT_NEAR(race->seconds, stoppedAt + BootedGame::kFrame, 1e-6) << "one frame on from where it stopped";
    // Ends this race so that StartRace in the next case begins a new one.
    RaceStatus::StateChanged(GameState::None);
  }
  // After the restart the count has to come from what was saved, not from memory.
  game.Restart();
  EXPECT_EQ(Service::Player()->PlayerLaserParamCount(), gauge) << "each pause saved the game";
}

TEST_F(InGamePauseTest, OutsideARaceOrUnderAnOfferThatHoldsItTheFocusLossOnlySaves) {
  // No race has been started yet, so there is nothing to hold.
  game.runtime().SendApplicationFocus(false);
  game.Step();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "before the start nothing stands still";
  EXPECT_FALSE(ResumeShown());
  game.runtime().SendApplicationFocus(true);

  StartRace();
  // An offer (the user-skin popup) holds the race and will let it go itself.
  GameStandstill::Hold(StandstillReason::SkinOffer);
  Service::Player()->AddToPlayerItemParamCount(5);
  // Read after adding the 5, so it is the count the save must contain.
  const int gauge = Service::Player()->PlayerLaserParamCount();
  game.runtime().SendApplicationFocus(false);
  game.Step();
  EXPECT_FALSE(ResumeShown()) << "no resume button over the offer";
  EXPECT_FALSE(GM::I()->IsInGamePause());
  // The focus has not come back at this point. Time runs again as soon as the offer lets go, which
  // shows that the focus loss added no hold of its own.
  GameStandstill::Release(StandstillReason::SkinOffer);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  game.Restart();
  EXPECT_EQ(Service::Player()->PlayerLaserParamCount(), gauge);
}

TEST_F(InGamePauseTest, ARaceThatEndsWhilePausedDoesNotLeaveTheGameFrozen) {
  StartRace();
  game.runtime().SendApplicationFocus(false);
  ASSERT_EQ(engine::Time::timeScale(), 0.0f);
  // The scene is loaded again for a new race: it reports its state as None when it is set up.
  RaceStatus::StateChanged(GameState::None);
  // Checked without a step in between: the change of state itself has to release the pause.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(GM::I()->IsInGamePause());
}

}  // namespace

namespace {

// Holds the steering stick pushed up (ahead), as a thumb would.
void HoldStick(BootedGame& game) {
  engine::GameObject* knob = engine::GameObject::Find(InGameScreen::kKnobName);
  ASSERT_NE(knob, nullptr);
  const auto corners = knob->GetComponent<engine::RectTransform>()->GetWorldCorners();
  // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 100) and (200,
  // 200) give (150, 150), and the drag then ends at (150, 210).
  const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
  engine::Input::FeedPointer(centre, true);
  // The press needs a frame of its own before the drag, so that the stick sees it begin on the
  // knob. The pointer stays down afterwards, and the stick is held until ReleaseStick.
  game.Step();
  engine::Input::FeedPointer(centre + glm::vec2(0, 60), true);
  game.Step();
}

void ReleaseStick(BootedGame& game) {
  engine::Input::FeedPointer({0, 0}, false);
  game.Step();
}

// The real race of the race scene, started with its start button and run with the stick.
TEST(InGamePauseRaceTest, TheRealRaceStandsStillWhileThePlayerIsAwayAndGoesOnFromTheSamePlace) {
  TempDir dir;
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  ASSERT_TRUE(game.Click("StartBtn"));
  HoldStick(game);
  game.StepSeconds(1.5);
  const IRaceStateProvider* race = GameReport::RaceState();
  ASSERT_NE(race, nullptr);
  ASSERT_TRUE(race->User().has_value());
  // This is where the user stands after 1.5 seconds of running, not the start mark.
  const float startZ = race->User()->Z;
  ASSERT_GT(startZ, 2.0f) << "the user ran from the start mark";
  EXPECT_FALSE(Shown("ResumeBtn"));

  // The window lets go of the thumb when it loses the focus.
  game.runtime().SendApplicationFocus(false);
  // Steps one frame with the race already paused, so the check below also covers that frame.
  ReleaseStick(game);
  const float stoppedZ = GameReport::RaceState()->User()->Z;
  EXPECT_EQ(stoppedZ, startZ) << "not a step further";
  game.StepSeconds(2.0);
  EXPECT_EQ(GameReport::RaceState()->User()->Z, stoppedZ);
  EXPECT_TRUE(Shown("ResumeBtn"));
  game.runtime().SendApplicationFocus(true);

  ASSERT_TRUE(game.Click("ResumeBtn"));
  EXPECT_FALSE(Shown("ResumeBtn"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The stick was released during the pause and has to be pressed again for the user to run.
  HoldStick(game);
  game.StepSeconds(0.5);
  const float movedZ = GameReport::RaceState()->User()->Z;
  EXPECT_GT(movedZ, stoppedZ) << "the race goes on";
  // Half a second on foot covers only a few units, so a limit of 10 rules out a jump that makes up
  // for the time away.
  EXPECT_LT(movedZ, stoppedZ + 10.0f) << "from where it stopped";
}

TEST(InGameSkinButtonTest, TheSkinButtonOpensTheSkinSceneAndItsBackButtonReturns) {
  TempDir dir;
  BootedGame game(dir.path());
  ASSERT_TRUE(game.booted());
  ASSERT_TRUE(game.Click("SkinBtn"));
  // The step after each click lets the scene change take place before the active scene is read.
  game.Step();
  EXPECT_EQ(BootedGame::ActiveScene(), GlobalSceneName::Skin);
  ASSERT_TRUE(game.Click("BackBtn"));
  game.Step();
  EXPECT_EQ(BootedGame::ActiveScene(), GlobalSceneName::InGame);
}

}  // namespace
