#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The key overlay: three key icons, the first ones lit for the keys the player holds.
class KeyPanel : public engine::Behaviour {
 public:
  static constexpr int kKeyCount = 3;

  void Init(int key);
  // Every icon off.
  void ResetKey();
  // Lights the first min(key, 3) icons.
  void SetKey(int key);
  void Show();
  void Hide();

  std::array<engine::Ref<engine::GameObject>, kKeyCount> keys;
};
