#pragma once

#include <array>

#include <glm/vec3.hpp>

// The course's sizes and where they put things: content supplies the values under `Path`, the
// in-game model asks for them when it lays out a stage. Lanes lie side by side across the
// course's width, centred on X = 0, and run along +Z; a gimmick zone has an invisible wall
// between each lane and the next, and one beside each outermost lane.
class CourseGeometry {
 public:
  static constexpr const char* Path = "Prefabs/Field/CourseGeometry";
  // The template (under the gimmick folder) that shows the front edge of a rival's blocker,
  // one unit wide: it is stretched to the blocker's width.
  static constexpr const char* RivalLaneEdge = "RivalLaneEdge";

  // A box: a unit cube scaled to `size` around `centre`, turned `yawDegrees` about the vertical
  // (0: axis-aligned; positive turns +X towards -Z).
  struct Box {
    glm::vec3 centre{0.0f};
    glm::vec3 size{0.0f};
    float yawDegrees = 0.0f;
  };

  // The width shared out between the lanes (the kerbs lie beyond it).
  float width = 0.0f;
  // How far out the walls beside the outermost lanes reach from the centre line.
  float edgeWallReach = 0.0f;
  // The room a lane wall leaves on each side of a lane's centre line.
  float laneWallGap = 0.0f;
  // A lane wall is never thinner, however many lanes share the width.
  float thinnestWall = 0.0f;
  float wallHeight = 0.0f;
  // A wall's front end carries a slanted plate, so a runner that holds straight ahead into it
  // slides off to one side instead of catching: it reaches at most this far ahead of the wall,
  // and is this thick.
  float deflectorReach = 0.0f;
  float deflectorThickness = 0.0f;
  // Where the characters start, along +Z: the user a little ahead of the rivals.
  float userStartZ = 0.0f;
  float rivalStartZ = 0.0f;
  // The tutorial arrow stands this far before the user's gimmick and swings this far back and
  // forth, once each way in `tutorialArrowSwingSeconds`.
  float tutorialArrowOffsetZ = 0.0f;
  float tutorialArrowSwing = 0.0f;
  float tutorialArrowSwingSeconds = 0.0f;
  // From the goal line: where the challenge and the goal gimmick stand.
  glm::vec3 challengeOffset{0.0f};
  glm::vec3 goalGimmickOffset{0.0f};

  // The distance between two lanes' centre lines (at least one lane).
  float LaneSpacing(int laneCount) const;
  // The centre line of lane `index` (0 is the leftmost) of `laneCount`, evenly spread over the
  // width.
  float LaneX(int index, int laneCount) const;
  // The wall on the left of a lane, along a stretch of `length` from `z`.
  Box LaneWall(float laneX, int laneCount, float z, float length) const;
  // The box across a rival's lane that only the user's character meets.
  Box PlayerBlocker(float laneX, int laneCount, float z, float length) const;
  // The walls beyond the outermost lanes, left then right.
  std::array<Box, 2> EdgeWalls(int laneCount, float z, float length) const;
  // The slanted plate before `wall`'s front end: from the wall's side away from `towardX`, a
  // little ahead, back to the front corner on the side of `towardX`, where a runner slides to.
  Box FrontDeflector(const Box& wall, float towardX) const;
};
