/*
 * Builds the settings panel, hidden, and fills a SettingView with pointers to its controls; no
 * button gets an action here. Build makes the root, the dim and the window, adds the view, and
 * only then calls the helpers, which write into it. The rows sit at fixed offsets from the
 * window's centre, so a new row means moving those below it. The language buttons come from the
 * list offered at build time, and a later change to that list does not reach a panel already
 * built.
 */
#include "content/screens/SettingPanel.h"

#include "content/popups/UiBuilder.h"
#include "content/screens/ControlBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontGlyphs.h"
#include "engine/render/Sprite.h"
#include "engine/text/Tr.h"
#include "game/popups/SettingView.h"
#include "game/sdk/CheckNalvex.h"
#include "game/services/GameLanguage.h"

namespace {

const engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
const engine::Color kWindow{0.98f, 0.96f, 0.9f, 1.0f};
const engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const engine::Color kButton{0.3f, 0.5f, 0.85f, 1.0f};
const engine::Color kClose{0.85f, 0.3f, 0.25f, 1.0f};
// White, so the sound icon keeps its own colours.
const engine::Color kSound{1.0f, 1.0f, 1.0f, 1.0f};

constexpr glm::vec2 kWindowSize{560, 940};
constexpr glm::vec2 kWideButton{400, 76};

// The panel hangs from the root, not the window, and is added after it, so it covers the settings
// when shown. It has its own inactive flag, so opening the settings does not bring it up.
void AddUserFeedbackPanel(engine::GameObject& root, SettingView& view) {
  engine::Image* panel = UiBuilder::AddPanel(root, "UserFeedbackPanel", {0, 0}, {500, 420}, kWindow);
  UiBuilder::AddLabel(*panel->gameObject(), "Text", {0, 40}, {440, 240}, 28, kInk,
                      engine::TrText("Tell us what you think on the channel's feedback page."));
  view._userFeedbackCloseButton = UiBuilder::AddButton(*panel->gameObject(), "UserFeedbackCloseButton", {0, -140},
                                                       {240, 76}, kClose, engine::TrText("Close"));
  panel->gameObject()->SetActive(false);
  view._userFeedbackPanel = panel->gameObject();
}

// "Language" and one button per language on offer, each named in its own language
// ("LanguageButton_en" reads "English", "LanguageButton_zh_CN" reads "简体中文"), so a player who
// cannot read the current one still finds their own.
void AddLanguageRow(engine::GameObject& window, SettingView& view, glm::vec2 position) {
  constexpr float kLabelWidth = 160;
  engine::GameObject* row = window.AddChild("LanguageRow");
  UiBuilder::Place(*row, position, ControlBuilder::kRowSize);
  // Half the row to the left plus half the label's width puts the label's left edge exactly on the
  // row's left edge.
  engine::Text* label =
      UiBuilder::AddLabel(*row, "Label", {-ControlBuilder::kRowSize.x / 2 + kLabelWidth / 2, 0},
                          {kLabelWidth, ControlBuilder::kRowSize.y}, 30, kInk, engine::TrText("Language"));
  label->SetAlignment(engine::UiTextAlign::MiddleLeft);
  const std::vector<std::string> codes = GameLanguage::Offered();
  // With nothing on offer the row keeps just its label, and the division by the count below is not
  // reached.
  if (codes.empty()) return;
  // The buttons share what the label leaves. In a row 480 wide, two languages get (480 - 160) / 2
  // = 160 each, with centres at 0 and 160, and the last slot ends at the row's right edge, 240.
  const float width = (ControlBuilder::kRowSize.x - kLabelWidth) / static_cast<float>(codes.size());
  float x = -ControlBuilder::kRowSize.x / 2 + kLabelWidth + width / 2;
  for (const std::string& code : codes) {
    // Each button is 10 narrower than its slot, which leaves a gap of 10 between neighbours.
    engine::Button* button = UiBuilder::AddButton(*row, "LanguageButton_" + code, {x, 0}, {width - 10, 64}, kButton,
                                                  engine::Language::NativeName(code));
    // The size is fixed while the width shrinks with each language added, so a long name may need
    // checking when the list grows.
    UiBuilder::CaptionOf(*button)->SetFontSize(28);
    // The code is stored beside its button, in the order offered, so the view can tell which
    // language a press means.
    view._languageButtons.emplace_back(code, button);
    x += width;
  }
}

// From the sound row at 330 down to the language row at -150 the rows are 80 apart; the buttons
// below have their own spacing.
void AddSettings(engine::GameObject& window, SettingView& view) {
  UiBuilder::AddLabel(window, "Title", {0, 410}, {400, 70}, 42, kInk, engine::TrText("Settings"));
  view._closeButton = UiBuilder::AddButton(window, "SettingCloseButton", {235, 425}, {70, 70}, kClose, "×");

  // Sound is a plain button with two icons instead of a toggle, so the row is put together by
  // hand. The view gets both sprites, and the one to show at first is not chosen here.
  engine::GameObject* soundRow = window.AddChild("SoundRow");
  UiBuilder::Place(*soundRow, {0, 330}, ControlBuilder::kRowSize);
  engine::Text* soundLabel =
      UiBuilder::AddLabel(*soundRow, "Label", {-100, 0}, {280, 72}, 30, kInk, engine::TrText("Sound"));
  soundLabel->SetAlignment(engine::UiTextAlign::MiddleLeft);
  view.soundOnIcon = engine::Sprite::Named("Icon/SoundOnCheck");
  view.soundOffIcon = engine::Sprite::Named("Icon/SoundOffCross");
  view.soundButton = UiBuilder::AddButton(*soundRow, "SoundButton", {200, 0}, {72, 72}, kSound, "");

  view._bgmVolumeSlider = ControlBuilder::AddSlider(window, "BgmVolumeSlider", {0, 250}, engine::TrText("Music"), kInk);
  view._seVolumeSlider =
      ControlBuilder::AddSlider(window, "SeVolumeSlider", {0, 170}, engine::TrText("Sound effects"), kInk);
  view._vibeToggle = ControlBuilder::AddToggle(window, "VibeToggle", {0, 90}, engine::TrText("Vibration"), kInk);
  view._lightModeToggle =
      ControlBuilder::AddToggle(window, "LightModeToggle", {0, 10}, engine::TrText("Light mode"), kInk);
  view._markMyItemsToggle =
      ControlBuilder::AddToggle(window, "MarkMyItemsToggle", {0, -70}, engine::TrText("Mark my items"), kInk);

  AddLanguageRow(window, view, {0, -150});

  view._privacyButton =
      UiBuilder::AddButton(window, "PrivacyButton", {0, -240}, kWideButton, kButton, engine::TrText("Privacy policy"));
  view._userAgreementButton = UiBuilder::AddButton(window, "UserAgreementButton", {0, -325}, kWideButton, kButton,
                                                   engine::TrText("User agreement"));
  // Two buttons 190 wide, centred 105 either side of the middle, span -200 to 200 with a gap of
  // 20, the same width as the wide buttons above.
  view._userFeedbackButton =
      UiBuilder::AddButton(window, "UserFeedbackButton", {-105, -405}, {190, 70}, kButton, engine::TrText("Feedback"));
  view._moreGameButton =
      UiBuilder::AddButton(window, "MoreGameButton", {105, -405}, {190, 70}, kButton, engine::TrText("More games"));
  // The box ends at -455 - 15 = -470, the lower edge of the 940 high window, so nothing more fits
  // beneath it.
  view._oppoQQText = UiBuilder::AddLabel(window, "OppoQQText", {0, -455}, {400, 30}, 20, kInk, "QQ: 000000000");
}

}  // namespace

SettingView* SettingPanel::Build(engine::GameObject& parent) {
  engine::GameObject* root = parent.AddChild(SettingView::kReportName);
  // Switched off before the view is added, so the view is not active while its fields are still
  // being filled.
  root->SetActive(false);
  UiBuilder::Stretch(*root);
  // The dim is stretched over the whole root and made before the window, so it lies behind it.
  engine::Image* dim = UiBuilder::AddPanel(*root, "BgPanel", {0, 0}, {0, 0}, kDim);
  UiBuilder::Stretch(*dim->gameObject());
  engine::GameObject& window = *UiBuilder::AddPanel(*root, "Window", {0, 0}, kWindowSize, kWindow)->gameObject();
  auto* view = root->AddComponent<SettingView>();
  root->AddComponent<CheckNalvex>();
  AddSettings(window, *view);
  // Called after the window is made, because the feedback panel must lie on top of it.
  AddUserFeedbackPanel(*root, *view);
  return view;
}
