/*
 * Builds a character's visible body, resizes it with the item count and plays the effects around
 * it. Init must run first: it creates the skin object that the sizing and bump code reach through
 * _skin and _body. Templates are loaded by folder and name, and when one fails to load that part
 * is simply skipped. _bodyScale links the methods: ChangeBodySize writes it, and Bump reads it to
 * know which size the body has to return to.
 */
#include "game/race/view/CharacterView.h"

#include <optional>
#include <string>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/GAM.h"
#include "game/core/GlobalSEName.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/data/entity/SkinEntity.h"
#include "game/race/RaceParam.h"
#include "game/race/character/CharacterModel.h"
#include "game/race/item/DropItem.h"
#include "game/services/PlayerService.h"
#include "game/services/SkinService.h"
#include "game/util/ZorvAudioManager.h"
#include "game/util/ZorvDebug.h"

namespace {

std::shared_ptr<engine::Prefab> LoadFrom(const char* folder, const std::string& name) {
  return ZorvResource::LoadGameObject(std::string(folder) + "/" + name, ZorvResource::LoadType::BuildIn);
}

}  // namespace

void CharacterView::Init(int32_t skinId, std::shared_ptr<CharacterModel> model) {
  _model = std::move(model);
  GenerateSkin(skinId);
  // The size parameters are still 0 here: the body starts slim at its template's size.
  ChangeBodySize(0, GimmickType::Swim);
  // Read only after the first ChangeBodySize: while _maxScale is 0, a body scale of 1 fails the
  // limit test, so the template's own scale is left alone.
  ReadSizeParameters();
  const auto player = Service::Player();
  // The marker is for the user's character up to and including the parameter's stage: with a value
  // of 3, stages 1 to 3 get it and stage 4 does not.
  if (_model && _model->IsUser() && player &&
      RaceParam::Float("show_tutorial_arrow_stage") >= static_cast<float>(player->CurrentStageNum())) {
    GenerateMarker();
  }
}

void CharacterView::ReadSizeParameters() {
  _sizeUpScale = RaceParam::Float("character_size_up_body_scale_by_item");
  _sizeUpMuscle = RaceParam::Float("character_size_up_muscle_scale_by_item");
  _maxScale = RaceParam::Float("character_max_scale");
}

// An unknown id or a failed load returns before _skin and _body are set, and the other methods
// test both before use.
void CharacterView::GenerateSkin(int32_t skinId) {
  const auto skins = Service::Skin();
  const std::optional<SkinEntity> skin = skins ? skins->GetSkinEntity(skinId) : std::nullopt;
  if (!skin) {
    ZorvDebug::LogError("No skin of id " + std::to_string(skinId));
    return;
  }
  const auto prefab = LoadFrom(ResourcesData::SkinPath, skin->Name);
  if (!prefab) return;
  engine::GameObject* made = engine::Object::Instantiate(*prefab, transform());
  _skin = made;
  _body = made->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
}

void CharacterView::GenerateTempSkin(const SkinEntity& skinEntity) {
  const auto prefab = LoadFrom(ResourcesData::SkinPath, skinEntity.Name);
  if (!prefab) return;  // the character keeps the skin it wears
  if (_skin) engine::Object::Destroy(_skin.get());
  engine::GameObject* made = engine::Object::Instantiate(*prefab, transform());
  _skin = made;
  _body = made->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  // The new object still has its template's scale and blend shape. Count 0 sets them to scale 1
  // and weight 100, and Swim keeps the swap free of smoke. The item count is not known here, so
  // the body regains its size with the next ChangeBodySize call.
  ChangeBodySize(0, GimmickType::Swim);
}

