#pragma once

namespace engine {
class GameObject;
}

class RaceHud;

// The race's heads-up layer on the in-game canvas, under the stick and the buttons' level:
//
//   RaceHud                   fills the screen, catches no pointer
//     ProgressStrip           a slim bar under the top overlays: start left, goal right
//       GoalFlag              "终点" at the right end
//       StripDot1 .. 4        each runner's place, in its lane colour (the user's larger, ringed)
//     PriceTag1 .. 8          "需要 5" over each of the user's gimmicks ahead, red while it is short
//     CountLabel1 .. 4        each runner's item count, placed over its head each frame
//     UserMarker              "你" over the user's count
//     HudMessage              "还差 3 个" when the user is held back
class RaceHudPanel {
 public:
  static constexpr const char* kName = "RaceHud";
  static constexpr const char* kStripName = "ProgressStrip";
  static constexpr const char* kMarkerName = "UserMarker";
  static constexpr const char* kMessageName = "HudMessage";
  static constexpr const char* kCountLabelPrefix = "CountLabel";
  static constexpr const char* kStripDotPrefix = "StripDot";
  static constexpr const char* kPriceTagPrefix = "PriceTag";

  static RaceHud* Build(engine::GameObject& canvas);
};
