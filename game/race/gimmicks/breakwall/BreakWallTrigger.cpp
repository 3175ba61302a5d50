/*
 * Checks a character's items on arrival and, for the owner, starts a routine that breaks the wall.
 * Execution feeds later contact steps back into Launch, so both paths share the same checks and
 * the isLauch latch. The routine then winds up, frees the way, takes the cost, releases the
 * character and fades the pieces. Init must have run first, since it supplies the owner, the cost
 * and the lists of pieces and colliders.
 */
#include "game/race/gimmicks/breakwall/BreakWallTrigger.h"

#include <algorithm>
#include <memory>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routine/Wait.h"
#include "game/race/ItemShortage.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/gimmicks/UserVibration.h"

namespace {

// The cost is taken about 0.63 s after the start (0.23 + 0.4, plus one frame), and the fade adds
// roughly another 0.4 s.
constexpr float kWindUpSeconds = 0.23f;
constexpr float kPunchSeconds = 0.4f;
constexpr float kFadeSeconds = 0.4f;

}  // namespace

BreakWallTrigger::BreakWallTrigger() { SkipFrameCallbacks(); }

void BreakWallTrigger::Init(Gimmick& gimmick) {
  _gimmick = &gimmick;
  _breakWallCost = RaceParam::Int("break_wall_cost");
  // An animator that is already set is kept, while the two lists are rebuilt so that a second Init
  // does not enter a piece twice.
  if (!_animator) _animator = GetComponentInChildren<engine::Animator>();
  _renderers.clear();
  for (auto* renderer : GetComponentsInChildren<engine::MeshRenderer>()) _renderers.emplace_back(renderer);
  _colliders.clear();
  for (auto* collider : GetComponentsInChildren<engine::Collider>()) _colliders.emplace_back(collider);
}

bool BreakWallTrigger::IsOwnGimmick(const CharacterModel& charaModel) const {
  return _gimmick && _gimmick->PlayerId == charaModel.PlayerId;
}

// Too few items turns a character back at anyone's wall, but only the owner gets a shortage
// report. A character with enough items at another player's wall is left as it is.
void BreakWallTrigger::Launch(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (isLauch) return;
  const int32_t count = charaModel.ItemCount();
  // The first test still demands one item when the cost is 0. The report follows the same rule:
  // cost 5 with 3 items reports 2, cost 0 with 0 items reports 1.
  if (count < 1 || count < _breakWallCost) {
    if (IsOwnGimmick(charaModel)) ItemShortage::Report(charaModel, std::max(_breakWallCost, 1) - count);
    charaModel.TurnBack();
    return;
  }
  if (!IsOwnGimmick(charaModel)) return;
  charaModel.EnterGimmick(GimmickType::BreakWall);
  StartRoutine(BreakWall(&charaObj, charaModel));
  isLauch = true;
}

// A character that could not afford the wall when it arrived tries again on every step it
// stays, so items picked up meanwhile (a drop item, say) still let it through.
void BreakWallTrigger::Execution(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (isLauch || charaModel.CurrentState.Value() == GimmickType::BreakWall) return;
  Launch(charaObj, charaModel);
}

// The model belongs to the character's presenter, so it lives as long as charaObj does.
engine::Routine BreakWallTrigger::BreakWall(engine::Ref<engine::GameObject> charaObj, CharacterModel& charaModel) {
  co_await engine::Wait::Seconds(kWindUpSeconds);
  if (_animator) _animator->Play("Break", 0);
  // Each piece fades on its own copy, so other walls that share the material stay solid.
  std::vector<std::shared_ptr<engine::Material>> fading;
  for (const auto& renderer : _renderers) {
    if (renderer) fading.push_back(renderer->material());
  }
  float t = 0.0f;
  for (const auto& collider : _colliders) {
    if (collider) collider->SetEnabled(false);
  }
  co_await engine::Wait::NextFrame();
  // The routine runs on the wall, so the character can disappear during a wait; it is checked
  // again before its model is used.
  if (!charaObj) co_return;
  UserVibration::Play(charaModel, VibrateType::Medium);
  co_await engine::Wait::Seconds(kPunchSeconds);
  if (!charaObj) co_return;
  // The count is read again here, so items gained or lost during the punch are kept in the sum.
  charaModel.SetItemCount(charaModel.ItemCount() - _breakWallCost);
  if (charaModel.IsUser()) {
    charaModel.LeaveGimmick();
  } else {
    charaModel.RunOn();
  }
  co_await engine::Wait::Seconds(0.0);
  while (t < kFadeSeconds) {
    // At t = 0.1 alpha is 0.75, at 0.3 it is 0.25. The loop can end before alpha reaches 0, and
    // deactivating the object hides what is left.
    const float alpha = std::clamp(1.0f - t / kFadeSeconds, 0.0f, 1.0f);
    for (const auto& material : fading) material->SetAlpha(alpha);
    t += engine::Time::deltaTime();
    co_await engine::Wait::NextFrame();
  }
  fading.clear();
  gameObject()->SetActive(false);
}
