/*
 * Lets the owner pull the vegetable out once: Launch checks items and ownership and starts a
 * routine that lines the character up, raises the vegetable, takes the price, throws it and frees
 * the character. The object is deactivated after its flight. Ownership comes from the Gimmick on
 * the parent object, not from the one passed to Init.
 */
#include "game/race/gimmicks/vegetable/VegetableTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Random.h"
#include "engine/routine/Wait.h"
#include "engine/tween/Tweens.h"
#include "game/race/ItemShortage.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/NPCCharacterPresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/gimmicks/UserVibration.h"

namespace {

constexpr float kPullHeight = 2.0f;
constexpr float kPullSeconds = 0.35f;
constexpr float kFlightSeconds = 0.75f;
const glm::vec3 kThrowForce{0.0f, 650.0f, 0.0f};

// A tumble of up to 359 on each axis, drawn independently.
glm::vec3 RandomSpin() {
  const auto axis = [] { return static_cast<float>(engine::Random::Range(0, 360)); };
  const float x = axis();
  const float y = axis();
  const float z = axis();
  return {x, y, z};
}

}  // namespace

VegetableTrigger::VegetableTrigger() { SkipFrameCallbacks(); }

void VegetableTrigger::Init(Gimmick& /*gimmick*/) { _consumeItem = RaceParam::Int("vegetable_consume_item"); }

void VegetableTrigger::Launch(engine::GameObject& charaObj, CharacterModel& charaModel) {
  if (_isLauch) return;
  const Gimmick* gimmick = OwnerGimmick();
  const bool own = gimmick && gimmick->PlayerId == charaModel.PlayerId;
  // Only an empty stock is refused; the price itself is not compared. With 0 items and a price of
  // 3 the owner's report says 3, and with a price of 0 it says 1.
  if (charaModel.ItemCount() < 1) {
    if (own) ItemShortage::Report(charaModel, std::max(_consumeItem, 1) - charaModel.ItemCount());
    charaModel.TurnBack();
    return;
  }
  if (!own) return;
  charaModel.EnterGimmick(GimmickType::Vegetable);
  StartRoutine(HideCarrot(&charaObj, charaModel));
  _isLauch = true;
}

// Staying in contact does nothing, so a character refused by Launch is not tried again from here.
void VegetableTrigger::Execution(engine::GameObject& /*charaObj*/, CharacterModel& /*charaModel*/) {}

// The model belongs to the character's presenter, so it lives as long as charaObj does.
engine::Routine VegetableTrigger::HideCarrot(engine::Ref<engine::GameObject> charaObj, CharacterModel& charaModel) {
  co_await engine::Wait::EndOfFrame();
  // The character may vanish during a wait, so it is checked again after this one and after the
  // pull.
  if (!charaObj) co_return;
  glm::vec3 position = charaObj->transform()->position();
  // Only x is aligned with the vegetable; height and position along the course stay.
  position.x = transform()->position().x;
  charaObj->transform()->SetPosition(position);
  UserVibration::Play(charaModel, VibrateType::Medium);
  // The tween and the wait below share one duration, so the throw comes as the rise ends. The two
  // must stay equal.
  tween::DOLocalMoveY(*transform(), kPullHeight, kPullSeconds);
  co_await engine::Wait::Seconds(kPullSeconds);
  if (!charaObj) co_return;
  // Reads the current count, so items spent by presses during the pull are already gone from it.
  charaModel.SetItemCount(charaModel.ItemCount() - _consumeItem);
  Throw();
  // Rivals are recognised by their presenter component and run on; other characters leave the
  // gimmick.
  const bool isRival = charaObj->GetComponent<NPCCharacterPresenter>() != nullptr;
  if (isRival) {
    charaModel.RunOn();
  } else {
    charaModel.LeaveGimmick();
  }
  // Keeps the thrown vegetable visible for its flight before it is switched off.
  co_await engine::Wait::Seconds(kFlightSeconds);
  gameObject()->SetActive(false);
}

// Returns null for a vegetable without a parent or whose parent has no Gimmick; Launch then treats
// it as nobody's own.
Gimmick* VegetableTrigger::OwnerGimmick() const {
  engine::Transform* parent = transform()->parent();
  return parent ? parent->gameObject()->GetComponent<Gimmick>() : nullptr;
}

void VegetableTrigger::Throw() {
  // The body is added only now, so physics does not act on it during the pull. The _isLauch latch
  // keeps this to one throw.
  auto* body = gameObject()->AddComponent<engine::Rigidbody>();
  body->AddForce(kThrowForce);
  body->angularVelocity = RandomSpin();
}
