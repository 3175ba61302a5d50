/*
 * Builds the skin scene in three steps: the look (settings, camera, sun and floor), the stand, and
 * the screen with its presenter. Everything is placed relative to the model position held by
 * SkinSceneModel, so moving that point moves floor and stand, but not the camera, whose position
 * is fixed in the header. The turntable's transform travels from BuildStand to the presenter,
 * which also receives the view.
 */
#include "content/scenes/SkinScene.h"

#include <memory>

#include "content/scenes/SceneCamera.h"
#include "content/skin/SkinScreen.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/skin/SkinPresenter.h"
#include "game/skin/SkinSceneModel.h"
#include "game/skin/SkinTurntable.h"

namespace {

const engine::Color kBackdrop{0.98f, 0.86f, 0.62f, 1.0f};
const engine::Color kSunColor{1.0f, 0.97f, 0.9f, 1.0f};
const engine::Color kPlinth{0.36f, 0.42f, 0.62f, 1.0f};
const engine::Color kDisc{0.95f, 0.95f, 0.98f, 1.0f};
const engine::Color kFloor{0.93f, 0.76f, 0.52f, 1.0f};

// One full turn takes 360 / 36 = 10 seconds.
constexpr float kTurnDegreesPerSecond = 36.0f;

}  // namespace

void SkinScene::Build(engine::Scene&) {
  BuildLook();
  engine::Transform* turntable = BuildStand();
  SkinView* view = SkinScreen::Build();
  auto* presenter = engine::GameObject::Create(kPresenterName)->AddComponent<SkinPresenter>();
  presenter->_view = view;
  presenter->_turntable = turntable;
}

void SkinScene::BuildLook() {
  // Drops what an earlier scene left in the shared settings, such as the race's fog, before this
  // scene sets its own ambient light.
  engine::RenderSettings::Reset();
  engine::RenderSettings::Values& look = engine::RenderSettings::Current();
  look.ambientSky = {0.72f, 0.70f, 0.66f, 1.0f};
  look.ambientGround = {0.40f, 0.34f, 0.28f, 1.0f};

  engine::Camera* camera = SceneCamera::CreateMain(kBackdrop);
  camera->transform()->SetPosition(kCameraPosition);
  camera->transform()->SetEulerAngles(kCameraEulerAngles);
  camera->fieldOfView = 50.0f;

  engine::GameObject* sun = engine::GameObject::Create("Sun");
  // From above and behind the camera's left shoulder, onto the model's face.
  sun->transform()->SetEulerAngles({45.0f, 25.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = kSunColor;
  light->intensity = 0.9f;

  engine::GameObject* floor = engine::GameObject::Create("Floor");
  // The floor is 0.2 below the feet while the plinth reaches down to 0.22, so the plinth sinks
  // 0.02 into the floor and no gap shows.
  floor->transform()->SetPosition({0.0f, SkinSceneModel::kModelPosition.y - 0.2f, SkinSceneModel::kModelPosition.z});
  floor->transform()->SetLocalScale({4.0f, 1.0f, 4.0f});
  floor->AddComponent<engine::MeshRenderer>(engine::MeshKind::Plane,
                                            std::make_shared<engine::Material>("SkinFloor", kFloor));
}

engine::Transform* SkinScene::BuildStand() {
  const glm::vec3 feet = SkinSceneModel::kModelPosition;
  engine::GameObject* stand = engine::GameObject::Create(kStandName);
  stand->transform()->SetPosition(feet);
  // A cylinder is 2 high: this plinth is 0.2 high, its top just under the model's feet.
  engine::GameObject* plinth = stand->AddChild("Plinth");
  // The plinth's half height is 0.1 around a centre at -0.12, so it spans -0.22 to -0.02 below the
  // feet.
  plinth->transform()->SetLocalPosition({0.0f, -0.12f, 0.0f});
  plinth->transform()->SetLocalScale({1.9f, 0.1f, 1.9f});
  plinth->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder,
                                             std::make_shared<engine::Material>("SkinPlinth", kPlinth));

  // The turntable is a sibling of the plinth, so only the disc and the model turn. It has no
  // offset of its own, which keeps its origin at the feet.
  engine::GameObject* turntable = stand->AddChild(kTurntableName);
  turntable->AddComponent<SkinTurntable>()->degreesPerSecond = kTurnDegreesPerSecond;
  engine::GameObject* disc = turntable->AddChild("Disc");
  // The disc is 0.02 high and spans -0.02 to 0, filling the space between the plinth's top and the
  // feet.
  disc->transform()->SetLocalPosition({0.0f, -0.01f, 0.0f});
  disc->transform()->SetLocalScale({1.6f, 0.01f, 1.6f});
  disc->AddComponent<engine::MeshRenderer>(engine::MeshKind::Cylinder,
                                           std::make_shared<engine::Material>("SkinDisc", kDisc));
  return turntable->transform();
}
