#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/skin/SkinCell.h"
#include "game/skin/SkinData.h"

namespace engine {
class Animator;
}

// One page of the skin grid: six slots, of which as many show as the page has skins. Its look
// for where it stands in the scroll list (centred or off to a side) is the "scroll" state of its
// animator, posed at a normalised time rather than played.
class SkinList : public engine::Behaviour {
 public:
  static constexpr int kCellCount = 6;
  static constexpr const char* kScrollState = "scroll";

  void UpdateContent(const SkinData& data);
  // 0.5 is the centre of the view, 0 a page to the left, 1 a page to the right.
  void UpdatePosition(float position);
  float currentPosition() const { return _currentPosition; }

  // Set in the scene.
  engine::Ref<engine::Animator> animator;
  std::vector<engine::Ref<SkinCell>> _skinCells;

 protected:
  void OnEnable() override;

 private:
  float _currentPosition = 0.5f;
};
