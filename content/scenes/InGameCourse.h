#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The race scene's world before the race places its fields: a sunny park with the course along
// +Z from z = 0, one coloured lane per character spread evenly between X = -10 and X = 10, kerbs,
// a chequered start line, a goal gate down the course and trees on both sides. The race's own
// fields and goal take the course's place once they are built.
// Objects are named ("Course/Lane2", "Course/StartLine", "Scenery/Tree3", "Sun") so the race
// can find or replace them.
class InGameCourse {
 public:
  static constexpr float kHalfWidth = 10.0f;
  static constexpr float kLength = 90.0f;
  static constexpr float kGoalZ = 70.0f;
  // The runners' start marks: the rivals' and, one unit ahead, the user's.
  static constexpr float kRivalStartZ = 0.0f;
  static constexpr float kPlayerStartZ = 1.0f;

  // The centre X of lane `lane` (0 is the leftmost) of `laneCount` lanes.
  static float LaneX(int lane, int laneCount);
  // One lane for each entry of a stage's lane list ("1,0,1"); 3 when the list is empty.
  static int LaneCountOf(const std::string& laneList);
  // The lane of the user's character (entry 0); the middle lane when the list has none.
  static int PlayerLaneOf(const std::string& laneList);

  // Builds the sun, the scene's light and fog, the ground, the course and the scenery as root
  // objects of the active scene, with the user's start mark in `playerLane`. `laneCount` below
  // 1 counts as 1.
  static void Build(int laneCount, int playerLane);

 private:
  static void ApplyLook();
  static void BuildGround();
  static void BuildCourse(int laneCount, int playerLane);
  static void BuildLaneBands(engine::GameObject& course, int laneCount);
  static void BuildStartMarks(engine::GameObject& course, int laneCount, int playerLane);
  static void BuildChevrons(engine::GameObject& course, int laneCount);
  static void BuildStartLine(engine::GameObject& course);
  static void BuildGoalGate(engine::GameObject& course);
  static void BuildScenery();
  static std::vector<std::string> SplitLanes(const std::string& laneList);
};
