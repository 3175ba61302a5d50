/*
 * Edits a line of text while focused and mirrors it into a label and a placeholder. Text changes
 * go through Apply, which limits the text, redraws it through Refresh and then notifies listeners
 * if asked. Focus is tied to the event system's selection: activating the field selects its
 * object, and losing the selection ends the edit.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Typed text without control characters (the keys themselves are read separately).
std::string Printable(std::string_view typed) {
  std::string kept;
  Utf8::ForEach(typed, [&](char32_t c) {
    if (c >= 0x20 && c != 0x7F && c != Utf8::Replacement) kept += Utf8::Encode(c);
  });
  return kept;
}

}  // namespace

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

std::string InputField::Limited(std::string text) const {
  if (characterLimit_ <= 0) return text;
  size_t index = 0;
  // Steps over whole characters, so the cut does not split one: limit 2 on "aéb" stops at byte 3.
  for (int count = 0; index < text.size() && count < characterLimit_; ++count) Utf8::Next(text, index);
  text.resize(index);
  return text;
}

void InputField::Apply(std::string text, bool notify) {
  text = Limited(std::move(text));
  // Typing past the limit yields the same text and ends here, without an event.
  if (text == text_) return;
  text_ = std::move(text);
  RestartCaret();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::RemoveLastCharacter() {
  if (text_.empty()) return;
  // Steps back over UTF-8 continuation bytes to the character's first byte, so a two-byte "é" goes
  // as one.
  size_t start = text_.size() - 1;
  while (start > 0 && (static_cast<unsigned char>(text_[start]) & 0xC0) == 0x80) --start;
  SetText(text_.substr(0, start));
}

Text* InputField::textComponent() const { return textComponent_.get(); }
void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Refresh();
}

Graphic* InputField::placeholder() const { return placeholder_.get(); }
void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Refresh();
}

void InputField::Refresh() {
  if (Text* label = textComponent_.get()) label->SetText(focused_ && caretShown_ ? text_ + kCaret : text_);
  if (Graphic* hint = placeholder_.get()) hint->SetCrossFadeAlpha(text_.empty() && !focused_ ? 1.0f : 0.0f);
}

void InputField::RestartCaret() {
  caretSince_ = Time::unscaledTime();
  caretShown_ = focused_;
  Refresh();
}

void InputField::UpdateCaret() {
  // The blink repeats every 1.06 seconds: the caret is shown below 0.53 and hidden from there on.
  const float phase = std::fmod(Time::unscaledTime() - caretSince_, 2 * kCaretBlinkSeconds);
  const bool shown = phase < kCaretBlinkSeconds;
  if (shown == caretShown_) return;
  caretShown_ = shown;
  Refresh();
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  RestartCaret();
  if (EventSystem* events = EventSystem::Current()) events->SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared first: deselecting below calls OnDeselect, which comes back here and must return at
  // once, or onEndEdit would fire twice.
  focused_ = false;
  RestartCaret();
  if (EventSystem* events = EventSystem::Current(); events && events->currentSelectedGameObject() == gameObject()) {
    events->SetSelectedGameObject(nullptr);
  }
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::Update() {
  if (!focused_) return;
  if (!IsInteractable()) {
    DeactivateInputField();
    return;
  }
  if (Input::GetKeyDown(KeyCode::Backspace)) RemoveLastCharacter();
  if (const std::string typed = Printable(Input::inputString()); !typed.empty()) SetText(text_ + typed);
  // Checked after the typed text, so characters from the same frame are still in the text
  // onEndEdit gets.
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Escape)) {
    DeactivateInputField();
    return;
  }
  UpdateCaret();
}

}  // namespace engine
