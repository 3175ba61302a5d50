/*
 * Drives character capsules against boxes, tilted slabs, ledges and other capsules, and checks
 * where they end up and what they report touching. The capsules have radius 0.5 and height 2 with
 * the transform at the feet, so expected positions come from an obstacle's near face minus 0.5.
 * Most tests call Move directly and read the result straight after it; Step is used only where a
 * Walker component makes the moves. Tests that need a fresh world build a local PhysicsScene,
 * whose runtime then takes over from the fixture's.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsScene.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace {

using engine::CollisionFlags;

// The fastest move in the masters is the tricycle at 10 units/s (swimming with a full load
// reaches 8.5); 30 leaves room for faster stages.
constexpr float kFastest = 30.0f;

class CharacterControllerTest : public ::testing::Test, public PhysicsScene {};

// Thickness and move length vary together because a check of the end position alone would miss a
// 0.01 wall when one move covers 25 units.
TEST_F(CharacterControllerTest, DoesNotPassThroughAWallAtAnySpeedOrStepLength) {
  struct Case {
    const char* what;
    float thickness;
    float moveLength;  // one Move call
  };
  const Case cases[] = {
      {"thin wall, one fast step", 0.1f, kFastest * 0.02f},
      {"thin wall, one huge move", 0.1f, 25.0f},
      {"thick wall, one huge move", 2.0f, 25.0f},
      {"paper wall, one huge move", 0.01f, 25.0f},
      {"paper wall, one fast step", 0.01f, kFastest * 0.02f},
      {"wall 0.02, one huge move", 0.02f, 25.0f},
      {"wall 0.05, one huge move", 0.05f, 25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PhysicsScene scene;
    scene.Box("Wall", {0, 1, 5}, {10, 2, c.thickness});
    auto* character = scene.Character("Runner", {0, 0, 0});
    const float wallFront = 5 - c.thickness / 2;
    // The short case covers 0.6 per move, so 50 moves would travel 30 units without the wall. The
    // later moves keep pressing against it, which would add up any small leak, and the last one
    // still has to report Sides.
    for (int step = 0; step < 50; ++step) character->Move({0, 0, c.moveLength});
    const float front = character->transform()->position().z + character->radius;
    EXPECT_LT(front, wallFront);
    // For the 0.1 wall the near face is at 4.95, so the capsule's front must end between 4.90 and
    // 4.95. This lower bound fails a controller that stops too early or gives up on the move.
    EXPECT_GT(front, wallFront - 0.05f) << "it should stop right at the wall";
    EXPECT_TRUE(HasFlag(character->collisionFlags(), CollisionFlags::Sides));
  }
}

TEST_F(CharacterControllerTest, WalkingAtTheFastestSpeedStopsAtAThinWall) {
  Box("Wall", {0, 1, 3}, {10, 2, 0.1f});
  auto* character = Character("Runner", {0, 0, 0});
  character->gameObject()->AddComponent<Walker>(glm::vec3(0, 0, kFastest));
  // Unhindered, 60 steps of 0.6 would carry the runner 36 units. The limit below is the wall's
  // near face, 3 - 0.05 = 2.95.
  Step(60);
  EXPECT_LT(character->transform()->position().z + character->radius, 3 - 0.05f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallItMeetsAtAnAngle) {
  Box("Wall", {0, 1, 2}, {20, 2, 0.2f});  // faces -Z
  auto* character = Character("Runner", {0, 0, 0});
  const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1)) * 0.2f;
  for (int i = 0; i < 40; ++i) character->Move(diagonal);
  const glm::vec3 at = character->transform()->position();
  // The near face is at 2 - 0.1 = 1.9, so the front has to stay between 1.85 and 1.9 while the
  // sideways part of each move goes on.
  EXPECT_LT(at.z + character->radius, 1.9f);
  EXPECT_GT(at.z + character->radius, 1.85f);
  // 40 moves of 0.2 at 45 degrees: about 5.66 units sideways, most of it kept along the wall.
  EXPECT_GT(at.x, 5.0f);
  EXPECT_NEAR(at.y, 0.0f, 1e-4f);
}

TEST_F(CharacterControllerTest, StandsGroundedOnTheGroundUnderGravity) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* character = Character("Runner", {0, 0.5f, 0});
  EXPECT_FALSE(character->isGrounded());
  // The downward part is a constant 0.196 per move, with no build-up of speed. The 0.5 drop is
  // used up in the third move, and the sideways part adds up to 30 * 0.05 = 1.5.
  for (int i = 0; i < 30; ++i) character->Move({0.05f, -9.8f * 0.02f, 0});
  EXPECT_TRUE(character->isGrounded());
  EXPECT_TRUE(HasFlag(character->collisionFlags(), CollisionFlags::Below));
  const glm::vec3 at = character->transform()->position();
  EXPECT_GE(at.y, 0.0f);
  // The capsule may rest up to a skin width above the surface, so the height is checked as a range
  // and not as exactly zero.
  EXPECT_LT(at.y, character->skinWidth + 1e-3f);
  EXPECT_NEAR(at.x, 1.5f, 1e-3f) << "walking on flat ground loses nothing";

  character->Move({0, 0.5f, 0});
  EXPECT_FALSE(character->isGrounded()) << "a move that touches nothing is not grounded";
}

TEST_F(CharacterControllerTest, StandsOnAWalkableSlopeAndSlidesOffASteepOne) {
  auto* gentle = Box("Gentle", {0, -0.5f, 0}, {4, 1, 40});
  gentle->transform()->SetEulerAngles({-20, 0, 0});  // rising towards +Z
  // This test takes no physics step, so the new rotation has to be handed to the physics world by
  // hand; without it the moves would meet a level box.
  engine::Physics::SyncTransforms();
  auto* character = Character("Runner", {0, 3, 0});
  for (int i = 0; i < 50; ++i) character->Move({0, -9.8f * 0.02f, 0});
  // The first 50 moves only bring the runner down from y = 3 and let it settle. Creep is measured
  // over the next 50, so the landing itself does not count.
  const glm::vec3 rested = character->transform()->position();
  for (int i = 0; i < 50; ++i) character->Move({0, -9.8f * 0.02f, 0});
  EXPECT_TRUE(character->isGrounded());
  EXPECT_NEAR(character->transform()->position().z, rested.z, 1e-3f) << "no creeping down a walkable slope";

  // From here on this scene's runtime is the current one, so the SyncTransforms call below acts on
  // the steep slab.
  PhysicsScene steep;
  auto* cliff = steep.Box("Steep", {0, -0.5f, 0}, {4, 1, 40});
  cliff->transform()->SetEulerAngles({-60, 0, 0});
  engine::Physics::SyncTransforms();
  auto* slider = steep.Character("Runner", {0, 3, 0});
  for (int i = 0; i < 50; ++i) slider->Move({0, -9.8f * 0.02f, 0});
  const float z = slider->transform()->position().z;
  for (int i = 0; i < 50; ++i) slider->Move({0, -9.8f * 0.02f, 0});
  // Touching a surface is not enough to be grounded: this slab tilts 60 degrees, and the slider is
  // still in contact while it slips towards -Z, the downhill side.
  EXPECT_FALSE(slider->isGrounded());
  EXPECT_LT(slider->transform()->position().z, z - 0.5f) << "a slope past the limit is slid down";
}

TEST_F(CharacterControllerTest, StepsOntoALedgeNoHigherThanTheStepOffset) {
  struct Case {
    float ledge;
    bool climbs;
  };
  // 0.29 and 0.5 lie on either side of the step offset, so the heights pin down both outcomes.
  for (const Case c : {Case{0.2f, true}, Case{0.29f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(c.ledge);
    PhysicsScene scene;
    scene.Box("Ground", {0, -0.5f, 0}, {20, 1, 40});
    scene.Box("Ledge", {0, c.ledge / 2, 6}, {20, c.ledge, 4});  // from z = 4 to 8
    auto* character = scene.Character("Runner", {0, 0.01f, 0});
    // Going 50 * 0.1 = 5 units forward is enough to pass the ledge's face at z = 4. A blocked
    // capsule stops with its centre at about 4 - 0.5 = 3.5, while a climbing one gets beyond 4.5.
    for (int i = 0; i < 50; ++i) character->Move({0, -9.8f * 0.02f, 0.1f});
    const glm::vec3 at = character->transform()->position();
    if (c.climbs) {
      EXPECT_GT(at.z, 4.5f);
      EXPECT_NEAR(at.y, c.ledge, character->skinWidth + 1e-3f);
      EXPECT_TRUE(character->isGrounded());
    } else {
      EXPECT_LT(at.z, 4.0f - character->radius + 1e-3f);
      EXPECT_NEAR(at.y, 0.0f, character->skinWidth + 1e-3f);
    }
  }
}

TEST_F(CharacterControllerTest, TellsEachColliderItRanIntoOncePerMove) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  Box("Wall", {0, 1, 1}, {20, 2, 0.2f});
  auto* character = Character("Runner", {0, 0.01f, 0});
  Listen(character);
  // One move meets both boxes: the ground is 0.01 below, and the wall's face at z = 0.9 is 0.4
  // ahead of the capsule. The log is read without a Step, so the hits must be told during Move
  // itself.
  character->Move({0, -0.1f, 2});
  EXPECT_EQ(Count("Runner hit Wall"), 1);
  EXPECT_EQ(Count("Runner hit Ground"), 1);
  log.clear();
  character->Move({0, 0, -0.5f});
  EXPECT_TRUE(log.empty()) << "walking away touches nothing";
}

TEST_F(CharacterControllerTest, PlayerBlockerStopsOnlyTheUsersCharacter) {
  // The names must be defined before NameToLayer is asked for them, since an unknown name gives
  // -1.
  engine::LayerMask::Define(8, "PlayerBlocker");
  engine::LayerMask::Define(9, "Player");
  auto* blocker = Box("Blocker", {0, 1, 2}, {10, 2, 0.5f});
  blocker->gameObject()->SetLayer(engine::LayerMask::NameToLayer("PlayerBlocker"));
  auto* user = Character("Player", {-2, 0, 0}, engine::LayerMask::NameToLayer("Player"));
  auto* rival = Character("NPC", {2, 0, 0}, 0);
  for (int i = 0; i < 20; ++i) {
    user->Move({0, 0, 0.3f});
    rival->Move({0, 0, 0.3f});
  }
  // The blocker's face is at 2 - 0.25 = 1.75, which holds the user's centre at 1.25. The rival on
  // layer 0 covers its full 20 * 0.3 = 6 units.
  EXPECT_LT(user->transform()->position().z, 2 - 0.25f - 0.5f + 1e-3f);
  EXPECT_NEAR(rival->transform()->position().z, 6.0f, 1e-3f);
}

TEST_F(CharacterControllerTest, IgnoredLayersWalkThroughEachOther) {
  engine::Physics::IgnoreLayerCollision(0, 3);
  auto* ghostWall = Box("Wall", {0, 1, 2}, {10, 2, 0.5f});
  ghostWall->gameObject()->SetLayer(3);
  auto* character = Character("Runner", {0, 0, 0});
  character->Move({0, 0, 5});
  EXPECT_NEAR(character->transform()->position().z, 5.0f, 1e-4f);
  // The pair was set as (0, 3) and is asked for as (3, 0), because the setting has no direction.
  EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(3, 0));
}

TEST_F(CharacterControllerTest, ControllersStopEachOtherAndNeverTheirOwnColliders) {
  auto* first = Character("First", {0, 0, 0});
  // The box reaches 1.5 out from its object and so encloses the capsule. If it counted as an
  // obstacle, the first move would be stuck at once.
  first->gameObject()->AddComponent<engine::BoxCollider>(glm::vec3(3, 3, 3));  // carried along
  auto* second = Character("Second", {0, 0, 3});
  first->Move({0, 0, 5});
  // Two radii of 0.5 keep the centres 1 apart, so First stops near z = 2 less its skin. Its box
  // would reach Second much sooner, which shows that only the capsule is swept.
  EXPECT_NEAR(first->transform()->position().z, 2.0f - first->skinWidth, 0.01f);
  EXPECT_NEAR(second->transform()->position().z, 3.0f, 1e-5f);
}

TEST_F(CharacterControllerTest, IsPushedOutOfAWallPlacedOnIt) {
  auto* character = Character("Runner", {0, 0, 0});
  Box("Wall", {0, 1, 0.7f}, {10, 2, 0.6f});  // reaches 0.1 into the capsule
  // A move of zero length still resolves overlaps. The wall's face is at 0.4 and the capsule's
  // front at 0.5, so the runner has to back off by about 0.1.
  character->Move({0, 0, 0});
  EXPECT_LT(character->transform()->position().z, -0.1f + 1e-3f);
  EXPECT_GT(character->transform()->position().z, -0.2f);
}

TEST_F(CharacterControllerTest, MoveOfASwitchedOffControllerDoesNothing) {
  auto* character = Character("Runner", {0, 0, 0});
  character->SetEnabled(false);
  EXPECT_EQ(character->Move({0, 0, 1}), CollisionFlags::None);
  EXPECT_EQ(character->transform()->position(), glm::vec3(0.0f));
}

TEST_F(CharacterControllerTest, VelocityIsTheLastMoveOverTheFixedStep) {
  auto* character = Character("Runner", {0, 0, 0});
  character->gameObject()->AddComponent<Walker>(glm::vec3(0, 0, 7));
  Step(3);
  // Each step moves 7 * 0.02 = 0.14, and dividing by the same 0.02 gives 7 again.
  EXPECT_NEAR(character->velocity().z, 7.0f, 1e-3f);
}

}  // namespace

// A runner whose side grazes a low post as it walks past the post's end, with another runner
// touching its back, walks on past the post instead of standing there for good.
TEST_F(CharacterControllerTest, WalksOnPastAPostItsSideGrazes) {
  Box("Floor", {0, -0.25f, 160}, {20, 0.5f, 30});
  // The post's side face is at x = -1.95 and the runner's side starts at -1.9518. The 0.0058
  // sideways part of a move is more than that gap of 0.0018, so the runner touches it at once. The
  // post ends at z = 166.45, just ahead of the runner's centre.
  Box("Post", {-1.5f, 0.4f, 166.0f}, {0.9f, 0.4f, 0.9f});
  Character("Behind", {-2.43f, 0.02f, 165.37f});
  auto* runner = Character("Runner", {-2.4518f, 0.0102f, 166.3930f});
  const glm::vec3 from = runner->transform()->position();
  runner->Move({0.0058f, -0.1960f, 0.1399f});
  EXPECT_LT(runner->transform()->position().x + runner->radius, -1.95f + 1e-3f) << "not into the post beside it";
  for (int i = 0; i < 20; ++i) runner->Move({0.0058f, -0.1960f, 0.1399f});
  // All 21 moves would add up to about 2.94 along z, so some loss to the contact is allowed, but
  // not a standstill.
  EXPECT_GT(runner->transform()->position().z, from.z + 2.0f);
}
