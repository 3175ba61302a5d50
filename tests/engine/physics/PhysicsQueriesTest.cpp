/*
 * Checks what sphere queries return, how layers are named and paired, and how rigid bodies move
 * and report contacts. Queries are compared by object name through Names, which keeps their order
 * and any repeats. Transform changes reach the queries at the next Step or SyncTransforms, so
 * tests that move something do one of these before asking, while layer changes and switching a
 * collider off count at once. The Physics calls are static and act on the current runtime, which
 * here is the fixture's except inside the block that makes a second one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PhysicsScene.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/LogCapture.h"

namespace {

using engine::Physics;

class PhysicsQueriesTest : public ::testing::Test, public PhysicsScene {};

std::vector<std::string> Names(const std::vector<engine::Collider*>& colliders) {
  std::vector<std::string> names;
  for (const auto* c : colliders) names.push_back(c->gameObject()->name());
  return names;
}

TEST_F(PhysicsQueriesTest, OverlapSphereListsCollidersInCreationOrder) {
  // Made in an order unrelated to where they lie or how far away they are.
  Ball("C", {4, 0, 0}, 0.5f);
  Box("A", {-3, 0, 0}, {1, 1, 1});
  Ball("Far", {40, 0, 0}, 0.5f);
  Ball("B", {0, 0, 0}, 0.5f);
  // This ball is solid while the other balls are triggers, so the expected list also shows that a
  // query returns both kinds.
  auto* d = Ball("D", {1, 0, 1}, 0.5f, false);
  const std::vector<std::string> expected{"C", "A", "B", "D"};
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), expected);
  // Moving them about does not change the order.
  d->transform()->SetPosition({-1, 0, -1});
  // The step carries D's new position into the physics world, giving any index by position a
  // chance to reorder the results.
  Step(1);
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 5)), expected);
}

TEST_F(PhysicsQueriesTest, OverlapSphereTestsTheShapesNotTheirBoxes) {
  auto* rotated = Box("Rotated", {0, 0, 0}, {1, 1, 10});
  rotated->transform()->SetEulerAngles({0, 45, 0});
  Physics::SyncTransforms();  // (otherwise it turns at the next physics step)
  Ball("Beside", {2.0f, 0, 0}, 0.5f);
  // At (2.5, 0, 2.5) the ball is inside the rotated box's bounds but clear of the box itself.
  EXPECT_TRUE(Physics::OverlapSphere({3.0f, 0, -3.0f}, 0.5f).empty());
  // The 45 degree turn lays the long axis along x = z, and the bounds reach about 3.89 on x and z.
  // So (3, 0, -3) above is inside the bounds but 4.24 from that axis, while (3, 0, 3) lies right
  // on it.
  EXPECT_EQ(Names(Physics::OverlapSphere({3.0f, 0, 3.0f}, 0.5f)), (std::vector<std::string>{"Rotated"}));
  // Beside is 0.42 away with radii adding up to 0.8, so it is touched. The rotated box's surface
  // is about 1.34 away, well beyond 0.3.
  EXPECT_EQ(Names(Physics::OverlapSphere({2.3f, 0, -0.3f}, 0.3f)), (std::vector<std::string>{"Beside"}));
}

TEST_F(PhysicsQueriesTest, OverlapSphereKeepsToTheLayerMaskAndToSwitchedOnColliders) {
  auto* item = Ball("Item", {0, 0, 0}, 0.5f);
  item->gameObject()->SetLayer(6);
  auto* off = Ball("Off", {0, 0, 0}, 0.5f);
  off->SetEnabled(false);
  Ball("Plain", {0, 0, 0}, 0.5f);
  // The mask holds one bit per layer, so 1 << 6 lets through layer 6 alone. The call without a
  // mask takes in layers 0 and 6, and the switched-off ball is absent from it although it lies at
  // the same spot.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1, 1 << 6)), (std::vector<std::string>{"Item"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 1)), (std::vector<std::string>{"Item", "Plain"}));
}

TEST_F(PhysicsQueriesTest, LayerNamesAreDefinedOnceAndCheckedForMistakes) {
  EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  engine::LayerMask::Define(12, "Water Float");
  engine::LayerMask::Define(12, "Water Float");  // again: nothing changes
  EXPECT_EQ(engine::LayerMask::LayerToName(12), "Water Float");
  // A name with no layer adds no bit: Default gives 1 and layer 12 gives 4096, so the mask is
  // 4097.
  EXPECT_EQ(engine::LayerMask::GetMask({"Default", "Water Float", "Nowhere"}), 1 | (1 << 12));
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nowhere"), -1);
  // Define refuses a number beyond 31, a different name for a layer that has one already, and a
  // name that another layer holds.
  EXPECT_THROW(engine::LayerMask::Define(32, "Too far"), std::invalid_argument);
  EXPECT_THROW(engine::LayerMask::Define(5, "Not UI"), std::invalid_argument);
  EXPECT_THROW(engine::LayerMask::Define(13, "Water Float"), std::invalid_argument);
  EXPECT_THROW(engine::LayerMask::Define(13, ""), std::invalid_argument);
}

TEST_F(PhysicsQueriesTest, ALayerOutOfRangeIsRefusedWithAnError) {
  LogCapture capture;
  // Unlike Define, this reports a bad layer in the log and does not throw. The capture has to
  // exist before the call to see the message.
  Physics::IgnoreLayerCollision(3, 40);
  EXPECT_TRUE(capture.Contains("between 0 and 31"));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 40));
}

TEST_F(PhysicsQueriesTest, EachRuntimeHasItsOwnWorldAndMatrix) {
  Physics::IgnoreLayerCollision(0, 7);
  Ball("Here", {0, 0, 0}, 0.5f);
  {
    // Constructing a runtime makes it the current one, and leaving the block brings the fixture's
    // back with its ball and layer pair intact.
    engine::Runtime other;
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 1).empty());
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 7));
  }
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1).size(), 1u);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(7, 0));
}

TEST_F(PhysicsQueriesTest, BoundsFollowTheObjectsPlacement) {
  auto* box = Box("Box", {1, 2, 3}, {2, 4, 6});
  box->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
  // No step or sync comes before this, so bounds are worked out from the transform as it stands:
  // (2, 4, 6) * 0.5 = (1, 2, 3).
  const engine::Bounds b = box->bounds();
  EXPECT_EQ(b.center, glm::vec3(1, 2, 3));
  EXPECT_EQ(b.size, glm::vec3(1, 2, 3));
  auto* character = Character("Runner", {0, 0, 0});
  // The object's position is at the feet, so the centre is half the height of 2 above it. The
  // width is twice the 0.5 radius.
  EXPECT_EQ(character->bounds().center, glm::vec3(0, 1, 0));
  EXPECT_EQ(character->bounds().size, glm::vec3(1, 2, 1));
}

// A collider goes where the object it is under goes now: one handed from one carrier to another
// follows the new one and no longer the old one, and one set down stays where it was left.
TEST_F(PhysicsQueriesTest, ACarriedColliderFollowsWhicheverObjectItIsUnderNow) {
  auto* first = engine::GameObject::Create("First");
  auto* second = engine::GameObject::Create("Second");
  second->transform()->SetPosition({20, 0, 0});
  auto* load = Ball("Load", {0, 0, 0}, 0.5f);
  // Passing false keeps the local position, here zero, so the load sits exactly on its carrier.
  load->transform()->SetParent(first->transform(), false);
  // Without the false the world position is kept: under Second at (20, 0, 0), Bystander gets the
  // local offset (-20, 0, 30). The last check of this test depends on that offset.
  Ball("Bystander", {0, 0, 30}, 0.5f)->transform()->SetParent(second->transform());
  Step(1);
  const auto at = [](glm::vec3 where) { return Names(Physics::OverlapSphere(where, 0.1f)); };
  const std::vector<std::string> load_only{"Load"};

  first->transform()->SetPosition({0, 0, 8});
  Step(1);
  EXPECT_EQ(at({0, 0, 8}), load_only);

  load->transform()->SetParent(second->transform(), false);
  Step(1);
  EXPECT_EQ(at({20, 0, 0}), load_only);
  // Both carriers move in the same step, so a load still tied to the old one would turn up at z =
  // -8.
  first->transform()->SetPosition({0, 0, -8});
  second->transform()->SetPosition({20, 0, 12});
  Step(1);
  EXPECT_EQ(at({20, 0, 12}), load_only);
  EXPECT_TRUE(at({0, 0, -8}).empty());

  // Letting go keeps the world position (20, 0, 12), and moving Second afterwards must no longer
  // matter to the load.
  load->transform()->SetParent(nullptr);
  second->transform()->SetPosition({-20, 0, 0});
  Step(1);
  EXPECT_EQ(at({20, 0, 12}), load_only);
  load->transform()->SetPosition({5, 0, 5});
  Step(1);
  EXPECT_EQ(at({5, 0, 5}), load_only);
  // Second is now at (-20, 0, 0), and adding the offset (-20, 0, 30) puts Bystander here.
  EXPECT_EQ(at({-40, 0, 30}), (std::vector<std::string>{"Bystander"}));
}

// ---- rigid bodies ----

engine::Rigidbody* Thrown(PhysicsScene& scene, glm::vec3 at, bool trigger) {
  auto* ball = scene.Ball("Carrot", at, 0.25f, trigger);
  return ball->gameObject()->AddComponent<engine::Rigidbody>();
}

TEST_F(PhysicsQueriesTest, ARigidbodyFallsUnderGravity) {
  auto* body = Thrown(*this, {0, 10, 0}, true);
  Step(50);  // one second
  const float y = body->transform()->position().y;
  EXPECT_NEAR(body->velocity.y, -9.81f, 0.01f);
  // Stepping by 0.02 misses the exact fall of 4.905 by about 0.098, whether velocity is updated
  // before or after position. The tolerance of 0.15 leaves room for that.
  EXPECT_NEAR(y, 10 - 0.5f * 9.81f, 0.15f);
}

TEST_F(PhysicsQueriesTest, ARigidbodyTakesAForceOverOneFixedStep) {
  auto* body = Thrown(*this, {0, 0, 0}, true);
  body->useGravity = false;
  body->mass = 2;
  body->AddForce({0, 650, 0});
  Step(1);
  // Force times step over mass: 650 * 0.02 / 2 = 6.5. The second step must leave this unchanged,
  // so the force is used up and nothing slows the body.
  EXPECT_NEAR(body->velocity.y, 650 * 0.02f / 2, 1e-3f);
  Step(1);
  EXPECT_NEAR(body->velocity.y, 6.5f, 1e-3f) << "a force lasts one step";
  // VelocityChange ignores the mass and adds 1 as given, while Impulse divides by it: 4 / 2 = 2.
  // Neither is scaled by the step length.
  body->AddForce({1, 0, 0}, engine::ForceMode::VelocityChange);
  body->AddForce({0, 0, 4}, engine::ForceMode::Impulse);
  Step(1);
  EXPECT_NEAR(body->velocity.x, 1.0f, 1e-4f);
  EXPECT_NEAR(body->velocity.z, 2.0f, 1e-4f);
}

TEST_F(PhysicsQueriesTest, ARigidbodySpinsItsTransformAtMostAtItsLimit) {
  auto* body = Thrown(*this, {0, 0, 0}, true);
  body->useGravity = false;
  body->angularDrag = 0;
  body->angularVelocity = {0, 2, 0};
  Step(25);  // half a second: one radian about Y
  const glm::vec3 forward = body->transform()->forward();
  EXPECT_NEAR(std::atan2(forward.x, forward.z), 1.0f, 0.01f);
  // The length of this vector is about 374. It is assigned straight to the field, and the step
  // then brings it down to the limit.
  body->angularVelocity = {200, 300, 100};
  Step(1);
  EXPECT_NEAR(glm::length(body->angularVelocity), body->maxAngularVelocity, 1e-3f);
}

TEST_F(PhysicsQueriesTest, ASolidRigidbodyLandsOnTheGroundAndATriggerOneFallsThrough) {
  Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
  auto* solid = Thrown(*this, {0, 2, 0}, false);
  auto* ghost = Thrown(*this, {3, 2, 0}, true);
  // In these two seconds a free fall covers about 19.6 units, so the trigger ends far below -5.
  // The solid ball rests with its centre one radius, 0.25, above the ground.
  Step(100);
  EXPECT_NEAR(solid->transform()->position().y, 0.25f, 0.05f);
  EXPECT_LT(ghost->transform()->position().y, -5.0f);
}

TEST_F(PhysicsQueriesTest, AThrownTriggerTellsTheCharacterItFliesInto) {
  auto* character = Character("Runner", {0, 0, 0});
  Listen(character);
  auto* body = Thrown(*this, {0, 1, 4}, true);
  body->useGravity = false;
  body->velocity = {0, 0, -10};
  // The ball covers 0.2 per step and 6 units in all, passing right through the standing character.
  // It overlaps for several steps, yet the enter comes once.
  Step(30);
  EXPECT_EQ(Count("Runner enter Carrot"), 1);
}

// Queries look only near where they ask: whatever has moved, however far, and however big, is
// still found where it is now and nowhere else, on both sides of the origin.
TEST_F(PhysicsQueriesTest, QueriesFindCollidersWhereTheyAreNowHoweverFarTheyMovedOrWideTheyAre) {
  auto* roamer = Ball("Roamer", {0, 0, 0}, 0.5f);
  Box("Plain", {0, -1, 0}, {3000, 0.5f, 3000});         // wider than any query walks square by square
  auto* wall = Box("Wall", {-4, 1, -2}, {0.2f, 4, 9});  // astride the line x = -4
  Physics::SyncTransforms();
  // The wall spans x from -4.1 to -3.9, so this probe and the next reach it from either side of
  // the line x = -4.
  EXPECT_EQ(Names(Physics::OverlapSphere({-4.2f, 1, 2}, 0.3f)), (std::vector<std::string>{"Wall"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({-3.8f, 1, -6}, 0.3f)), (std::vector<std::string>{"Wall"}));
  EXPECT_EQ(Names(Physics::OverlapSphere({1400, -1, -1400}, 0.5f)), (std::vector<std::string>{"Plain"}));
  // Wider than the filled squares: each collider once, the wall over several squares too.
  EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 100)), (std::vector<std::string>{"Roamer", "Plain", "Wall"}));

  const struct {
    glm::vec3 to;
  } moves[] = {{{37.5f, 0, -81}},
               {{-0.1f, 0, 0.1f}},
               {{-1, 0, 1}},
               {{-2.5f, 0, 2.5f}} /* within its square */,
               {{-250, 3, 999}}};
  glm::vec3 was{0, 0, 0};
  for (const auto& move : moves) {
    roamer->transform()->SetPosition(move.to);
    Step(1);
    EXPECT_EQ(Names(Physics::OverlapSphere(move.to, 0.1f)), (std::vector<std::string>{"Roamer"})) << move.to.x;
    // Each hop is longer than the 0.6 that the ball's and the probe's radii add up to, so finding
    // anything at the old place means a stale entry.
    EXPECT_TRUE(Physics::OverlapSphere(was, 0.1f).empty()) << move.to.x;
    was = move.to;
  }
  roamer->SetEnabled(false);
  // No step is taken after the switch, so a disabled collider has to drop out of queries
  // immediately.
  EXPECT_TRUE(Physics::OverlapSphere(was, 0.1f).empty());

  // A runner coming from the next square over is stopped by the wall, and is found beside it.
  auto* runner = Character("Runner", {-12, 0.5f, 1});
  runner->Move({16, 0, 0});
  // The wall's near face is at -4.1, which holds the centre at about -4.6. Once the wall is off,
  // the same move of 16 ends near 11.4.
  EXPECT_LT(runner->transform()->position().x, -4.0f - 0.1f - 0.5f + 1e-3f);
  EXPECT_GT(runner->transform()->position().x, -5.0f);
  wall->SetEnabled(false);
  runner->Move({16, 0, 0});
  EXPECT_GT(runner->transform()->position().x, 10.0f);
}

}  // namespace
