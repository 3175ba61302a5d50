/*
 * Builds the labelled rows that carry a toggle or a slider. Both kinds start the same way: a row
 * object of fixed size, a label along its left edge, and a control placed from its right edge. The
 * control's component sits on the image that bears the given name, while the row itself is called
 * name + "Row", so a lookup by the plain name finds the control.
 */
#include "content/screens/ControlBuilder.h"

#include "content/popups/UiBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

const engine::Color kTrack{0.78f, 0.74f, 0.68f, 1.0f};
const engine::Color kFill{0.2f, 0.62f, 0.9f, 1.0f};
const engine::Color kHandle{1.0f, 1.0f, 1.0f, 1.0f};
// A box a shade darker than the panel, so an empty one still reads as a box to tick.
const engine::Color kBox{0.84f, 0.80f, 0.74f, 1.0f};
const engine::Color kCheck{0.2f, 0.7f, 0.35f, 1.0f};

constexpr float kLabelWidth = 280;
constexpr float kFontSize = 30;

void AddRowLabel(engine::GameObject& row, engine::LocalText label, const engine::Color& ink) {
  // Positions count from the row's centre: -240 + 140 = -100 puts the label's left edge exactly on
  // the row's left edge.
  engine::Text* text = UiBuilder::AddLabel(row, "Label", {-ControlBuilder::kRowSize.x / 2 + kLabelWidth / 2, 0},
                                           {kLabelWidth, ControlBuilder::kRowSize.y}, kFontSize, ink, std::move(label));
  text->SetAlignment(engine::UiTextAlign::MiddleLeft);
}

}  // namespace

engine::Toggle* ControlBuilder::AddToggle(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                          engine::LocalText label, const engine::Color& ink) {
  engine::GameObject* row = parent.AddChild(name + "Row");
  UiBuilder::Place(*row, position, kRowSize);
  AddRowLabel(*row, std::move(label), ink);
  // The centre is at 240 - 40 = 200, so the 64 wide box ends at 232, 8 units inside the row.
  engine::Image* box = UiBuilder::AddPanel(*row, name, {kRowSize.x / 2 - 40, 0}, {64, 64}, kBox);
  box->SetSprite(engine::Sprite::Named("UI/ToggleFrame"));
  auto* toggle = box->gameObject()->AddComponent<engine::Toggle>();
  engine::Image* check = UiBuilder::AddPanel(*box->gameObject(), "Checkmark", {0, 0}, {48, 48}, kCheck);
  check->SetSprite(engine::Sprite::Named("Icon/Check"));
  // The mark covers most of the box; as a raycast target it would catch the press meant for the
  // toggle beneath it.
  check->SetRaycastTarget(false);
  toggle->SetGraphic(check);
  return toggle;
}

engine::Slider* ControlBuilder::AddSlider(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                                          engine::LocalText label, const engine::Color& ink) {
  engine::GameObject* row = parent.AddChild(name + "Row");
  UiBuilder::Place(*row, position, kRowSize);
  AddRowLabel(*row, std::move(label), ink);
  constexpr float kTrackWidth = 200;
  // The centre is at 240 - 100 - 12 = 128, so the track ends 12 units inside the row and leaves
  // space for the handle at full value.
  engine::Image* track =
      UiBuilder::AddPanel(*row, name, {kRowSize.x / 2 - kTrackWidth / 2 - 12, 0}, {kTrackWidth, 28}, kTrack);
  auto* slider = track->gameObject()->AddComponent<engine::Slider>();
  slider->SetTransition(engine::Selectable::Transition::None);
  // The fill has no size of its own here; its rect is handed to the slider below.
  engine::Image* fill = UiBuilder::AddPanel(*track->gameObject(), "Fill", {0, 0}, {0, 0}, kFill);
  fill->SetRaycastTarget(false);
  engine::Image* handle = UiBuilder::AddPanel(*track->gameObject(), "Handle", {0, 0}, {44, 44}, kHandle);
  handle->SetSprite(engine::Sprite::Named("UI/SliderHandleCircle"));
  handle->SetRaycastTarget(false);
  slider->SetFillRect(fill->rectTransform());
  slider->SetHandleRect(handle->rectTransform());
  return slider;
}
