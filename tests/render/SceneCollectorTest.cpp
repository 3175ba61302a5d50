#include "render/SceneCollector.h"

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/BodyPose.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

// Stands in for the animator: holds one pose.
class HeldPose : public engine::Component, public engine::IBodyPoseSource {
 public:
  // Public so that tests can change it in place. CurrentBodyPose returns a copy, so a pose already
  // handed out does not change with it.
  engine::BodyPose pose;
  engine::BodyPose CurrentBodyPose() const override { return pose; }
};

// The lookups accept a difference of less than 1e-4 over all four channels, so these colours have
// to stay distinct. Giving two shapes the same colour makes CentreOf return whichever is drawn
// first.
const engine::Color kOutfit{0.9f, 0.2f, 0.2f, 1};
const engine::Color kLane{0.2f, 0.5f, 0.95f, 1};
const engine::Color kHat{0.1f, 0.9f, 0.1f, 1};
const engine::Color kBelly{0.9f, 0.9f, 0.1f, 1};

class SceneCollectorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Back from the runner, so it and what it wears are in view whatever the pose.
    engine::GameObject::Create("Camera")->AddComponent<engine::Camera>()->transform()->SetPosition({0, 1, -8});
    runner_ = engine::GameObject::Create("Runner");
    pose_ = runner_->AddComponent<HeldPose>();
    engine::GameObject* body = runner_->AddChild("Body");
    body_ = body->AddComponent<engine::SkinnedMeshRenderer>();
    body_->SetMesh(engine::MeshKind::CharacterBody);
    // The order matters: materials are matched to the body by position, and the third one is the
    // lane colour that the first test looks for.
    body_->SetSharedMaterials({std::make_shared<engine::Material>("Outfit", kOutfit),
                               std::make_shared<engine::Material>("Skin", engine::Color{1, 0.8f, 0.7f, 1}),
                               std::make_shared<engine::Material>("Lane", kLane)});
    // Both positions are local to the body, which stands unscaled at the origin, so while it is
    // idle they are also world positions: hat at height 2, belly at 1.1 and slightly in front.
    Wear(*body, "Hat", {0, 2.0f, 0}, kHat);
    Wear(*body, "Belly", {0, 1.1f, 0.2f}, kBelly);
  }

  // The parent decides how the shape behaves. Under the body it follows the pose as something
  // worn; under the runner it stays where it was put, which the shadow test relies on.
  static void Wear(engine::GameObject& body, const char* name, glm::vec3 at, const engine::Color& color) {
    engine::GameObject* shape = body.AddChild(name);
    shape->transform()->SetLocalPosition(at);
    shape->transform()->SetLocalScale(glm::vec3(0.2f));
    shape->AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere,
                                              std::make_shared<engine::Material>(name, color));
  }

  // Uses a new frame each time, so nothing is left over from the previous call. Just the first
  // pass is looked at, and a frame without passes gives an empty list.
  std::vector<render::DrawInstance> Collect() {
    render::SceneFrame frame;
    engine::UiPaintList ui;
    collector_.Collect(frame, ui, {540, 960});
    return frame.passes.empty() ? std::vector<render::DrawInstance>{} : frame.passes.front().instances;
  }

  // The centre of the first instance drawn in a colour.
  glm::vec3 CentreOf(const engine::Color& color) {
    for (const auto& instance : Collect()) {
      // The fourth column of the model matrix is its translation, which is the world position of
      // the shape's centre.
      if (glm::length(instance.color - glm::vec4(color)) < 1e-4f) return glm::vec3(instance.model[3]);
    }
    // Records the failure without stopping, since the function has to return a value. The zero
    // vector may satisfy a later comparison, but the test has already failed by then.
    ADD_FAILURE() << "nothing drawn in that colour";
    return glm::vec3(0.0f);
  }

  void Pose(const char* state, float t) {
    pose_->pose.stateName = state;
    pose_->pose.normalizedTime = t;
  }

  // Declared first, so the runtime exists before SetUp creates objects and is destroyed after the
  // collector. The raw pointers below are not owned by the fixture.
  engine::Runtime runtime_;
  render::SceneCollector collector_;
  engine::GameObject* runner_ = nullptr;
  HeldPose* pose_ = nullptr;
  engine::SkinnedMeshRenderer* body_ = nullptr;
};

TEST_F(SceneCollectorTest, TheThirdMaterialShowsAsTheLaneColour) {
  int laneParts = 0;
  for (const auto& instance : Collect()) {
    if (glm::length(instance.color - glm::vec4(kLane)) < 1e-4f) ++laneParts;
  }
  EXPECT_EQ(laneParts, 3) << "a belt and two shoes";
}

TEST_F(SceneCollectorTest, WhatTheBodyWearsMovesWithIt) {
  Pose("Idle", 0);
  const glm::vec3 standingHat = CentreOf(kHat);
  EXPECT_NEAR(standingHat.y, 2.0f, 0.05f);
  // Time 1 is the end of the fall. The hat drops from height 2 to below 0.8 and moves to negative
  // z, so it has to turn with the body and not merely sink.
  Pose("FallDown", 1);
  const glm::vec3 fallenHat = CentreOf(kHat);
  EXPECT_LT(fallenHat.y, 0.8f) << "the hat lies on the ground with the head";
  EXPECT_LT(fallenHat.z, -0.8f) << "behind the body, which lies on its back";
  Pose("Swim", 0);
  EXPECT_GT(CentreOf(kHat).z, 0.8f) << "the hat points down the course with the swimmer's head";
}

