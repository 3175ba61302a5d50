#pragma once

class RaceHud;

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

// The race scene's screen: a canvas below the popup manager's (whose coin and key overlays sit
// in the top corners). Layout only: the race's view fills the texts and the presenter wires the
// buttons.
//
//   InGameCanvas
//     JoyStick                the steering stick, bottom centre, shown during the race
//       Knob                  what the thumb drags (drives the gamepad's left stick)
//     RaceHud                 counts over the runners, the progress strip, messages (RaceHudPanel)
//     HomePanel               the home interface; the home native ad shows while it is up
//       StagePlate/StageLabel "关卡 1", or "奖励关卡" while a road-map stage is replayed
//       NameBox               the player's name
//       StartBtn              starts the race
//       RewardItemBtn         starts it with the stage's reward items after a video
//         RewardItemText      "+12 力量"
//       RoadMapBtn            opens the road map, right middle (test-A sequence only)
//     SkinBtn                 opens the skin scene, left middle
//       NotiDot               lit when a skin is on offer and the coins suffice
//     ConfigBtn               the settings, under the key overlay
//     PausePanel              dims a paused race, titled "暂停" (hidden)
//     ResumeBtn               resumes a paused race (hidden)
class InGameScreen {
 public:
  static constexpr const char* kCanvasName = "InGameCanvas";
  static constexpr const char* kHomePanelName = "HomePanel";
  static constexpr const char* kStagePlateName = "StagePlate";
  static constexpr const char* kStageLabelName = "StageLabel";
  static constexpr const char* kNameBoxName = "NameBox";
  static constexpr const char* kStartButtonName = "StartBtn";
  static constexpr const char* kRewardItemButtonName = "RewardItemBtn";
  static constexpr const char* kRewardItemTextName = "RewardItemText";
  static constexpr const char* kSkinButtonName = "SkinBtn";
  static constexpr const char* kSkinDotName = "NotiDot";
  static constexpr const char* kConfigButtonName = "ConfigBtn";
  static constexpr const char* kRoadMapButtonName = "RoadMapBtn";
  static constexpr const char* kResumeButtonName = "ResumeBtn";
  static constexpr const char* kPausePanelName = "PausePanel";
  static constexpr const char* kJoyStickName = "JoyStick";
  static constexpr const char* kKnobName = "Knob";
  // Below the popup manager's canvas, so dialogs and overlays cover the screen.
  static constexpr int kSortingOrder = 0;

  struct Built {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* homePanel = nullptr;
    engine::Text* stageLabel = nullptr;
    engine::InputField* nameBox = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* rewardItemButton = nullptr;
    engine::Text* rewardItemText = nullptr;
    engine::Button* skinButton = nullptr;
    engine::GameObject* skinDot = nullptr;
    engine::Button* configButton = nullptr;
    engine::Button* roadMapButton = nullptr;
    engine::Button* resumeButton = nullptr;
    RaceHud* raceHud = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* joyStick = nullptr;
  };

  // Builds the canvas as a root of the active scene.
  static Built Build();
};
