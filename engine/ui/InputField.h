#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Graphic;
class Text;

// A one-line text entry. A click focuses it (while interactable); while focused it takes the
// typed text of each frame (Input::inputString), Backspace removes the last character, and
// Return, Escape or a press elsewhere end the edit (onEndEdit). The text shows in
// `textComponent`; `placeholder` shows while the text is empty. `characterLimit` counts
// characters, not bytes (0: no limit). While focused, a blinking caret follows the text in
// `textComponent` and the placeholder stands aside.
class InputField : public Selectable, public IPointerClickHandler, public IDeselectHandler {
 public:
  static constexpr const char* kCaret = "|";
  // Real seconds the caret is shown, then hidden; it shows at once after each change.
  static constexpr float kCaretBlinkSeconds = 0.53f;

  UiEvent<std::string> onValueChanged;
  UiEvent<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int limit) { characterLimit_ = limit < 0 ? 0 : limit; }

  Text* textComponent() const;
  void SetTextComponent(Text* text);
  Graphic* placeholder() const;
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect() override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(std::string text, bool notify);
  std::string Limited(std::string text) const;
  void RemoveLastCharacter();
  void Refresh();
  void RestartCaret();
  void UpdateCaret();

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  bool caretShown_ = false;
  float caretSince_ = 0;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
};

}  // namespace engine
