#pragma once

#include <cstdint>
#include <string>

// The words the race's screen and its result dialogs show about the race itself: the counts'
// messages, the progress strip, the user's marker and what ended the race. Kept in one place so
// they are found and translated together.
class RaceWords {
 public:
  static constexpr const char* kGoalFlag = "终点";
  static constexpr const char* kUserMarker = "你";

  // "还差 3 个": the items the user still lacks at a wall, a weight or a plot.
  static std::string Shortage(int32_t missing);
  // "需要 5": the items a gimmick needs, over it.
  static std::string Need(int32_t items);
  // "小飞 先到达了终点": the rival that won.
  static std::string RivalFirst(const std::string& rivalName);
  // What the deadly object the user ran into did to it, by the object's name ("Pit", "Head" of a
  // hammer, "Log"); a general line for any other.
  static std::string Fell(const std::string& deadlyObjectName);
  // Every character these texts can show, for the font's first frame.
  static std::string Characters();
};
