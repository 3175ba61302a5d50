#pragma once

namespace engine {
class GameObject;
class Text;
}

// The race scene's screen: a canvas below the popup manager's (whose coin and key overlays sit
// in the top corners) holding the home interface shown before the race. Layout only: the race
// fills the texts and wires the buttons.
//
//   InGameCanvas
//     HomePanel               the home interface; the home native ad shows while it is up
//       StagePlate            the plate under the stage label, top centre
//         StageLabel          "关卡 1", or "奖励关卡" while a road-map stage is replayed
class InGameScreen {
 public:
  static constexpr const char* kCanvasName = "InGameCanvas";
  static constexpr const char* kHomePanelName = "HomePanel";
  static constexpr const char* kStagePlateName = "StagePlate";
  static constexpr const char* kStageLabelName = "StageLabel";
  // Below the popup manager's canvas, so dialogs and overlays cover the screen.
  static constexpr int kSortingOrder = 0;

  struct Built {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* homePanel = nullptr;
    engine::Text* stageLabel = nullptr;
  };

  // Builds the canvas as a root of the active scene.
  static Built Build();
};
