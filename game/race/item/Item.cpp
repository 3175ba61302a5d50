/*
 * Runs a field item through its cycle: it grows in at its place in the colour of its owner, flies
 * into whoever takes it, and returns after a delay. Init draws the owner, prepares the look and
 * leaves the item hidden and marked as used, so a later Spawn brings it up. SetUsed starts the
 * flight, whose end schedules Spawn again. The look changes parent during this cycle while the
 * item itself stays put, and the placement recorded at set-up brings the look home. All live items
 * are also kept in one shared list.
 */
#include "game/race/item/Item.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GAM.h"
#include "game/core/GlobalSEName.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/RaceParam.h"
#include "game/services/PlayerService.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr float kScaleInSeconds = 0.5f;
constexpr float kFlightSeconds = 0.65f;
constexpr float kFlightHeight = 3.0f;
const glm::vec3 kFlightEnd{0.0f, 1.0f, 0.0f};
constexpr float kPulseScale = 1.3f;
constexpr float kPulseStepSeconds = 0.2f;
constexpr float kPulsePauseSeconds = 3.0f;

}  // namespace

namespace {

std::vector<Item*>& Registry() {
  static std::vector<Item*> items;
  return items;
}

}  // namespace

// The index is read before the push, so it equals the slot this item is about to take.
Item::Item() : registryIndex_(Registry().size()) {
  SkipFrameCallbacks();
  Registry().push_back(this);
}

// Removes the item in constant time by moving the last one into its slot. With four items,
// destroying the one at index 1 moves the one at index 3 there and corrects its index. The order
// of the list is not kept; for the last item the moves are self-assignments.
Item::~Item() {
  std::vector<Item*>& items = Registry();
  items[registryIndex_] = items.back();
  items[registryIndex_]->registryIndex_ = registryIndex_;
  items.pop_back();
}

// This is the live list, so creating or destroying an item while looping over it invalidates the
// loop's iterators.
const std::vector<Item*>& Item::All() { return Registry(); }

void Item::Init(int32_t playerCount, int32_t fieldNum, const std::optional<SkinEntity>& skin, int32_t stageOrder) {
  _playerCount = playerCount;
  // Owner ids start at 1. The owner must be known before Spawn, which uses it for the colour, the
  // mark and the beginner's pulse; the stage order below is needed there as well.
  PlayerId = engine::Random::Range(1, playerCount + 1);
  if (_defaultItem) _defaultItem->SetActive(false);
  FieldNum = fieldNum;
  _stageOrder = stageOrder;
  GenerateItem(skin);
  Spawn();
  HideItem();
}

void Item::GenerateItem(const std::optional<SkinEntity>& skin) {
  std::shared_ptr<engine::Prefab> look;
  if (skin) {
    look = ZorvResource::LoadGameObject(std::string(ResourcesData::SkinPath) + "/" + skin->Name,
                                        ZorvResource::LoadType::BuildIn);
  }
  if (!look) {
    // Without a skin (or with one whose template is missing) the field's own look is used; its
    // placement is remembered too, so it comes back where and as large as the field put it.
    _nowItem = _defaultItem;
    RecordPlacement();
    return;
  }
  if (_defaultItem) _defaultItem->SetActive(false);
  _nowItem = engine::Object::Instantiate(*look, transform());
  RecordPlacement();
}

void Item::RecordPlacement() {
  if (!_nowItem) return;
  engine::Transform* now = _nowItem->transform();
  _defalutPosition = now->localPosition();
  // Rotation is recorded in world space, position and scale in local space. Spawn writes each back
  // in the same space, so the pairs must be changed together.
  _defalutQuaternion = now->rotation();
  _defalutScale = now->localScale();
}

void Item::Spawn() {
  IsUsed = false;
  if (!_nowItem) {
    ZorvDebug::LogError("Item: no look to show on " + name());
    return;
  }
  engine::Transform* now = _nowItem->transform();
  // Stops a tween still running on the look, which would otherwise compete with the placement and
  // scale set below.
  tween::Kill(now);
  now->SetParent(transform(), true);
  PaintWithOwnerColor();
  now->SetLocalPosition(_defalutPosition);
  now->SetRotation(_defalutQuaternion);
  now->SetLocalScale(glm::vec3(0.0f));
  _nowItem->SetActive(true);
  ShowOwnerMark(true);
  auto scaleIn = tween::DOScale(*now, _defalutScale, kScaleInSeconds);
  if (PulsesForBeginner()) {
    scaleIn.OnComplete([self = engine::Ref<Item>(this)] {
      if (self) self->Mukumuku();
    });
  }
}

