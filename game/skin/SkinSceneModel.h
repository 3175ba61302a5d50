#pragma once

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/reactive/IObservable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "game/data/entity/SkinEntity.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The skin scene's state: the selected skin, and the 3-D model of the selected body skin on its
// stand. Lives as long as the scene's presenter.
class SkinSceneModel {
 public:
  // Where the selected body skin stands, facing the camera.
  static constexpr glm::vec3 kModelPosition{0.0f, -1.48f, -7.5f};
  static constexpr glm::vec3 kModelEulerAngles{0.0f, 180.0f, 0.0f};

  explicit SkinSceneModel(const SkinEntity& skin);
  ~SkinSceneModel();
  SkinSceneModel(const SkinSceneModel&) = delete;
  SkinSceneModel& operator=(const SkinSceneModel&) = delete;

  // The selected skin: tells only of a different skin, and gives a new subscriber the current
  // one at once.
  engine::IObservable<SkinEntity> SkinReactiveProperty() const;
  const SkinEntity& Skin() const { return _skin.Value().skin; }
  void SetSkin(const SkinEntity& skin);

  // Replaces the model on the stand with the selected skin's. With a turntable the model turns
  // with it (keeping its place and facing); without one it stands as a root of the scene.
  void CreateSkinModelObject();
  engine::GameObject* SkinModelObject() const { return _skinModelObject.get(); }
  void SetSkinModelObject(engine::GameObject* model) { _skinModelObject = model; }
  void SetTurntable(engine::Transform* turntable) { _turntable = turntable; }
  // A skin just bought comes in with a pop and a quick turn of the stand.
  void RevealSkin();

 private:
  // Two values are the same skin when their ids are.
  struct Selected {
    SkinEntity skin;
    bool operator==(const Selected& other) const { return skin.Id == other.skin.Id; }
  };

  engine::ReactiveProperty<Selected> _skin;
  engine::Ref<engine::GameObject> _skinModelObject;
  engine::Ref<engine::Transform> _turntable;
};
