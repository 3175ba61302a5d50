#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}
class SkinModelPopup;

// The race scene's result and reward dialogs, registered under "BuildIn/Prefabs/Popup/<name>"
// on the shared dialog shell (PopupTemplates): "ClearPopup" and "ClearPopupTestA" (the needle
// gauge over five coloured segments, the coins, the skin gift gauge or the result rows),
// "GameOverPopup" (coin retry, skip, give up), and the skin dialogs "SkinGaugePopup",
// "NormalSkinPopup", "ItemPopup", "SpecialSkinPopup" and "UserSkinPopup" (the in-race offer,
// which the race scene keeps and activates instead of creating it).
//
// A skin dialog shows its model through its own camera: the camera and the model stand on the
// dialog's "ModelStage", far below the race where no other camera looks, on kModelLayer.
class ResultPopupTemplates {
 public:
  static constexpr int kModelLayer = 10;
  static constexpr float kModelStageDepth = -5000.0f;
  // The segment widths of the needle gauge, left to right, in percent of the half circle.
  static constexpr float kSegmentRates[] = {24.0f, 20.0f, 12.0f, 20.0f, 24.0f};
  static constexpr glm::vec2 kGaugeSize{520.0f, 260.0f};

  static void Register();
  // The in-race skin offer, inactive, under `parent` (the race scene's canvas).
  static engine::GameObject* BuildUserSkinPopup(engine::GameObject& parent);

  // The model view of a skin dialog: the picture at `position` in the window, and the camera at
  // `cameraPosition` on the stage, looking along +Z at the model.
  static void AddModelView(engine::GameObject& root, engine::GameObject& window, SkinModelPopup& popup,
                           glm::vec2 position, glm::vec2 size, glm::vec3 cameraPosition, float fieldOfView);

 private:
  static void RegisterClearPopups();
  static void RegisterGameOverPopup();
  static void RegisterSkinPopups();
};
