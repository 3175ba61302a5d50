/*
 * Holds a label's text and style and turns them into one paint entry when painted. Font size and
 * outline width are scaled from canvas units by the paint's pixels per unit; empty text adds no
 * entry.
 */
#include "engine/ui/Text.h"

#include "engine/render/FontGlyphs.h"

namespace engine {

Text::Text() { SetColor(Colors::Black); }

void Text::SetText(std::string text) {
  text_ = std::move(text);
  FontGlyphs::AddGlyphText(text_);
}

void Text::SetOutline(float width, const Color& color) {
  outlineWidth_ = width;
  outlineColor_ = color;
}

void Text::Paint(UiPaintList& list, const GraphicPaint& paint) const {
  if (text_.empty()) return;
  UiPaintText text;
  text.box = paint.box;
  text.text = text_;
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
