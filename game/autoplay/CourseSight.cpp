/*
 * Finds the user's character in the scene, gathers references to what matters on its course, and
 * flattens them into a RaceSnapshot on demand. Look() does the wide search and fills the lists
 * once per character found; Snapshot() then reads positions and states through those references
 * and passes over whatever is gone, switched off or of no use now. Look() has to succeed first,
 * since without a character the snapshot keeps its default values. Gimmicks and field items are
 * chosen by the user's PlayerId, while characters and deadly colliders are gathered whoever they
 * belong to.
 */
#include "game/autoplay/CourseSight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/autoplay/GimmickNeeds.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/character/PlayerCharacterPresenter.h"
#include "game/race/gimmicks/Gimmick.h"
#include "game/race/gimmicks/IGimmickTrigger.h"
#include "game/race/gimmicks/breakwall/BreakWallTrigger.h"
#include "game/race/gimmicks/vegetable/VegetableTrigger.h"
#include "game/race/item/DropItem.h"
#include "game/race/item/Item.h"

namespace {

// While there is no race (the loading scene, a dialog between stages), look again this often.
constexpr int kFramesBetweenSearches = 15;
constexpr const char* kDeadlyTag = "Death";

// A vegetable pulled, a wall broken, a weight lifted: the gimmick asks nothing more. A player sees
// it fly, fall or go.
bool Spent(const Gimmick& gimmick) {
  // Stays false when there is no live trigger at all, so such a gimmick counts as spent, like one
  // whose triggers are all inactive.
  bool anyActive = false;
  for (const auto& entry : gimmick.Triggers()) {
    const IGimmickTrigger* trigger = entry.get();
    if (!trigger) continue;
    // One launched vegetable or wall ends the whole gimmick, even while its trigger objects are
    // still active.
    if (const auto* vegetable = dynamic_cast<const VegetableTrigger*>(trigger); vegetable && vegetable->_isLauch)
      return true;
    if (const auto* wall = dynamic_cast<const BreakWallTrigger*>(trigger); wall && wall->isLauch) return true;
    anyActive = anyActive || trigger->gameObject()->activeInHierarchy();
  }
  return !anyActive;
}

// World Z becomes the y of the flat point and height is dropped: (3, 1, 40) turns into (3, 40).
glm::vec2 Ground(const engine::Transform& transform) {
  const glm::vec3 at = transform.position();
  return {at.x, at.z};
}

}  // namespace

bool CourseSight::Look() {
  // While the reference still resolves, the lists gathered for this character are kept and no
  // search is made.
  if (user_.get()) return true;
  // The count starts at 0, so the very first call searches at once. A search sets it to 15: the
  // next 15 calls without a character return false and the 16th searches again.
  if (framesWithoutRace_-- > 0) return false;
  framesWithoutRace_ = kFramesBetweenSearches;
  auto* user = engine::Object::FindObjectOfType<PlayerCharacterPresenter>();
  // A character that has no Model yet is not taken, because TakeInTheCourse() reads the PlayerId
  // from it; a later search tries again.
  if (!user || !user->Model) return false;
  user_ = user;
  TakeInTheCourse();
  return true;
}

bool CourseSight::UserRacing() const {
  const PlayerCharacterPresenter* user = user_.get();
  return user && user->Model && user->Model->IsMove && !user->Model->IsDeath() && !user->Model->IsClear();
}

void CourseSight::TakeInTheCourse() {
  ownGimmicks_.clear();
  ownItems_.clear();
  everyone_.clear();
  deadly_.clear();
  // Needs user_ and its Model to be set, which Look() sees to before it calls this.
  const int32_t userId = user_->Model->PlayerId;
  engine::GameObject::ForEachActive([&](engine::GameObject* object) {
    if (auto* gimmick = object->GetComponent<Gimmick>(); gimmick && gimmick->PlayerId == userId) {
      ownGimmicks_.emplace_back(gimmick);
    }
    if (auto* item = object->GetComponent<Item>(); item && item->PlayerId == userId) ownItems_.emplace_back(item);
    // The user's own character is kept here too: FillDropItems() needs its pool as well, and
    // FillRivals() skips it by pointer.
    if (auto* character = object->GetComponent<CharacterPresenter>(); character && character->Model) {
      everyone_.emplace_back(character);
    }
    if (object->CompareTag(kDeadlyTag)) {
      // An object may carry several colliders, and each gives a box of its own in the snapshot.
      for (engine::Collider* collider : object->GetComponents<engine::Collider>()) deadly_.emplace_back(collider);
    }
  });
}

