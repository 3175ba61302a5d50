#pragma once

#include <cstdint>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/race/GimmickType.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
}  // namespace engine

class CharacterModel;
class SkinEntity;

// Shows a character: creates its skin object, grows and fills out the body with the item count,
// puffs smoke when the count changes, shows the tutorial marker, and scatters the character's
// drop items when it falls down.
class CharacterView : public engine::Component {
 public:
  // Height of a character at body scale 1.
  static constexpr float _originalHeight = 2.0f;

  CharacterView() { SkipFrameCallbacks(); }

  void Init(int32_t skinId, std::shared_ptr<CharacterModel> model);
  // The skin object of the record (by its Name under the skin template path) as a child.
  void GenerateSkin(int32_t skinId);
  // Replaces the current skin object by the record's, at body size 0.
  void GenerateTempSkin(const SkinEntity& skinEntity);
  void GenerateMarker();
  // Restarts the smoke effect; the first call only creates it, hidden.
  void GenerateSmoke();

  // Body scale 1 + _sizeUpScale x count, shown up to _maxScale; the body fills out with every
  // item. Smoke in every kind but Swim.
  void ChangeBodySize(int32_t count, GimmickType type);
  void ChangeBodyToMax();
  // The tutorial marker shows only in Collect.
  void SetMarker(GimmickType type);
  // The character runs into something that will not let it pass (a rival's blocker) at `point`:
  // a short burst there, the body squashes and a thud sounds; again only after a short while,
  // however long it keeps pushing.
  void Bump(const glm::vec3& point);
  engine::GameObject* bumpBurst() const { return _bump.get(); }
  // Throws count drop items of the model's pool around the character.
  void DropItems(int32_t count, CharacterModel& model);

  float BodyScale() const { return _bodyScale; }
  float GetCharaHeight() const { return _bodyScale * _originalHeight; }
  engine::GameObject* skin() const { return _skin.get(); }
  engine::GameObject* smoke() const { return _smoke.get(); }
  engine::GameObject* marker() const { return _marker.get(); }
  engine::SkinnedMeshRenderer* body() const { return _body.get(); }

 private:
  void ReadSizeParameters();
  void ThrowDropItem(engine::GameObject& dropItem);

  engine::Ref<engine::SkinnedMeshRenderer> _body;
  float _sizeUpScale = 0.0f;
  float _sizeUpMuscle = 0.0f;
  float _maxScale = 0.0f;
  engine::Ref<engine::GameObject> _skin;
  engine::Ref<engine::GameObject> _smoke;
  std::shared_ptr<CharacterModel> _model;
  engine::Ref<engine::GameObject> _marker;
  engine::Ref<engine::GameObject> _bump;
  float _lastBumpTime = -1.0e9f;
  float _bodyScale = 1.0f;
};
