/*
 * Places two cameras at one spot for the race: the main one that renders and a virtual one that
 * follows the player. The view is worked out separately and passed in, so a caller can read it
 * from the parameters or supply its own. Both cameras take the same offset and angles, so nothing
 * jumps when the brain starts driving the main camera.
 */
#include "content/scenes/InGameCameraRig.h"

#include "content/scenes/SceneCamera.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/Service.h"
#include "game/ingame/InGameModel.h"
#include "game/services/ParameterService.h"

const char* const InGameCameraRig::kPlayerCameraName = InGameModel::kPlayerCameraName;

namespace {

const engine::Color kSky{0.53f, 0.79f, 0.98f, 1.0f};

// What the shipped masters hold, for a scene built before any master is read.
constexpr InGameCameraRig::View kShippedView{{0.0f, 10.0f, -12.0f}, {35.0f, 0.0f, 0.0f}};

}  // namespace

InGameCameraRig::View InGameCameraRig::MasterView() {
  const ParameterService* param = Service::Param().get();
  if (param == nullptr) return kShippedView;
  View view;
  view.followOffset = {param->GetParam("camera_target_offset_x"), param->GetParam("camera_target_offset_y"),
                       param->GetParam("camera_target_offset_z")};
  // Roll is fixed at 0; only tilt and heading come from the parameters.
  view.eulerAngles = {param->GetParam("camera_rotate_x"), param->GetParam("camera_rotate_y"), 0.0f};
  return view;
}

InGameCameraRig::Built InGameCameraRig::Build(const glm::vec3& startMark, const View& view) {
  Built rig;
  rig.camera = SceneCamera::CreateMain(kSky);
  rig.camera->farClipPlane = 400.0f;
  rig.camera->gameObject()->AddComponent<engine::CameraBrain>();
  // The very first frame already shows the course from the follow camera's place.
  rig.camera->transform()->SetPosition(startMark + view.followOffset);
  rig.camera->transform()->SetEulerAngles(view.eulerAngles);

  engine::GameObject* follow = engine::GameObject::Create(kPlayerCameraName);
  rig.playerCamera = follow->AddComponent<engine::VirtualCamera>(kPlayerCameraPriority);
  // The offset is kept as well as the starting position: the position serves until there is a
  // target, the offset places the camera relative to it.
  rig.playerCamera->followOffset = view.followOffset;
  follow->transform()->SetPosition(startMark + view.followOffset);
  follow->transform()->SetEulerAngles(view.eulerAngles);
  return rig;
}
