/*
 * Holds a label's string, plain or localised, and turns it into a paint entry. Localised text is
 * resolved on demand: text() resolves again when the language revision differs from the last one
 * used, so Paint picks up a language change.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontGlyphs.h"
#include "engine/text/Language.h"

namespace engine {

Text::Text() { SetColor(Colors::Black); }

void Text::SetText(std::string text) {
  // Otherwise text() could replace the plain string with the old localised one.
  local_ = LocalText();
  text_ = std::move(text);
  FontGlyphs::AddGlyphText(text_);
}

void Text::SetText(LocalText text) {
  local_ = std::move(text);
  resolvedRevision_ = 0;
  this->text();
}

const std::string& Text::text() const {
  if (!local_.empty() && resolvedRevision_ != Language::Revision()) {
    text_ = local_.Resolve();
    resolvedRevision_ = Language::Revision();
    FontGlyphs::AddGlyphText(text_);
  }
  return text_;
}

void Text::SetOutline(float width, const Color& color) {
  outlineWidth_ = width;
  outlineColor_ = color;
}

void Text::Paint(UiPaintList& list, const GraphicPaint& paint) const {
  const std::string& shown = this->text();
  if (shown.empty()) return;
  UiPaintText text;
  text.box = paint.box;
  text.text = shown;
  text.fontSize = fontSize_ * paint.pixelsPerUnit;
  text.color = paint.color;
  text.align = alignment_;
  text.wrap = wrap_;
  text.shrinkToFit = bestFit_;
  text.outlineWidth = outlineWidth_ * paint.pixelsPerUnit;
  text.outlineColor = outlineColor_;
  // The outline has its own colour, so the fade is applied to it here.
  text.outlineColor.a *= paint.fade;
  list.Add(std::move(text));
}

}  // namespace engine
