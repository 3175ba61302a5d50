#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine
class BgEntity;
class IGimmickTrigger;

// The root of one lane's copy of a gimmick (a swim, a tricycle, a wall, ...), placed by the stage
// construction after a field. It wears its owner's lane colour, lets a rival's approach switch
// the start off for a moment (so rivals of other lanes do not get stuck on it), and hands itself
// to the triggers below it, which do the gimmick's work.
//
//   gimmick->Init(2, 1, bg);           // owned by the first rival, after field 1
//   gimmick->HideGimmickTrigger();     // the owner has passed the end
class Gimmick : public engine::Behaviour {
 public:
  // Set in the gimmick's template.
  engine::Ref<engine::GameObject> Start;                   // tagged "Start"; its collider is the start collider
  engine::Ref<engine::GameObject> End;                     // tagged "End"; passing it ends the gimmick
  std::vector<std::shared_ptr<engine::Material>> _colors;  // lane colours, index player id - 1
  engine::Ref<engine::Collider> _hideStartSenser;          // a sensor volume before the start
  engine::Ref<engine::MeshRenderer> _ground;

  int32_t PlayerId = 0;
  int32_t FieldNum = 0;  // the field this gimmick follows, 1-based

  // World Z of End minus world Z of Start.
  float Length() const;

  virtual void Init(int32_t playerId, int32_t fieldNum, const BgEntity& bgEntity);
  // The owner has passed the end: every trigger switches itself off.
  void HideGimmickTrigger();
  // Switches the start collider on again after 1 second.
  engine::Routine EnabledStartCollider();

  engine::Collider* StartCollider() const { return _startCollider.get(); }
  const std::vector<engine::Ref<IGimmickTrigger>>& Triggers() const { return _triggers; }

 protected:
  // The lane colour of the owner, or null (logged) when the template has too few colours.
  std::shared_ptr<engine::Material> OwnerColor() const;
  // Gives element 0 of the first mesh renderer of `object` the owner's colour.
  void PaintWithOwnerColor(engine::GameObject* object) const;
  void PaintWithOwnerColor(engine::MeshRenderer* renderer) const;

 private:
  void ListenToHideStartSensor();
  void OnHideStartSensorEntered(engine::Collider& other);

  engine::Ref<engine::Collider> _startCollider;
  std::vector<engine::Ref<IGimmickTrigger>> _triggers;
};
