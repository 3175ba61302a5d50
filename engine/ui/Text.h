#pragma once

#include <cstdint>
#include <string>

#include "engine/text/LocalText.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A label: UTF-8 text in its rectangle, `fontSize` in canvas units. A label on a button may
// catch the pointer: the press goes up to the button all the same.
class Text : public Graphic {
 public:
  Text();

  // What the label shows now, in the current language.
  const std::string& text() const;
  // Its characters join the UI font at once, so a text set before it is drawn shows on its first
  // frame (a text the front-end meets unannounced only shows from the next one).
  // A plain text is shown as it is (numbers, names); a LocalText follows language switches.
  void SetText(std::string text);
  void SetText(LocalText text);
  // The catalogue text the label shows; empty for a plain text.
  const LocalText& localText() const { return local_; }
  float fontSize() const { return fontSize_; }
  void SetFontSize(float size) { fontSize_ = size; }
  UiTextAlign alignment() const { return alignment_; }
  void SetAlignment(UiTextAlign alignment) { alignment_ = alignment; }
  // Wraps at the rectangle's width instead of running past it.
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // Shrinks the font until the text fits the rectangle.
  bool bestFit() const { return bestFit_; }
  void SetBestFit(bool fit) { bestFit_ = fit; }
  float outlineWidth() const { return outlineWidth_; }
  const Color& outlineColor() const { return outlineColor_; }
  // Width in canvas units; 0 for none.
  void SetOutline(float width, const Color& color);

  void Paint(UiPaintList& list, const GraphicPaint& paint) const override;

 private:
  mutable std::string text_;
  LocalText local_;
  mutable std::uint64_t resolvedRevision_ = 0;
  float fontSize_ = 28.0f;
  UiTextAlign alignment_ = UiTextAlign::MiddleCenter;
  bool wrap_ = true;
  bool bestFit_ = false;
  float outlineWidth_ = 0.0f;
  Color outlineColor_ = Colors::Black;
};

}  // namespace engine
