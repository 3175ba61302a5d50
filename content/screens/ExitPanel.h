#pragma once

namespace engine {
class GameObject;
}
class ExitView;

// The exit confirmation, a hidden child "ExitPanel" of the publisher SDK's screen object (above
// every screen): "Leave the game?" with "ExitButton", "AgainButton" and the close button
// "CloseButton".
class ExitPanel {
 public:
  static ExitView* Build(engine::GameObject& parent);
};