// With _sizeUpScale 0.25 and _maxScale 1.5, counts 1 and 2 scale the skin to 1.25 and 1.5. Count 3
// computes 1.75, which is stored in _bodyScale but not applied to the skin. The blend shape has no
// such limit: with _sizeUpMuscle 5, count 3 lowers its weight from 100 to 85.
void CharacterView::ChangeBodySize(int32_t count, GimmickType type) {
  if (_body) {
    _bodyScale = _sizeUpScale * static_cast<float>(count) + 1.0f;
    // Growth stops at the last size within the limit; the body still fills out.
    if (_bodyScale <= _maxScale && _skin) _skin->transform()->SetLocalScale(glm::vec3(_bodyScale));
    _body->SetBlendShapeWeight(0, 100.0f - _sizeUpMuscle * static_cast<float>(count));
  }
  if (type != GimmickType::Swim) GenerateSmoke();
}

// Touches the skin object alone; _bodyScale and the blend shape keep the values of the last count.
void CharacterView::ChangeBodyToMax() {
  if (_skin) _skin->transform()->SetLocalScale(glm::vec3(_maxScale));
}

void CharacterView::GenerateSmoke() {
  if (_smoke) {
    // Switching the object off and on again restarts the effect even if the last puff is still
    // playing.
    _smoke->SetActive(false);
    _smoke->SetActive(true);
    return;
  }
  const auto prefab = LoadFrom(ResourcesData::EffectPath, "Smoke");
  if (!prefab) return;
  _smoke = engine::Object::Instantiate(*prefab, transform());
  _smoke->SetActive(false);
}

void CharacterView::GenerateMarker() {
  const auto prefab = LoadFrom(ResourcesData::EffectPath, "Marker");
  if (prefab) _marker = engine::Object::Instantiate(*prefab, transform());
}

// Does nothing for characters that were given no marker.
void CharacterView::SetMarker(GimmickType type) {
  if (_marker) _marker->SetActive(type == GimmickType::Collect);
}

void CharacterView::Bump(const glm::vec3& point) {
  constexpr float kBumpInterval = 0.6f;
  constexpr float kSquashSeconds = 0.08f, kRecoverSeconds = 0.18f;
  const float now = engine::Time::time();
  // Refused calls leave _lastBumpTime alone, so the interval runs from the last bump that was
  // shown. Contacts at 10.0, 10.3 and 10.7 seconds show the first and the third; if each contact
  // reset the time, steady pushing would never bump again.
  if (now - _lastBumpTime < kBumpInterval) return;
  _lastBumpTime = now;
  // One burst object is made and then reused. It has no parent, so it stays at the contact point
  // while the character moves on.
  if (!_bump) {
    if (const auto prefab = LoadFrom(ResourcesData::EffectPath, "Bump")) _bump = engine::Object::Instantiate(*prefab);
  }
  if (_bump) {
    _bump->transform()->SetPosition(point);
    _bump->SetActive(false);
    _bump->SetActive(true);
  }
  if (_skin) {
    engine::Transform& body = *_skin->transform();
    // The squash tweens to absolute scales, so it needs the size the body rests at: _bodyScale,
    // capped at _maxScale unless that is 0 or less. With _bodyScale 1.75 and _maxScale 1.5 the
    // body goes to (1.8, 1.17, 1.8) and back to 1.5.
    const float scale = _bodyScale <= _maxScale || _maxScale <= 0.0f ? _bodyScale : _maxScale;
    auto squash = engine::tween::DOSequence();
    squash.Append(engine::tween::DOScale(body, glm::vec3(scale * 1.2f, scale * 0.78f, scale * 1.2f), kSquashSeconds))
        .Append(engine::tween::DOScale(body, scale, kRecoverSeconds));
  }
  if (auto audio = GAM::I()) audio->PlaySE(GlobalSEName::Bump, false);
}

void CharacterView::DropItems(int32_t count, CharacterModel& model) {
  const glm::vec3 from = transform()->position();
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* pooled = model.GetDropItem(transform());
    if (!pooled) return;  // no pool to draw from
    // A pooled object without a DropItem is passed over but still uses up one of the count.
    if (auto* dropItem = pooled->GetComponent<DropItem>()) dropItem->Scatter(from);
  }
}
