/*
 * Checks how transforms combine with their parents, turn towards points, change parents and find
 * or reorder children. Each test builds a small hierarchy in the fixture's runtime, changes it
 * through world or local setters and reads it back from the other side. Refused changes are seen
 * through the captured log as well as the unchanged links.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "support/LogCapture.h"

namespace {

// Compares each axis within 1e-4, since rotations through sines and quaternions leave small float
// errors that an exact comparison would trip over.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public ::testing::Test {
 protected:
  LogCapture log;
  engine::Runtime runtime;
};

TEST_F(TransformTest, WorldPoseComposesParentPositionRotationAndScale) {
  auto* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetPosition({10, 0, 0});
  parent->SetLocalEulerAngles({0, 90, 0});  // forward (+Z) turns to +X
  parent->SetLocalScale({2, 2, 2});
  auto* child = engine::GameObject::Create("Child", parent)->transform();
  child->SetLocalPosition({0, 0, 1});
  ExpectNear(parent->forward(), {1, 0, 0});
  // Scale comes first, then rotation, then position: (0, 0, 1) grows to (0, 0, 2), turns to (2, 0,
  // 0) and moves by (10, 0, 0) to (12, 0, 0).
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});

  // A world position is taken back through the parent: the offset (0, 4, 0) is not changed by a
  // turn about Y, and the scale of 2 halves it to (0, 2, 0).
  child->SetPosition({10, 4, 0});
  ExpectNear(child->localPosition(), {0, 2, 0});
  ExpectNear(parent->InverseTransformPoint(child->position()), child->localPosition());
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
  auto* t = engine::GameObject::Create("Looker")->transform();
  t->SetPosition({1, 0, 1});
  t->LookAt({1, 0, 5});
  ExpectNear(t->forward(), {0, 0, 1});
  // The target is 4 units along -X from (1, 0, 1).
  t->LookAt({-3, 0, 1});
  ExpectNear(t->forward(), {-1, 0, 0});
  ExpectNear(t->up(), {0, 1, 0});
  // The direction is now parallel to world up, so a cross product of the two has no length to
  // build a side axis from.
  t->LookAt({1, 9, 1});  // straight up: still a valid rotation
  ExpectNear(t->forward(), {0, 1, 0});
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  auto* parent = engine::GameObject::Create("Parent")->transform();
  parent->SetPosition({0, 0, 5});
  auto* a = engine::GameObject::Create("A")->transform();
  auto* b = engine::GameObject::Create("B")->transform();
  a->SetPosition({1, 0, 0});
  b->SetPosition({1, 0, 0});
  // By default the world position stays; with false the local (1, 0, 0) stays instead, and the
  // parent's 5 along Z is added to it.
  a->SetParent(parent);
  b->SetParent(parent, false);
  ExpectNear(a->position(), {1, 0, 0});
  ExpectNear(b->position(), {1, 0, 5});
  EXPECT_EQ(parent->childCount(), 2u);
  a->SetParent(nullptr);
  EXPECT_EQ(parent->childCount(), 1u);
  ExpectNear(a->position(), {1, 0, 0});
  EXPECT_EQ(a->gameObject()->scene(), &runtime.activeScene());
}

TEST_F(TransformTest, AnObjectCannotBecomeItsOwnDescendant) {
  auto* root = engine::GameObject::Create("Root")->transform();
  auto* child = engine::GameObject::Create("Child", root)->transform();
  // This would close a loop between the two, so both links stay as they were and a message is
  // logged.
  root->SetParent(child);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(child->parent(), root);
  EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(TransformTest, FindFollowsAPathAndChildrenKeepTheirOrder) {
  auto* root = engine::GameObject::Create("Canvas");
  auto* popup = root->AddChild("Popup");
  popup->AddChild("Title");
  auto* button = popup->AddChild("Button");
  button->SetActive(false);
  EXPECT_EQ(root->transform()->Find("Popup/Button"), button->transform()) << "inactive ones are found too";
  EXPECT_EQ(root->transform()->Find("Popup/Nothing"), nullptr);
  EXPECT_EQ(root->transform()->Find(""), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Canvas/Popup/Title"), popup->transform()->GetChild(0)->gameObject());
  EXPECT_EQ(engine::GameObject::Find("Canvas/Popup/Button"), nullptr) << "GameObject::Find wants active objects";

  // Button was added second, so it moves from index 1 to 0 here and back to 1 below.
  button->transform()->SetAsFirstSibling();
  EXPECT_EQ(popup->transform()->GetChild(0), button->transform());
  EXPECT_EQ(button->transform()->GetSiblingIndex(), 0u);
  button->transform()->SetAsLastSibling();
  EXPECT_EQ(popup->transform()->GetChild(1), button->transform());
}

}  // namespace
