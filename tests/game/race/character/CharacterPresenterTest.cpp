/*
 * Drives characters on a test course and checks what their presenters do with changes to the
 * model, with physics steps and with pointer input. Some tests write to the model and then read
 * events, vibrations, positions, animation or colliders. Others put a CallLog in place of the
 * model's three current states, so that the order of the forwarded calls can be compared as text.
 * FixedSteps runs the walking, while a frame run with Step delivers the pointer samples fed just
 * before it.
 */
#include "game/race/character/CharacterPresenter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/race/gimmicks/IAnimatorState.h"
#include "game/race/gimmicks/IMoveState.h"
#include "game/race/gimmicks/ITransitionState.h"
#include "game/race/gimmicks/collect/CollectMoveState.h"
#include "game/race/gimmicks/run/RunMoveState.h"
#include "tests/game/race/RaceTestCourse.h"

namespace {

// Stands in for the three current states and writes down every call it gets.
struct CallLog {
  std::vector<std::string> calls;

  struct Animation : IAnimatorState {
    explicit Animation(CallLog& log) : log(log) {}
    void ChangeState() override { log.calls.push_back("A enter"); }
    void Drag(glm::vec2) override { log.calls.push_back("A drag"); }
    void Tap(bool b) override { log.calls.push_back(b ? "A down" : "A up"); }
    CallLog& log;
  };
  struct Move : IMoveState {
    explicit Move(CallLog& log) : log(log) {}
    void ChangeState() override { log.calls.push_back("M enter"); }
    // Cuts the factor's text after three characters: 1.0 prints as "1.000000" and is logged as "M
    // drag 1.0".
    void Drag(glm::vec2, float prec) override { log.calls.push_back("M drag " + std::to_string(prec).substr(0, 3)); }
    void Tap(bool b) override { log.calls.push_back(b ? "M down" : "M up"); }
    CallLog& log;
  };
  struct Transition : ITransitionState {
    explicit Transition(CallLog& log) : log(log) {}
    void Drag(glm::vec2) override { log.calls.push_back("T drag"); }
    void Tap(bool b) override { log.calls.push_back(b ? "T down" : "T up"); }
    void Item(int32_t n) override { log.calls.push_back("T item " + std::to_string(n)); }
    CallLog& log;
  };

  Animation animation{*this};
  Move move{*this};
  Transition transition{*this};

  // Hands the model plain pointers into this log, so the log has to outlive the steps and model
  // calls that follow.
  void Install(CharacterModel& model) {
    model.NowAnimatorState = &animation;
    model.NowMoveState = &move;
    model.NowTransitionState = &transition;
  }
};

class CharacterPresenterTest : public ::testing::Test {
 protected:
  // A press and a release fed before one frame: both reach the presenter in that frame.
  void PressAndRelease() {
    engine::Input::FeedPointer({100, 100}, true);
    engine::Input::FeedPointer({100, 100}, false);
    course.Step();
  }

