#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One key icon of the treasure dialog; `_onKey` is its lit look.
class KeyCell : public engine::Behaviour {
 public:
  void ShowOnKey();
  void HideOnKey();
  bool IsLit() const { return _onKey && _onKey->activeSelf(); }

  engine::Ref<engine::GameObject> _onKey;
};
