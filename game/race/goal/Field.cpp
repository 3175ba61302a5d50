/*
 * Switches on the background's decoration and, on request, one randomly chosen key.
 */
#include "game/race/goal/Field.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/entity/BgEntity.h"
#include "game/util/LinqExt.h"

void Field::Init(bool isShowKey, const BgEntity& bgEntity) {
  if (!bgEntity.Name.empty()) {
    // The plain floor goes only once the decoration is found, so an unknown name keeps the floor
    // painted.
    if (engine::Transform* decoration = transform()->Find(bgEntity.Name)) {
      decoration->gameObject()->SetActive(true);
      if (engine::Transform* plain = transform()->Find(kPlainLook)) plain->gameObject()->SetActive(false);
    }
  }
  if (!isShowKey) return;
  std::vector<engine::GameObject*> places;
  for (const auto& key : _keys) {
    // Empty references are left out of the draw.
    if (key) places.push_back(key.get());
  }
  engine::GameObject* key = LinqExt::RandomAt(places);
  if (!key) return;
  key->SetActive(true);
  shownKey_ = key;
}
