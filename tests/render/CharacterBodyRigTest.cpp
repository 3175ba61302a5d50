/*
 * Builds the character's body from a blend weight and a pose, and checks where its parts end up.
 * Each call returns a list of parts with one transform each, in a fixed order that the tests index
 * by name, so a change to that order breaks them. Positions and widths are read straight from the
 * transforms without drawing anything. The pose checks largely use inequalities with a margin, so
 * a pose can be adjusted a little without failing them.
 */
#include "render/CharacterBodyRig.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace {

using render::BodyPart;
using render::CharacterBodyRig;

// The overlay fields keep their defaults, so a pose made here is the base state alone unless a
// test sets them.
engine::BodyPose Pose(std::string state, float t) {
  engine::BodyPose pose;
  pose.stateName = std::move(state);
  pose.normalizedTime = t;
  return pose;
}

// A glm matrix is stored by columns: column 3 holds the translation.
glm::vec3 Centre(const BodyPart& part) { return glm::vec3(part.transform[3]); }
// Column 0 is where the part's x axis ends up, so its length is the scale along x, however the
// part is turned.
float Width(const BodyPart& part) { return glm::length(glm::vec3(part.transform[0])); }

// Parts come in a fixed order: left leg, right leg, torso, left arm, right arm, head, two eyes,
// then the lane colour's belt and two shoes.
enum Part { LeftLeg, RightLeg, Torso, LeftArm, RightArm, Head, LeftEye, RightEye, Belt, LeftShoe, RightShoe };

TEST(CharacterBodyRigTest, StandsOnItsFeetAndFacesForward) {
  const auto parts = CharacterBodyRig::Build(100, Pose("Idle", 0));
  // The count is asserted before the list is indexed by name; a shorter list would otherwise be
  // read past its end.
  ASSERT_EQ(parts.size(), 11u);
  // The quarter unit added to the head's centre reaches roughly to its top, hence the wide
  // tolerance.
  EXPECT_NEAR(Centre(parts[Head]).y + 0.25f, CharacterBodyRig::Height, 0.1f);
  EXPECT_LT(Centre(parts[LeftLeg]).x, 0.0f) << "its right side is +X";
  EXPECT_GT(Centre(parts[RightArm]).x, 0.0f);
  EXPECT_GT(Centre(parts[LeftEye]).z, Centre(parts[Head]).z) << "the eyes look down +Z";
  EXPECT_LT(Centre(parts[LeftShoe]).y, 0.1f) << "shoes on the ground";
  EXPECT_EQ(parts[Belt].role, render::BodyPartRole::Lane);
  EXPECT_EQ(parts[RightShoe].role, render::BodyPartRole::Lane);
}

// Every state the race, the goal and the stands play has a pose of its own.
TEST(CharacterBodyRigTest, EveryStateThePlayersSeeHasItsOwnPose) {
  // All states are built at the same weight and time, so any difference from idle comes from the
  // state's name alone.
  const auto pose = [](const char* state) { return CharacterBodyRig::Build(100, Pose(state, 0.6f)); };
  const auto idle = pose("Idle");
  for (const char* state :
       {"Run", "Walk", "Swim",  "SwimIdle", "Tricycle", "PushWall", "Weight", "Vegetable", "FallDown", "Dance",
        "Sad", "Joy",  "Pose1", "Pose2",    "Pose3",    "Pose4",    "Sit",    "Stand",     "Cheer",    "Punch"}) {
    const auto parts = pose(state);
    float moved = 0;
    // The distances of all 11 parts are added up. A state that falls back to idle gives 0, so a
    // missing or misspelled one is caught, while several small shifts together can pass 0.3.
    for (size_t i = 0; i < parts.size(); ++i) moved += glm::length(Centre(parts[i]) - Centre(idle[i]));
    EXPECT_GT(moved, 0.3f) << state << " looks like standing idle";
  }
}

TEST(CharacterBodyRigTest, SpectatorsSitThenJumpUpAndCheer) {
  const auto sitting = CharacterBodyRig::Build(100, Pose("Sit", 0.3f));
  EXPECT_LT(Centre(sitting[Head]).y, CharacterBodyRig::Height - 0.6f);
  EXPECT_GT(Centre(sitting[LeftLeg]).z, 0.3f) << "legs forward on the bench";
  const auto cheering = CharacterBodyRig::Build(100, Pose("Stand", 0.8f));
  EXPECT_GT(Centre(cheering[LeftArm]).y, Centre(cheering[Head]).y - 0.2f) << "arms up";
  EXPECT_GT(Centre(cheering[Head]).y, Centre(sitting[Head]).y + 0.3f) << "on its feet";
}

