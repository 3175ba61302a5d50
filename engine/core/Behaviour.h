#pragma once

#include "engine/core/Component.h"

namespace engine {

// A component that can be switched on and off. While disabled it gets no Start, Update,
// FixedUpdate or LateUpdate; OnEnable/OnDisable run on each change while its object is active.
// Its routines keep running while it is disabled (they end with the object, not the flag).
class Behaviour : public Component {
 public:
  bool enabled() const { return enabledSelf(); }
  void SetEnabled(bool enabled) { SetEnabledSelf(enabled); }
};

}  // namespace engine
