/*
 * Tints a tab and adds its tap listener; earlier listeners stay, so a second Init would make both
 * run.
 */
#include "game/skin/SkinTabButton.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void SkinTabButton::Init(std::function<void()> onClick, const engine::Color& mainColor,
                         const engine::Color& textColor) {
  if (_btn) _btn->onClick.AddListener(std::move(onClick));
  if (_mainColor) _mainColor->SetColor(mainColor);
  if (_text) _text->SetColor(textColor);
}
