#include "game/race/input/NPCInput.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Random.h"
#include "engine/reactive/Observable.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/item/Item.h"

namespace {

constexpr float kItemSearchRadius = 50.0f;
// A rival that has passed its last gimmick has no start left to head for: the goal lies straight
// ahead down the course.
const glm::vec3 kStraightToTheGoal{0.0f, 0.0f, 1.0f};

float SquaredDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d);
}

// Whether the collider's box comes within the search radius of `position`.
bool Reaches(const engine::Collider& collider, const glm::vec3& position) {
  const engine::Bounds box = collider.bounds();
  const glm::vec3 closest = glm::clamp(position, box.min(), box.max());
  return SquaredDistance(closest, position) <= kItemSearchRadius * kItemSearchRadius;
}

}  // namespace

NPCInput::NPCInput() { SkipFrameCallbacks(); }

void NPCInput::Init(CharacterModel& model, const NPCEntity& npcEntity) {
  _model = &model;
  _npcEntity = npcEntity;
  _defalutMaxCount = engine::Random::Range(npcEntity.MinItemCount, npcEntity.MaxItemCount + 1);
  MaxItemCount = _defalutMaxCount;
  Bind();
}

void NPCInput::Bind() {
  _timer.Dispose();
  _timer = engine::Observable::Interval(_npcEntity.MoveTimeSpan).Subscribe([this](int64_t) { Steer(); });
  _timer.AddTo(this);
}

void NPCInput::SetTargets(const std::vector<engine::GameObject*>& targets) {
  _targets.assign(targets.begin(), targets.end());
}

glm::vec3 NPCInput::GetDirectionToTarget(const glm::vec3& pos, const glm::vec3& targetPos) { return targetPos - pos; }

// Only free running is steered: inside a gimmick the gimmick's own state moves the rival.
void NPCInput::Steer() {
  if (!_model || _model->CurrentState.Value() != GimmickType::Collect) return;
  const glm::vec3 d = GetCollectDirection();
  const glm::vec2 flat{d.x, d.z};
  const float length = glm::length(flat);
  _model->SetDirection(length > 0.0f ? flat / length : glm::vec2(0.0f));
}

glm::vec3 NPCInput::GetCollectDirection() const {
  if (!_model) return glm::vec3(0.0f);
  if (_model->ItemCount() < MaxItemCount) {
    const glm::vec3 toItem = DirectionToNearestOwnItem();
    // Past the last gimmick nothing is left to spend items on: with none of its own in reach the
    // rival walks on to the goal instead of waiting short of the line for an item that never comes.
    if (toItem == glm::vec3(0.0f) && IsPastItsLastGimmick()) return kStraightToTheGoal;
    return toItem;
  }
  return DirectionToGimmickStart();
}

// The rival's own items are looked up among the items rather than with an overlap query of the
// whole search sphere, which on a wide course holds every other lane's items too. An item counts
// while its collider takes part in the physics and reaches into the search sphere.
glm::vec3 NPCInput::DirectionToNearestOwnItem() const {
  const glm::vec3 position = transform()->position();
  const Item* nearest = nullptr;
  float nearestDistance = 0.0f;
  uint64_t nearestCollider = 0;
  for (const Item* item : Item::All()) {
    if (item->PlayerId != _model->PlayerId || item->IsUsed || item->FieldNum != _model->FieldNum()) continue;
    const engine::Collider* collider = item->GetComponent<engine::Collider>();
    if (!collider || !collider->isRegistered() || !Reaches(*collider, position)) continue;
    const float distance = SquaredDistance(item->transform()->position(), position);
    // Among equal distances the collider made first wins, as an overlap query would list it first.
    if (!nearest || distance < nearestDistance ||
        (distance == nearestDistance && collider->creationIndex() < nearestCollider)) {
      nearest = item;
      nearestDistance = distance;
      nearestCollider = collider->creationIndex();
    }
  }
  if (!nearest) return glm::vec3(0.0f);
  return GetDirectionToTarget(position, nearest->transform()->position());
}

bool NPCInput::IsPastItsLastGimmick() const {
  const int32_t index = _model->FieldNum() - 1;
  return index < 0 || index >= static_cast<int32_t>(_targets.size()) || !_targets[static_cast<size_t>(index)];
}

glm::vec3 NPCInput::DirectionToGimmickStart() const {
  if (IsPastItsLastGimmick()) return kStraightToTheGoal;
  const int32_t index = _model->FieldNum() - 1;
  return GetDirectionToTarget(transform()->position(), _targets[static_cast<size_t>(index)]->transform()->position());
}
