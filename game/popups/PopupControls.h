#pragma once

#include <string>

#include "engine/text/LocalText.h"

namespace engine {
class Button;
class Component;
class GameObject;
class Text;
}  // namespace engine

// Small null-safe steps the result dialogs take on their controls: a dialog template may leave
// out a control it does not need.
class PopupControls {
 public:
  static void SetShown(engine::GameObject* object, bool shown);
  static void SetShown(const engine::Component* component, bool shown);
  static void SetText(engine::Text* label, const std::string& text);
  static void SetText(engine::Text* label, engine::LocalText text);
  // A line that says what happened: shown with its text, hidden when there is none.
  static void SetLine(engine::Text* label, engine::LocalText text);
  // The caption of a button: its child label "Text".
  static engine::Text* CaptionOf(const engine::Button* button);
  // `format` with its "{0}" replaced by `value`.
  static std::string Fill(const std::string& format, const std::string& value);
  // A percentage as the gauges show it: whole percent, then "%".
  static std::string Percent(double percent);
  static void Vibrate();
  // The coin overlay shows the player's coins again.
  static void RefreshWallet();
  // The coin overlay counts up to the player's coins, along with a dialog that pays them.
  static void CountWalletUp();
};
