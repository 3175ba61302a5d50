#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine
class SkinEntity;

// One collectable on a field. It belongs to one character (shown in that character's lane
// colour, taken only by it), looks like the user's equipped item skin, flies into its collector
// and comes back at its place "respawn_item_speed" seconds later.
//
// States: hidden (IsUsed, look off) after Init and HideItem; available after Spawn/ShowItem;
// flying into the collector after SetUsed; waiting (IsUsed, look off) until it respawns.
class Item : public engine::Behaviour {
 public:
  Item();
  ~Item() override;
  Item(const Item&) = delete;
  Item& operator=(const Item&) = delete;

  // Every item that exists, in no particular order: a character looks its own items up here
  // rather than searching the whole scene or the physics world.
  static const std::vector<Item*>& All();

  // Set in the field's template.
  engine::Ref<engine::GameObject> _defaultItem;            // the look used without a skin record
  std::vector<std::shared_ptr<engine::Material>> _colors;  // lane colours, index player id - 1
  engine::Ref<engine::GameObject> _ownerMark;              // under the user's items ("mark my items")

  // Shares the item out to a random character of the race and builds its look; it starts hidden.
  // `skin` is the user's equipped item skin, `stageOrder` the id of the stage order being played.
  void Init(int32_t playerCount, int32_t fieldNum, const std::optional<SkinEntity>& skin, int32_t stageOrder);
  void GenerateItem(const std::optional<SkinEntity>& skin);
  // Makes the item available again: lane colour, back in place, scaling in from nothing.
  void Spawn();
  void ShowItem() { Spawn(); }
  void HideItem();
  // The collect flight into `user`; the collector's count is raised by its collider.
  void SetUsed(engine::GameObject& user);
  // The endless pulse that points a beginner at their own items; starts once per item.
  void Mukumuku();

  int32_t PlayerId = 0;
  bool IsUsed = false;
  int32_t FieldNum = 0;

  engine::GameObject* NowItem() const { return _nowItem.get(); }
  // Whether the mark under the item is up: the user's item, available, "mark my items" on.
  bool IsOwnerMarkShown() const;

 private:
  void RecordPlacement();
  void FinishFlight();
  void PaintWithOwnerColor();
  bool PulsesForBeginner() const;
  void ShowOwnerMark(bool available);

  int32_t _stageOrder = 0;
  engine::Ref<engine::GameObject> _nowItem;
  int32_t _playerCount = 0;
  glm::vec3 _defalutPosition{0.0f};
  glm::quat _defalutQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _defalutScale{1.0f};
  bool isAnimation = false;
  size_t registryIndex_ = 0;
};