TEST(CharacterBodyRigTest, TheJudgesPosesShowOffMoreAndMore) {
  const auto arms = [](const char* state) {
    const auto parts = CharacterBodyRig::Build(100, Pose(state, 1));
    // Adding both arm heights ranks one raised hand below two without depending on which hand goes
    // up.
    return Centre(parts[LeftArm]).y + Centre(parts[RightArm]).y;
  };
  EXPECT_LT(arms("Pose1"), arms("Pose2")) << "one hand up, then both";
  const auto star = CharacterBodyRig::Build(100, Pose("Pose3", 1));
  EXPECT_GT(Centre(star[RightLeg]).x - Centre(star[LeftLeg]).x, 0.35f) << "legs spread wide";
  EXPECT_GT(arms("Pose4"), arms("Pose2")) << "fists straight up";
}

TEST(CharacterBodyRigTest, BlendWeightMakesTheBodyFullerTowardsZero) {
  const float slim = Width(CharacterBodyRig::Build(100, Pose("Idle", 0))[Torso]);
  const float full = Width(CharacterBodyRig::Build(0, Pose("Idle", 0))[Torso]);
  // Weight 0 is the full end and 100 the slim one, so the torso at 0 must be more than 1.4 times
  // as wide.
  EXPECT_GT(full, slim * 1.4f);
  // Weights outside 0..100 are held at the ends rather than turning the body inside out.
  EXPECT_FLOAT_EQ(Width(CharacterBodyRig::Build(-50, Pose("Idle", 0))[Torso]), full);
}

TEST(CharacterBodyRigTest, RunningSwingsLegsInTurnAndLoops) {
  // A quarter into the cycle the left leg is in front; half a cycle later it is behind. Time 1.25
  // must match 0.25, since only the fraction counts in a loop.
  const auto quarter = CharacterBodyRig::Build(100, Pose("Run", 0.25f));
  EXPECT_GT(Centre(quarter[LeftLeg]).z, 0.1f);
  EXPECT_LT(Centre(quarter[RightLeg]).z, -0.1f);
  const auto threeQuarters = CharacterBodyRig::Build(100, Pose("Run", 0.75f));
  EXPECT_LT(Centre(threeQuarters[LeftLeg]).z, -0.1f);
  const auto nextLoop = CharacterBodyRig::Build(100, Pose("Run", 1.25f));
  EXPECT_NEAR(Centre(nextLoop[LeftLeg]).z, Centre(quarter[LeftLeg]).z, 1e-4f);
}

TEST(CharacterBodyRigTest, PosesDifferWhereTheGameShowsThem) {
  const auto head = [](const char* state, float t) {
    return Centre(CharacterBodyRig::Build(100, Pose(state, t))[Head]);
  };
  const glm::vec3 standing = head("Idle", 0);
  EXPECT_LT(head("FallDown", 1).y, 0.8f) << "fallen flat";
  EXPECT_LT(head("FallDown", 1).z, -0.7f) << "on its back";
  EXPECT_GT(head("Swim", 0).z, 0.8f) << "face down along the course";
  EXPECT_LT(head("SwimIdle", 0).y, standing.y - 0.3f) << "low in the water";
  EXPECT_GT(head("PushWall", 0).z, standing.z + 0.3f) << "leaning into the wall";
  const auto joy = CharacterBodyRig::Build(100, Pose("Joy", 0));
  EXPECT_GT(Centre(joy[RightArm]).y, Centre(joy[Head]).y - 0.3f) << "arms up";
  // The comparison is exact because an unknown name has to give idle's own pose at the same time,
  // not one close to it.
  EXPECT_EQ(head("NoSuchState", 0.3f), head("Idle", 0.3f)) << "unknown states stand idle";
}

TEST(CharacterBodyRigTest, PunchOverlayDrivesTheRightArmForward) {
  engine::BodyPose pose = Pose("PushWall", 0);
  pose.overlayState = "BreakWall";
  pose.overlayWeight = 1;
  pose.overlayNormalizedTime = 0.5f;
  const auto punching = CharacterBodyRig::Build(100, pose);
  // The same pose is used again with only the weight changed, so the difference in the right arm
  // comes from the overlay. The left arm has to match exactly: the punch may not touch it.
  pose.overlayWeight = 0;
  const auto still = CharacterBodyRig::Build(100, pose);
  EXPECT_NE(Centre(punching[RightArm]), Centre(still[RightArm]));
  EXPECT_EQ(Centre(punching[LeftArm]), Centre(still[LeftArm]));
}

}  // namespace
