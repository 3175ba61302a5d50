#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Scene;
class Text;
}

// The race scene, loaded at the end of the boot road and for every new race: the sunny course
// with one lane per character of the current stage, the camera rig behind the user's start mark,
// and the screen with the stage label under the popup manager's coin and key overlays.
class InGameScene {
 public:
  static void Build(engine::Scene& scene);

  // "关卡 " and the player's stage number, or "奖励关卡" while a road-map stage is replayed.
  static std::string StageLabelText(int32_t currentStageNum, bool isRewardReplay);

 private:
  // The stage's lane list ("1,0,1": a rival, the user, a rival); empty before the masters load.
  static std::string CurrentLaneList();
  // Until the race's own screen logic runs, the home interface shows the player's numbers:
  // the stage label, the keys and the coins.
  static void ShowHomeNumbers(engine::Text& stageLabel);
};
