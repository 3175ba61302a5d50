#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BasePopup;

// The colours and small parts the result dialogs share.
class ResultPopupLook {
 public:
  static constexpr engine::Color kWindow{0.98f, 0.96f, 0.9f, 1.0f};
  static constexpr engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
  static constexpr engine::Color kCoinInk{0.85f, 0.55f, 0.05f, 1.0f};
  static constexpr engine::Color kReward{0.2f, 0.7f, 0.35f, 1.0f};
  static constexpr engine::Color kSkip{0.95f, 0.6f, 0.15f, 1.0f};
  static constexpr engine::Color kGoOn{0.45f, 0.5f, 0.6f, 1.0f};
  static constexpr engine::Color kGaugeBack{0.25f, 0.22f, 0.3f, 1.0f};
  static constexpr engine::Color kGaugeFill{0.95f, 0.7f, 0.15f, 1.0f};
  static constexpr engine::Color kModelBackdrop{0.72f, 0.86f, 0.98f, 1.0f};

  // The shell's title and text are not used by this dialog.
  static void HideTitleText(BasePopup& popup);
  static void HideTitleAndText(BasePopup& popup);
  // The shell's small close mark becomes a wide captioned button.
  static void MakeWideClose(BasePopup& popup, glm::vec2 position, glm::vec2 size, const std::string& caption = "");
  // The line that names what ended the race, hidden until the dialog sets it.
  static engine::Text* AddOutcomeLine(engine::GameObject& window, float y, const engine::Color& ink);
  // The coin mark every coin amount on a button stands behind: at the button's left end, with the
  // caption moved into the room right of it.
  static void AddCoinBeforeCaption(engine::GameObject& button, float markSize);
  static engine::Image* AddCoinMark(engine::GameObject& parent, glm::vec2 position, float size);
  // The play mark of a button that shows a video first.
  static void AddVideoMark(engine::GameObject& button, glm::vec2 position);
};
