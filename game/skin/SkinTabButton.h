#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One tab of the skin scene (normal, special or item skins), tinted in its kind's colours.
class SkinTabButton : public engine::Behaviour {
 public:
  SkinTabButton() { SkipFrameCallbacks(); }

  void Init(std::function<void()> onClick, const engine::Color& mainColor, const engine::Color& textColor);

  // Set in the scene.
  engine::Ref<engine::Image> _mainColor;
  engine::Ref<engine::Button> _btn;
  engine::Ref<engine::Text> _text;
};
