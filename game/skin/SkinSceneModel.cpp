/*
 * Keeps the selected skin in a reactive property and swaps the 3-D model on request. SetSkin only
 * changes the value; the subscriber decides whether a new body is needed and calls
 * CreateSkinModelObject, which reads the skin from here.
 */
#include "game/skin/SkinSceneModel.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/skin/SkinTurntable.h"

SkinSceneModel::SkinSceneModel(const SkinEntity& skin) : _skin(Selected{skin}) {}

SkinSceneModel::~SkinSceneModel() { _skin.Dispose(); }

engine::IObservable<SkinEntity> SkinSceneModel::SkinReactiveProperty() const {
  return _skin.AsObservable().Select([](const Selected& selected) { return selected.skin; });
}

void SkinSceneModel::SetSkin(const SkinEntity& skin) { _skin.SetValue(Selected{skin}); }

void SkinSceneModel::RevealSkin() {
  engine::Transform* turntable = _turntable.get();
  if (!turntable) return;
  if (auto* stand = turntable->gameObject()->GetComponent<SkinTurntable>()) stand->Reveal();
}

void SkinSceneModel::CreateSkinModelObject() {
  // The old model goes before the load, so a skin without a prefab leaves the stand empty rather
  // than showing the wrong body.
  if (engine::GameObject* previous = _skinModelObject.get()) engine::Object::Destroy(previous);
  _skinModelObject = nullptr;
  const auto prefab = ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + Skin().Name,
                                                   ZorvResource::LoadType::BuildIn);
  if (!prefab) return;
  // The constant is in degrees, while glm builds the quaternion from radians.
  const glm::quat facing(glm::radians(kModelEulerAngles));
  engine::GameObject* model = engine::Object::Instantiate(*prefab, kModelPosition, facing);
  if (engine::Transform* turntable = _turntable.get()) model->transform()->SetParent(turntable, true);
  _skinModelObject = model;
}