TEST_F(SceneCollectorTest, WhatTheBodyWearsGrowsWithTheBody) {
  Pose("Idle", 0);
  const glm::vec3 slimBelly = CentreOf(kBelly);
  // Weight 0 is the full body here, not the slim one: the slim belly above was measured at the
  // weight the renderer starts with. The belly starts at z 0.2 and has to move at least 0.05
  // further out.
  body_->SetBlendShapeWeight(0, 0);
  const glm::vec3 fullBelly = CentreOf(kBelly);
  EXPECT_GT(fullBelly.z, slimBelly.z + 0.05f) << "a fuller body pushes its belly outwards";
  EXPECT_NEAR(CentreOf(kHat).y, 2.0f, 0.05f) << "the head keeps its height";
}

// The marker hangs on the character, not on its body, yet it must float over the grown head.
TEST_F(SceneCollectorTest, TheMarkerFloatsOverTheHeadOfTheCharacterItMarks) {
  Pose("Idle", 0);
  auto* marker =
      runner_->AddChild("Marker")->AddComponent<engine::ParticleEffect>(engine::ParticleEffect::Kind::Marker);
  marker->color = {1, 0, 1, 1};
  // Takes the lowest centre among the marker's parts, so the whole marker and not just its top has
  // to clear the head.
  const auto lowestMarkerPart = [this] {
    float lowest = 1e9f;
    for (const auto& instance : Collect()) {
      if (glm::length(instance.color - glm::vec4(1, 0, 1, 1)) < 1e-4f) lowest = std::min(lowest, instance.model[3].y);
    }
    return lowest;
  };
  EXPECT_GT(lowestMarkerPart(), 2.2f) << "over a head of height 2";
  // Only the body is scaled, and the marker is its sibling, so it does not inherit the scale. A
  // head at 2 x 2 = 4 has to lift it past 4.2, so the collector must work out the height from the
  // body.
  body_->transform()->SetLocalScale(glm::vec3(2.0f));
  EXPECT_GT(lowestMarkerPart(), 4.2f) << "over the head of a body grown to twice its size";
}

TEST_F(SceneCollectorTest, ShapesBesideTheBodyStayWhereTheyAre) {
  Wear(*runner_, "Shadow", {0, 0.02f, 0}, {0.3f, 0.3f, 0.3f, 1});
  Pose("FallDown", 1);
  // The tight tolerance shows that the pose leaves the shadow alone: the same fall moves the hat
  // by more than a metre.
  EXPECT_NEAR(CentreOf({0.3f, 0.3f, 0.3f, 1}).y, 0.02f, 1e-4f);
}

// The camera stands 8 back from the runner looking down +Z: what lies wholly outside its view is
// left out before drawing, what reaches into it stays, and with culling off everything is drawn.
TEST_F(SceneCollectorTest, WhatLiesWhollyOutsideTheViewIsLeftOut) {
  struct Case {
    const char* name;
    glm::vec3 at;
    glm::vec3 scale;
    bool seen;
  };
  // The camera is at z -8, so the second shape is 12 behind it. The last one has its centre
  // outside the view and an end inside, so a test on the centre alone would wrongly drop it; its
  // size has to count as well.
  const Case cases[] = {
      {"ahead", {0, 1, 5}, glm::vec3(1), true},
      {"behind the camera", {0, 1, -20}, glm::vec3(1), false},
      {"far to the right", {80, 1, 5}, glm::vec3(1), false},
      {"beyond the far plane", {0, 1, 2000}, glm::vec3(1), false},
      {"centred off to the side, reaching into view", {15, 1, 20}, glm::vec3(14, 1, 1), true},
  };
  for (const Case& c : cases) {
    engine::GameObject* shape = engine::GameObject::Create(c.name);
    shape->transform()->SetPosition(c.at);
    shape->transform()->SetLocalScale(c.scale);
    shape->AddComponent<engine::MeshRenderer>(engine::MeshKind::Box,
                                              std::make_shared<engine::Material>(c.name, kBelly));
    const auto drawnNow = [&] {
      int count = 0;
      for (const auto& instance : Collect()) count += glm::length(instance.color - glm::vec4(kBelly)) < 1e-4f ? 1 : 0;
      return count;
    };
    // The belly the runner wears shares the colour.
    collector_.SetCulling(false);
    // The count without culling is the base for comparison. The belly is in view both times, so a
    // difference of one can only be the new shape.
    const int everything = drawnNow();
    collector_.SetCulling(true);
    EXPECT_EQ(drawnNow(), c.seen ? everything : everything - 1) << c.name;
    // Switched off so that it does not add to the next case's count, as all cases share one
    // colour.
    shape->SetActive(false);
  }
}

}  // namespace
