#include "game/race/input/NPCInput.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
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
  if (_model->ItemCount() < MaxItemCount) return DirectionToNearestOwnItem();
  return DirectionToGimmickStart();
}

glm::vec3 NPCInput::DirectionToNearestOwnItem() const {
  const glm::vec3 position = transform()->position();
  struct Candidate {
    float squaredDistance;
    glm::vec3 at;
  };
  std::vector<Candidate> candidates;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(position, kItemSearchRadius)) {
    const Item* item = collider->gameObject()->GetComponent<Item>();
    if (!item || item->PlayerId != _model->PlayerId || item->IsUsed || item->FieldNum != _model->FieldNum()) continue;
    const glm::vec3 at = item->transform()->position();
    candidates.push_back({SquaredDistance(at, position), at});
  }
  if (candidates.empty()) return glm::vec3(0.0f);
  // Among equal distances the one the overlap query returned first wins.
  const auto nearest = std::min_element(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    return a.squaredDistance < b.squaredDistance;
  });
  return GetDirectionToTarget(position, nearest->at);
}

glm::vec3 NPCInput::DirectionToGimmickStart() const {
  const int32_t index = _model->FieldNum() - 1;
  if (index < 0 || index >= static_cast<int32_t>(_targets.size()) || !_targets[static_cast<size_t>(index)]) {
    return kStraightToTheGoal;
  }
  return GetDirectionToTarget(transform()->position(), _targets[static_cast<size_t>(index)]->transform()->position());
}