  RaceTestCourse course;
};

TEST_F(CharacterPresenterTest, ARepeatedStateRunsNoEntryAction) {
  auto* user = course.MakeUser();
  CharacterModel& model = *user->Model;
  model.SetItemCount(3);
  model.SetState(GimmickType::FallDown);
  // Entering the state for the first time scatters the three items the character carries.
  EXPECT_EQ(RaceTestCourse::ScatteredDropItems(model), 3);
  auto* animator = user->GetComponentInChildren<engine::Animator>();
  // "Dance" serves as a marker. If the entry action ran again, it would replace this animation
  // with "FallDown".
  animator->Play("Dance", 0);

  model.SetState(GimmickType::FallDown);
  EXPECT_EQ(RaceTestCourse::ScatteredDropItems(model), 3) << "no second scatter";
  EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Dance")) << "no second \"FallDown\"";
}

TEST_F(CharacterPresenterTest, TheFirstRivalIsSlowedInTheFirstThreeStages) {
  struct Case {
    int32_t playerId, stage;
    float prec;
  };
  // Player 2 gets 0.6, 0.7 and 0.8 in stages 1 to 3. The other rows are the borders of that rule:
  // stage 0, stage 4, and players 1 and 3, which stay at 1.0.
  for (const Case& c : std::vector<Case>{
           {2, 1, 0.6f}, {2, 2, 0.7f}, {2, 3, 0.8f}, {2, 4, 1.0f}, {3, 1, 1.0f}, {1, 2, 1.0f}, {2, 0, 1.0f}}) {
    EXPECT_FLOAT_EQ(CharacterPresenter::SpeedFactor(c.playerId, c.stage), c.prec)
        << "player " << c.playerId << " stage " << c.stage;
  }
}

TEST_F(CharacterPresenterTest, InStageTwoTheFirstRivalWalksSevenTenthsAsFarAsTheSecond) {
  RaceTestCourse::SetStage(2);
  auto* first = course.MakeRival(2, {-2, 0, 0});
  auto* second = course.MakeRival(3, {2, 0, 0});
  for (auto* rival : {first, second}) {
    rival->Model->SetDirection({0, 1});
    rival->Model->SetMove(true);
  }
  course.FixedSteps(5);  // lands on the ground and faces the steering
  // The way is measured from here, so that landing and turning do not count towards it.
  const float firstStart = first->transform()->position().z, secondStart = second->transform()->position().z;
  course.FixedSteps(50);
  const float firstWay = first->transform()->position().z - firstStart;
  const float secondWay = second->transform()->position().z - secondStart;
  // Player 3 has the factor 1.0 and so covers the full distance. That makes it the yardstick for
  // player 2, whose factor in stage 2 is 0.7.
  EXPECT_NEAR(secondWay, RaceTestCourse::kMoveSpeed * 50 * RaceTestCourse::kStep, 0.01f);
  EXPECT_NEAR(firstWay / secondWay, 0.7f, 0.001f);
}

TEST_F(CharacterPresenterTest, StepsAndTapsReachTheThreeStatesInOrder) {
  auto* user = course.MakeUser();
  CallLog log;
  log.Install(*user->Model);
  user->Model->SetMove(true);
  course.FixedSteps(1);
  PressAndRelease();
  // The frame may run steps of its own before the taps, so the taps are read from the end of the
  // log and the first step's three calls from its beginning.
  std::vector<std::string> taps(log.calls.end() - 6, log.calls.end());
  EXPECT_EQ((std::vector<std::string>{"A drag", "M drag 1.0", "T drag"}),
            std::vector<std::string>(log.calls.begin(), log.calls.begin() + 3));
  EXPECT_EQ((std::vector<std::string>{"A down", "M down", "T down", "A up", "M up", "T up"}), taps);
}

// Has a suite of its own because googletest does not allow TEST and TEST_F to share a suite name.
// Without the fixture, each round builds its own course, and no character from an earlier round is
// there to take the input.
TEST(CharacterPresenterTapTest, ACharacterThatIsClearedDeadOrStoppedTakesNoTaps) {
  enum class Stop { Clear, Death, NotMoving };
  for (Stop stop : {Stop::Clear, Stop::Death, Stop::NotMoving}) {
    RaceTestCourse fresh;
    auto* user = fresh.MakeUser();
    CharacterModel& model = *user->Model;
    model.SetMove(true);
    if (stop == Stop::Clear) model.SetClear();
    if (stop == Stop::Death) model.SetDeath();
    if (stop == Stop::NotMoving) model.SetMove(false);
    CallLog log;
    // Installed after the model was stopped, so that calls made by the stopping itself stay out of
    // the log.
    log.Install(model);
    engine::Input::FeedPointer({100, 100}, true);
    engine::Input::FeedPointer({100, 100}, false);
    fresh.Step();
    for (const std::string& call : log.calls) {
      EXPECT_EQ(call.find(" down"), std::string::npos) << static_cast<int>(stop);
      EXPECT_EQ(call.find(" up"), std::string::npos) << static_cast<int>(stop);
    }
    // A cleared character may still receive steps, so an empty log is demanded only for the dead
    // and the stopped one.
    if (stop != Stop::Clear) {
      EXPECT_TRUE(log.calls.empty()) << "no steps either";
    }
  }
}

TEST_F(CharacterPresenterTest, TheUserAnnouncesItsFinishAndDeathRivalsOnlyTheirArrival) {
  auto* user = course.MakeUser();
  auto* rival = course.MakeRival(2, {3, 0, 0});
  // The rival dies first, while the event list is still empty, so a report of its death could not
  // be mistaken for another event. It still reports its arrival afterwards, and so does the user
  // after its own death.
  rival->Model->SetDeath();
  EXPECT_TRUE(course.events.empty()) << "rivals' deaths are not reported";
  rival->Model->SetClear();
  user->Model->SetDeath();
  user->Model->SetClear();
  EXPECT_EQ(course.events, (std::vector<std::string>{"NPCClear", "GameOver", "Finish"}));
  EXPECT_FALSE(user->GetComponent<engine::CharacterController>()->enabled()) << "out of reach after the goal";
  EXPECT_FALSE(rival->GetComponent<engine::CharacterController>()->enabled());
  rival->Model->SetState(GimmickType::Dance);
  EXPECT_FALSE(rival->GetComponent<engine::CharacterController>()->enabled()) << "dancing keeps it out of reach";
}

TEST_F(CharacterPresenterTest, TheUsersItemChangesBuzzAndReachTheTransitionState) {
  auto* user = course.MakeUser();
  CallLog log;
  log.Install(*user->Model);
  user->Model->SetItemCount(4);
  // Comparing the whole log also shows that the animator and move states hear nothing of an item
  // change, and that one change makes one call.
  EXPECT_EQ(log.calls, std::vector<std::string>{"T item 4"});
  EXPECT_EQ(course.vibrations, std::vector<VibrateType>{VibrateType::Medium});
}

TEST_F(CharacterPresenterTest, ARivalAboveItsCapIsPutBackAtOnceAndSizedForTheCap) {
  NPCEntity record = RaceTestCourse::Rival();
  record.OverItemCount = 6;
  auto* rival = course.MakeRival(2, {0, 0, 0}, record);
  rival->Model->SetItemCount(7);
  EXPECT_EQ(rival->Model->ItemCount(), 6);
  // Six items give 1 + 0.02 * 6 = 1.12. A body still sized for the seventh item would be at 1.14.
  EXPECT_FLOAT_EQ(rival->View()->BodyScale(), 1.0f + 0.02f * 6);
  // The second write starts from the cap itself and overshoots it by far more than one, yet the
  // count ends at 6 again.
  rival->Model->SetItemCount(15);
  EXPECT_EQ(rival->Model->ItemCount(), 6);
  EXPECT_TRUE(course.vibrations.empty()) << "rivals never vibrate";
}

TEST_F(CharacterPresenterTest, RivalsWalkAndRunAtTheirRecordsSpeedAndPickUpAtItsRate) {
  NPCEntity record = RaceTestCourse::Rival();
  record.MoveSpeed = 7.5f;
  record.GetItemRate = 0.7f;
  auto* rival = course.MakeRival(2, {0, 0, 0}, record);
  // Both move states have to take the speed from the record, since a rival changes between
  // collecting and running.
  EXPECT_FLOAT_EQ(rival->GetComponent<CollectMoveState>()->speed(), 7.5f);
  EXPECT_FLOAT_EQ(rival->GetComponent<RunMoveState>()->speed(), 7.5f);
  EXPECT_FLOAT_EQ(rival->Model->GetItemRate, 0.7f);
  // The stock of drop items is complete as soon as the rival is made, before it has picked up or
  // scattered anything.
  EXPECT_EQ(rival->Model->DropItems.size(), static_cast<size_t>(RaceTestCourse::kMaxStock));
}

}  // namespace
