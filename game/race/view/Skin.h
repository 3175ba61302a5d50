#pragma once

#include "engine/core/Component.h"

// On every skin object; receives the skin animations' splash event, which needs no reaction.
class Skin : public engine::Component {
 public:
  Skin() { SkipFrameCallbacks(); }
  void Splash() {}
};
