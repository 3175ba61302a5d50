#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/entity/RouletteEntity.h"

// One sector of the roulette wheel: its coloured slice and what it gives, "+n" with the power
// icon, "-n" with the skull, or the jackpot mark in place of a number.
class RouletteCell : public engine::Behaviour {
 public:
  // rate: the slice's share of the wheel; the angles turn the slice and its content (degrees,
  // counter-clockwise).
  void Init(const RouletteEntity& entity, float rate, float bgRotate, float cellRotate);
  // "+5", "-5", or "" for the jackpot row, whose mark stands instead.
  static std::string CountText(int32_t count, bool jackpot);

  // Set by the template.
  engine::Ref<engine::GameObject> _jackPotIcon;
  engine::Ref<engine::Image> _bg;
  engine::Ref<engine::Image> _powerIcon;
  engine::Ref<engine::Image> _skullIcon;
  engine::Ref<engine::Text> _itemCountText;
  engine::Ref<engine::Transform> _cell;
};