RaceSnapshot CourseSight::Snapshot() const {
  RaceSnapshot race;
  const PlayerCharacterPresenter* user = user_.get();
  if (!user || !user->Model) return race;
  const CharacterModel& model = *user->Model;
  race.at = Ground(*user->transform());
  race.state = model.CurrentState.Value();
  race.items = model.ItemCount();
  // Has to be set before FillGimmick(), which caps the needed items by it.
  race.maxItems = model.MaxStockItemCount;
  FillGimmick(race);
  FillItems(race);
  FillDropItems(race);
  FillDeadly(race);
  FillRivals(race);
  return race;
}

void CourseSight::FillGimmick(RaceSnapshot& race) const {
  const int32_t fieldNum = user_->Model->FieldNum();
  for (const auto& entry : ownGimmicks_) {
    const Gimmick* gimmick = entry.get();
    // The first gimmick that matches the user's current field wins. With no match race.gimmick
    // stays empty, and the planner then makes for the goal.
    if (!gimmick || gimmick->FieldNum != fieldNum || !gimmick->Start) continue;
    RaceSnapshot::Gimmick next;
    next.kind = GimmickNeeds::KindOf(*gimmick);
    const glm::vec2 start = Ground(*gimmick->Start->transform());
    next.laneX = start.x;
    next.startZ = start.y;
    next.endZ = start.y + gimmick->Length();
    const bool spent = Spent(*gimmick);
    // A spent gimmick asks for 0 items, so whatever the character carries is enough and the
    // planner leads it on down the lane.
    next.need = spent ? 0 : GimmickNeeds::ItemsFor(next.kind, gimmick->Length(), race.maxItems);
    next.passableEmpty = spent || GimmickNeeds::PassableEmpty(next.kind);
    race.gimmick = next;
    return;
  }
}

void CourseSight::FillItems(RaceSnapshot& race) const {
  const int32_t fieldNum = user_->Model->FieldNum();
  for (const auto& entry : ownItems_) {
    const Item* item = entry.get();
    // A used item that is still active goes to the returning list, where the planner may wait for
    // it; an inactive one appears in neither list.
    if (!item || item->FieldNum != fieldNum || !item->gameObject()->activeInHierarchy()) continue;
    const glm::vec2 at = Ground(*item->transform());
    (item->IsUsed ? race.returning : race.pickups).push_back(at);
  }
}

// Scattered items lying on the ground can be taken by anyone: active, collider on, no parent.
void CourseSight::FillDropItems(RaceSnapshot& race) const {
  for (const auto& entry : everyone_) {
    const CharacterPresenter* character = entry.get();
    if (!character || !character->Model) continue;
    // The pools are read afresh for each snapshot, since items are scattered and taken while the
    // race runs.
    for (const auto& pooled : character->Model->DropItems) {
      const engine::GameObject* object = pooled.get();
      if (!object || !object->activeInHierarchy() || object->transform()->parent()) continue;
      const auto* drop = object->GetComponent<DropItem>();
      const engine::Collider* collider = drop ? drop->collider() : nullptr;
      if (collider && collider->isActiveAndEnabled()) race.pickups.push_back(Ground(*object->transform()));
    }
  }
}

void CourseSight::FillDeadly(RaceSnapshot& race) const {
  for (const auto& entry : deadly_) {
    const engine::Collider* collider = entry.get();
    if (!collider || !collider->isActiveAndEnabled()) continue;
    const engine::Bounds bounds = collider->bounds();
    // Only x and z of the bounds count, so a deadly object is avoided at whatever height it is.
    // Reading them each time keeps up with objects that move.
    race.deadly.push_back({{bounds.min().x, bounds.min().z}, {bounds.max().x, bounds.max().z}});
  }
}

void CourseSight::FillRivals(RaceSnapshot& race) const {
  for (const auto& entry : everyone_) {
    const CharacterPresenter* character = entry.get();
    if (!character || !character->Model || character == user_.get()) continue;
    const CharacterModel& model = *character->Model;
    // A fallen rival's collider is off, and one at the goal has left the race.
    if (model.CurrentState.Value() == GimmickType::FallDown || model.IsClear()) continue;
    RaceSnapshot::Runner rival;
    rival.at = Ground(*character->transform());
    rival.items = model.ItemCount();
    // Without a controller the velocity stays zero, and the planner takes the rival to be standing
    // still.
    if (const auto* controller = character->GetComponent<engine::CharacterController>()) {
      rival.velocity = {controller->velocity().x, controller->velocity().z};
    }
    race.rivals.push_back(rival);
  }
}
