#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads a stage's lane list ("1,0,1": a rival of NPC row 1, the user, a rival of NPC row 1), one
// entry a lane from left to right. An entry that is not a number counts as NPC row 1.
//
// The list is meant to hold exactly one 0. A stage always gets exactly one user's lane: without
// a 0 the middle lane (the left one of the two middle lanes) becomes the user's; of several 0s
// the first is the user's and the others become rivals of a random NPC row (NoNpcId). Each
// repair is logged.
class StageLanes {
 public:
  // An NPC id that no NPC row has, so the rival gets a random row.
  static constexpr int32_t NoNpcId = -1;
  static constexpr int32_t UserId = 0;

  // Never empty: an empty list is one lane, the user's. Where the lanes lie is the course's
  // (CourseGeometry::LaneX).
  static std::vector<int32_t> Parse(const std::string& npcIds);

 private:
  static int32_t ParseEntry(const std::string& entry);
};
