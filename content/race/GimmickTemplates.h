#pragma once

#include <string>
#include <vector>

// The gimmicks, registered under "BuildIn/Prefabs/Gimmick/<name>", one per gimmick record, and
// "ArrowTutorial", the arrow that points a beginner into their gimmick. The stage puts one copy
// of a gimmick in every lane, its origin on the lane's centre at the end of the field before it.
//
// Every gimmick stretches along +Z from its "Start" (z = 0, tagged "Start": a pad across the
// lane in its owner's colour, a trigger) to its "End" (z = its length, tagged "End", a trigger),
// so its length is End minus Start. It has its own ground (the area's ground material goes
// there), rails at both sides of its lane, a sensor volume well before the start (a rival
// passing it switches the start off for a second) and its kind's parts:
//   Swim     a pool: water between two walls, and a float (the trigger) that travels with the
//            swimmer;
//   Tricycle a tricycle (the trigger) that carries its rider down the lane;
//   PushWall a wall (the trigger, solid) that its owner pushes along, and that stops anyone
//            without the items to push it;
//   BreakWall a brick wall (the trigger, solid) that breaks with its "Break" animation and fades;
//   Vegetable a giant radish in a garden bed (the trigger), pulled out and thrown;
//   Weight   a barbell across the lane (solid) with a lifting spot in front of it (the trigger);
//            the barbell goes once it is lifted.
class GimmickTemplates {
 public:
  // Half the width of a gimmick's lane between its rails; lanes are 4 or more apart.
  static constexpr float kLaneHalfWidth = 1.9f;
  // How far before its start a gimmick's hide-start sensor lies: a rival at full speed needs more
  // than the second the start stays off to come from there to the start.
  static constexpr float kSensorDistance = 8.5f;

  struct Kind {
    std::string name;
    float length;
  };

  static void Register();
  // Every gimmick template with its length along the course.
  static const std::vector<Kind>& Kinds();
};
