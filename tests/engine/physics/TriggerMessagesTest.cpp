/*
 * Records the enter, stay and exit messages between characters and triggers, and checks how many
 * come, in what order and to whom. MessageLog components write into the scene's log, each line
 * starting with the name of the object that heard the message. An overlap gives one enter, a stay
 * in that same step and in each later step it lasts, and one exit, also when it ends because
 * something was switched off or destroyed. Since a Step is one fixed step, the stay counts equal
 * the steps spent overlapping.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

namespace {

using Lines = std::vector<std::string>;

class TriggerMessagesTest : public ::testing::Test, public PhysicsScene {
 protected:
  // A character walking through a trigger 0.1 thick across its path at z = 3.
  engine::CharacterController* WalkThroughGate(float speed) {
    gate = Box("Gate", {0, 1, 3}, {10, 2, 0.1f}, /*trigger=*/true);
    auto* character = Character("Runner", {0, 0, 0});
    character->gameObject()->AddComponent<Walker>(glm::vec3(0, 0, speed));
    Listen(character);
    Listen(gate);
    return character;
  }
  // Set by WalkThroughGate and null before it; tests that build their own trigger use a local of
  // the same name.
  engine::BoxCollider* gate = nullptr;
};

TEST_F(TriggerMessagesTest, EnterOnceStayOnEveryStepOfTheOverlapExitOnce) {
  WalkThroughGate(5.0f);  // 0.1 per step: the capsule (1 across) overlaps the gate for 11 steps
  Step(100);
  EXPECT_EQ(Count("Runner enter Gate"), 1);
  EXPECT_EQ(Count("Gate enter Runner"), 1);
  EXPECT_EQ(Count("Runner exit Gate"), 1);
  EXPECT_EQ(Count("Gate exit Runner"), 1);
  // The gate spans z from 2.95 to 3.05, so a capsule of radius 0.5 overlaps it while its centre is
  // between 2.45 and 3.55. At 0.1 per step that means the stops from 2.5 to 3.5, which are 11.
  EXPECT_EQ(Count("Runner stay Gate"), 11);
  // Enter, then stay at once, and exit only after the last stay.
  Lines runner;
  for (const auto& line : log) {
    // Only the start of the line counts, because the gate's own lines, such as "Gate enter
    // Runner", contain the name as well.
    if (line.rfind("Runner", 0) == 0) runner.push_back(line);
  }
  // An assertion that ends the test here, since front, back and the index below need the lines to
  // exist.
  ASSERT_GE(runner.size(), 3u);
  EXPECT_EQ(runner.front(), "Runner enter Gate");
  EXPECT_EQ(runner[1], "Runner stay Gate");
  EXPECT_EQ(runner.back(), "Runner exit Gate");
}

TEST_F(TriggerMessagesTest, AThinTriggerIsNotMissedAtAnySpeed) {
  // At 30 a step covers 0.6, less than the 1.1 of overlap, so some step ends inside the gate. At
  // 1000 a step covers 20 and none does, so the path between the two positions has to be tested,
  // and the pass still gives a stay.
  for (float speed : {30.0f, 1000.0f}) {
    SCOPED_TRACE(speed);
    PhysicsScene scene;
    auto* gate = scene.Box("Gate", {0, 1, 3}, {10, 2, 0.1f}, true);
    auto* character = scene.Character("Runner", {0, 0, 0});
    character->gameObject()->AddComponent<Walker>(glm::vec3(0, 0, speed));
    scene.Listen(character);
    scene.Listen(gate);
    scene.Step(20);
    EXPECT_EQ(scene.Count("Runner enter Gate"), 1);
    EXPECT_EQ(scene.Count("Gate enter Runner"), 1);
    EXPECT_GE(scene.Count("Runner stay Gate"), 1);
    EXPECT_EQ(scene.Count("Runner exit Gate"), 1);
  }
}

