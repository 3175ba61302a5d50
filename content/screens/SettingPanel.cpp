#include "content/screens/SettingPanel.h"

#include "content/popups/UiBuilder.h"
#include "content/screens/ControlBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "game/popups/SettingView.h"
#include "game/sdk/CheckNalvex.h"

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kWindow{0.98f, 0.96f, 0.9f, 1.0f};
const engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const engine::Color kButton{0.3f, 0.5f, 0.85f, 1.0f};
const engine::Color kClose{0.85f, 0.3f, 0.25f, 1.0f};
const engine::Color kSound{1.0f, 1.0f, 1.0f, 1.0f};

constexpr glm::vec2 kWindowSize{560, 940};
constexpr glm::vec2 kWideButton{400, 76};

// Every text the panel shows, so its first frame already has the characters.
constexpr const char* kTexts =
    "Settings Sound Music Sound effects Vibration Light mode Mark my items Privacy policy User agreement "
    "Feedback More games QQ: Close ×";

void AddUserFeedbackPanel(engine::GameObject& root, SettingView& view) {
  engine::Image* panel = UiBuilder::AddPanel(root, "UserFeedbackPanel", {0, 0}, {500, 420}, kWindow);
  UiBuilder::AddLabel(*panel->gameObject(), "Text", {0, 40}, {440, 240}, 28, kInk,
                      "Tell us what you think in the channel's feedback page.");
  view._userFeedbackCloseButton =
      UiBuilder::AddButton(*panel->gameObject(), "UserFeedbackCloseButton", {0, -140}, {240, 76}, kClose, "Close");
  panel->gameObject()->SetActive(false);
  view._userFeedbackPanel = panel->gameObject();
}

void AddSettings(engine::GameObject& window, SettingView& view) {
  UiBuilder::AddLabel(window, "Title", {0, 410}, {400, 70}, 42, kInk, "Settings");
  view._closeButton = UiBuilder::AddButton(window, "SettingCloseButton", {235, 425}, {70, 70}, kClose, "×");

  engine::GameObject* soundRow = window.AddChild("SoundRow");
  UiBuilder::Place(*soundRow, {0, 320}, ControlBuilder::kRowSize);
  engine::Text* soundLabel = UiBuilder::AddLabel(*soundRow, "Label", {-100, 0}, {280, 72}, 30, kInk, "Sound");
  soundLabel->SetAlignment(engine::UiTextAlign::MiddleLeft);
  view.soundOnIcon = engine::Sprite::Named("Icon/SoundOnCheck");
  view.soundOffIcon = engine::Sprite::Named("Icon/SoundOffCross");
  view.soundButton = UiBuilder::AddButton(*soundRow, "SoundButton", {200, 0}, {72, 72}, kSound, "");

  view._bgmVolumeSlider = ControlBuilder::AddSlider(window, "BgmVolumeSlider", {0, 230}, "Music", kInk);
  view._seVolumeSlider = ControlBuilder::AddSlider(window, "SeVolumeSlider", {0, 140}, "Sound effects", kInk);
  view._vibeToggle = ControlBuilder::AddToggle(window, "VibeToggle", {0, 50}, "Vibration", kInk);
  view._lightModeToggle = ControlBuilder::AddToggle(window, "LightModeToggle", {0, -40}, "Light mode", kInk);
  view._markMyItemsToggle = ControlBuilder::AddToggle(window, "MarkMyItemsToggle", {0, -130}, "Mark my items", kInk);

  view._privacyButton = UiBuilder::AddButton(window, "PrivacyButton", {0, -230}, kWideButton, kButton, "Privacy policy");
  view._userAgreementButton =
      UiBuilder::AddButton(window, "UserAgreementButton", {0, -320}, kWideButton, kButton, "User agreement");
  view._userFeedbackButton = UiBuilder::AddButton(window, "UserFeedbackButton", {-105, -410}, {190, 70}, kButton, "Feedback");
  view._moreGameButton = UiBuilder::AddButton(window, "MoreGameButton", {105, -410}, {190, 70}, kButton, "More games");
  view._oppoQQText = UiBuilder::AddLabel(window, "OppoQQText", {0, -455}, {400, 30}, 20, kInk, "QQ: 000000000");
}

}  // namespace

SettingView* SettingPanel::Build(engine::GameObject& parent) {
  engine::GameObject* root = parent.AddChild(SettingView::kReportName);
  root->SetActive(false);
  UiBuilder::Stretch(*root);
  engine::Image* dim = UiBuilder::AddPanel(*root, "BgPanel", {0, 0}, {0, 0}, kDim);
  UiBuilder::Stretch(*dim->gameObject());
  engine::GameObject& window = *UiBuilder::AddPanel(*root, "Window", {0, 0}, kWindowSize, kWindow)->gameObject();
  auto* view = root->AddComponent<SettingView>();
  root->AddComponent<CheckNalvex>();
  AddSettings(window, *view);
  AddUserFeedbackPanel(*root, *view);
  engine::FontGlyphs::AddGlyphText(kTexts);
  return view;
}
