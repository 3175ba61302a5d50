/*
 * Wraps small steps on labels, objects, the vibration manager and the coin overlay in null checks,
 * so that a missing control or manager turns the step into nothing.
 */
#include "game/popups/PopupControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/popups/ZorvPopupManager.h"
#include "game/util/VibrateType.h"
#include "game/util/ZorvVibrateManager.h"

void PopupControls::SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void PopupControls::SetShown(const engine::Component* component, bool shown) {
  if (component) component->gameObject()->SetActive(shown);
}

void PopupControls::SetText(engine::Text* label, engine::LocalText text) {
  if (label) label->SetText(std::move(text));
}

void PopupControls::SetLine(engine::Text* label, engine::LocalText text) {
  // Read before the move below, which may leave text empty.
  const bool shown = !text.empty();
  SetText(label, std::move(text));
  SetShown(label, shown);
}

void PopupControls::SetText(engine::Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

engine::Text* PopupControls::CaptionOf(const engine::Button* button) {
  if (!button) return nullptr;
  // A missing child or a child without a Text component gives null, which SetText accepts.
  engine::Transform* caption = button->transform()->Find("Text");
  return caption ? caption->gameObject()->GetComponent<engine::Text>() : nullptr;
}

std::string PopupControls::Fill(const std::string& format, const std::string& value) {
  std::string text = format;
  // The search goes on behind the inserted value, so a value that itself contains "{0}" is not
  // filled again and the loop ends. "{0}/{0}" with "5" gives "5/5".
  for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + value.size())) {
    text.replace(at, 3, value);
  }
  return text;
}

std::string PopupControls::Percent(double percent) { return engine::Numbers::FormatFixed(percent, 0) + "%"; }

void PopupControls::Vibrate() {
  if (auto* vibrate = ZorvVibrateManager::Instance()) vibrate->PlayVibrate(VibrateType::Medium);
}

void PopupControls::RefreshWallet() {
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->ShowWallet();
}

void PopupControls::CountWalletUp() {
  if (ZorvPopupManager* popups = ZorvPopupManager::InstanceIfAny()) popups->CountWalletToPlayerCoins();
}