TEST_F(TriggerMessagesTest, SwitchingAColliderOffMidOverlapEndsItOnce) {
  struct Case {
    const char* what;
    void (*switchOff)(engine::Collider& gate);
  };
  // The two ways off differ: one disables the collider alone, the other deactivates the whole
  // object.
  const Case cases[] = {
      {"disabled", [](engine::Collider& g) { g.SetEnabled(false); }},
      {"object deactivated", [](engine::Collider& g) { g.gameObject()->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene scene;
    auto* gate = scene.Box("Gate", {0, 1, 0}, {4, 4, 4}, true);
    auto* character = scene.Character("Runner", {0, 0, 0});
    scene.Listen(character);
    // The character stands still inside the gate, yet gets a stay in each of the 3 steps. That
    // number must not grow after the switch.
    scene.Step(3);
    ASSERT_EQ(scene.Count("Runner enter Gate"), 1);
    c.switchOff(*gate);
    scene.Step(5);
    EXPECT_EQ(scene.Count("Runner exit Gate"), 1);
    EXPECT_EQ(scene.Count("Runner stay Gate"), 3) << "no stay once it is off";
    scene.log.clear();
    // Each case turned off only one of these, so turning both on restores either of them.
    gate->SetEnabled(true);
    gate->gameObject()->SetActive(true);
    scene.Step(1);
    EXPECT_EQ(scene.log, (Lines{"Runner enter Gate", "Runner stay Gate"})) << "switched on again, it starts over";
  }
}

TEST_F(TriggerMessagesTest, ACharacterSwitchedOffEndsItsOverlapsToo) {
  auto* gate = Box("Gate", {0, 1, 0}, {4, 4, 4}, true);
  auto* character = Character("Runner", {0, 0, 0});
  Listen(gate);
  Step(2);
  character->SetEnabled(false);
  Step(2);
  // The log holds the gate's side alone, so the exit is told to the partner that is still on.
  EXPECT_EQ(log, (Lines{"Gate enter Runner", "Gate stay Runner", "Gate stay Runner", "Gate exit Runner"}));
}

TEST_F(TriggerMessagesTest, DestroyingATriggerMidOverlapTellsTheExitAtTheDestruction) {
  auto* gate = Box("Gate", {0, 1, 0}, {4, 4, 4}, true);
  auto* character = Character("Runner", {0, 0, 0});
  Listen(character);
  Step(1);
  engine::Object::Destroy(gate->gameObject());
  Step(1);  // destroyed at the end of this frame, after its stay
  // Destroy waits for the end of the frame, so the second step still brings a stay before the
  // exit. The two steps after this must not tell the exit again.
  EXPECT_EQ(log, (Lines{"Runner enter Gate", "Runner stay Gate", "Runner stay Gate", "Runner exit Gate"}));
  Step(2);
  EXPECT_EQ(Count("Runner exit Gate"), 1);
}

TEST_F(TriggerMessagesTest, AMessageThatSwitchesTheTriggerOffStopsItsStay) {
  // Collecting: the item goes away in the enter, so there is no stay and one exit.
  class Collector : public engine::Component {
   public:
    // This switches the item off while the enter is being told, so the overlap has to be looked at
    // again before the stay goes out.
    void OnTriggerEnter(engine::Collider& other) override { other.gameObject()->SetActive(false); }
  };
  auto* item = Ball("Item", {0, 1, 0}, 0.5f);
  auto* character = Character("Runner", {0, 0, 0});
  character->gameObject()->AddComponent<Collector>();
  Listen(character);
  Step(3);
  // The log component sits on the same object as the collector and still hears the enter, even
  // though the item is switched off in that round.
  EXPECT_EQ(log, (Lines{"Runner enter Item", "Runner exit Item"}));
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(TriggerMessagesTest, TwoCharactersThatTouchAreBothToldTheOlderFirst) {
  auto* older = Character("Older", {0, 0, 0});
  auto* younger = Character("Younger", {0, 0, 3});
  // The listeners are added younger first, so the order in the log can come only from the age of
  // the characters.
  Listen(younger);
  Listen(older);
  younger->gameObject()->AddComponent<Walker>(glm::vec3(0, 0, -5));
  // The centres start 3 apart and close by 0.1 per step, so they meet at a distance of 1 after
  // about 20 steps. The other half of the run provides the stays.
  Step(40);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "Older enter Younger");
  EXPECT_EQ(log[1], "Younger enter Older");
  EXPECT_EQ(Count("Older enter Younger"), 1);
  // They stand a skin apart and keep touching.
  EXPECT_GT(Count("Younger stay Older"), 10);
  EXPECT_EQ(Count("Older exit Younger"), 0);
}

TEST_F(TriggerMessagesTest, StillCollidersTellEachOtherNothing) {
  Box("Wall", {0, 1, 0}, {4, 4, 4});
  auto* item = Ball("Item", {0, 1, 0}, 0.5f);
  Listen(item);
  // The false makes this ball solid. The character's feet are inside it, but with no trigger and
  // no second character in the pair there is nothing to tell.
  auto* solidBall = Ball("Solid", {5, 0, 0}, 0.5f, false);
  auto* character = Character("Runner", {5, 0, 0});
  Listen(character);
  Step(3);
  EXPECT_TRUE(log.empty()) << "a trigger in a wall, a character on a solid: no messages";
  (void)solidBall;
}

TEST_F(TriggerMessagesTest, IgnoredLayersTellNoMessages) {
  // The pair is ignored before the gate gets layer 4, so the character standing inside it on layer
  // 0 gets no enter in any step.
  engine::Physics::IgnoreLayerCollision(0, 4);
  auto* gate = Box("Gate", {0, 1, 0}, {4, 4, 4}, true);
  gate->gameObject()->SetLayer(4);
  auto* character = Character("Runner", {0, 0, 0});
  Listen(character);
  Step(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerMessagesTest, ColliderFollowsItsObjectWhenMovedByAParent) {
  engine::GameObject* field = engine::GameObject::Create("Field");
  engine::GameObject* itemObject = engine::GameObject::Create("Item", field->transform());
  itemObject->AddComponent<engine::SphereCollider>(0.5f)->isTrigger = true;
  auto* character = Character("Runner", {0, 0, 20});
  Listen(character);
  Step(2);
  EXPECT_TRUE(log.empty());
  // Only the parent is moved. The item has no offset of its own, so it lands at (0, 1, 20), in the
  // middle of the standing capsule, and one step is enough for both enter and stay.
  field->transform()->SetPosition({0, 1, 20});
  Step(1);
  EXPECT_EQ(log, (Lines{"Runner enter Item", "Runner stay Item"}));
}

}  // namespace