// The look is brought home before it is painted: after a collect flight it still hangs under
// the collector, and an inactive look must be found all the same.
void Item::PaintWithOwnerColor() {
  // Ids count from 1 and colours from 0, so player 1 gets _colors[0]. An id of 0 would wrap to a
  // huge index, and the test below rejects it.
  const auto index = static_cast<size_t>(PlayerId - 1);
  if (PlayerId < 1 || index >= _colors.size()) {
    ZorvDebug::LogError("Item: no lane colour for player " + std::to_string(PlayerId) + " on " + name());
    return;
  }
  auto* renderer = _nowItem->GetComponentInChildren<engine::MeshRenderer>(true);
  if (!renderer) return;
  auto materials = renderer->sharedMaterials();
  if (materials.empty()) materials.resize(1);
  materials[0] = _colors[index];
  renderer->SetSharedMaterials(std::move(materials));
}

bool Item::PulsesForBeginner() const {
  // With a parameter of 2, stages up to order 2 pulse and stage 3 does not.
  return PlayerId == 1 && RaceParam::Float("stage_order_tutorial_marker") >= static_cast<float>(_stageOrder);
}

// Read when the item comes up, so a switch changed before the race shows on every item.
void Item::ShowOwnerMark(bool available) {
  if (!_ownerMark) return;
  const PlayerService* player = Service::Player().get();
  _ownerMark->SetActive(available && PlayerId == 1 && player && player->MarkMyItems());
}

bool Item::IsOwnerMarkShown() const { return _ownerMark && _ownerMark->activeSelf(); }

void Item::HideItem() {
  IsUsed = true;
  ShowOwnerMark(false);
  if (_nowItem) _nowItem->SetActive(false);
}

void Item::Mukumuku() {
  // The pulse loops without end and the flag stays set, so a respawn does not stack a second one
  // on top.
  if (isAnimation) return;
  isAnimation = true;
  // The item's own transform is scaled, not the look's, so killing the look's tweens leaves the
  // pulse running. One round takes four steps of 0.2 s plus a 3 s pause, 3.8 s in all.
  engine::Transform& self = *transform();
  auto pulse = tween::DOSequence();
  pulse.Append(tween::DOScale(self, kPulseScale, kPulseStepSeconds))
      .Append(tween::DOScale(self, 1.0f, kPulseStepSeconds))
      .Append(tween::DOScale(self, kPulseScale, kPulseStepSeconds))
      .Append(tween::DOScale(self, 1.0f, kPulseStepSeconds))
      .AppendInterval(kPulsePauseSeconds)
      .SetLoops(-1)
      .SetTarget(&self);
}

void Item::SetUsed(engine::GameObject& user) {
  if (PlayerId == 1) {
    if (auto audio = GAM::I()) audio->PlaySE(GlobalSEName::Prop, false);
  }
  // Set at once, not at the end of the flight, so the item already counts as taken while its look
  // is still in the air.
  IsUsed = true;
  ShowOwnerMark(false);
  if (!_nowItem) return;
  engine::Transform* now = _nowItem->transform();
  engine::Transform* collector = user.transform();
  now->SetParent(collector, true);
  const glm::vec3 offset = transform()->position() - collector->position();
  // Path points are local to the collector: an offset of (4, 0, 2) gives (2, 3, 1), then the end
  // point (0, 1, 0).
  const glm::vec3 arc{offset.x * 0.5f, kFlightHeight, offset.z * 0.5f};
  tween::Kill(now);
  tween::DOLocalPath(*now, {arc, kFlightEnd}, kFlightSeconds, tween::PathType::CatmullRom, 10)
      .SetEase(tween::Ease::Linear)
      .OnComplete([self = engine::Ref<Item>(this)] {
        if (self) self->FinishFlight();
      });
}

// Arrived in the collector: the look goes out, and the item comes back at its place later.
void Item::FinishFlight() {
  if (_nowItem) _nowItem->SetActive(false);
  // The look stays hidden under the collector during the wait, and Spawn reattaches it. The Ref
  // makes the call do nothing if the item is gone by then.
  Invoke(
      [self = engine::Ref<Item>(this)] {
        if (self) self->Spawn();
      },
      RaceParam::Float("respawn_item_speed"));
}
