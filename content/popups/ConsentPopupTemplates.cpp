/*
 * Fits the consent and settings dialogs onto a common popup frame and registers the button cell
 * used for partner links. Each layout function receives a window whose title, description, yes and
 * close widgets already exist, since it uses them unchecked; it moves, captions or hides those and
 * adds its own controls. Pointers to the new controls go into the popup's fields, through which
 * the popup class reaches them. Positions are offsets within the window, so a change to one size
 * usually means moving its neighbours.
 */
#include "content/popups/ConsentPopupTemplates.h"

#include <memory>
#include <string>

#include "content/popups/PopupTemplates.h"
#include "content/popups/UiBuilder.h"
#include "content/screens/ControlBuilder.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/render/FontGlyphs.h"
#include "engine/text/Tr.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/ResourcesData.h"
#include "game/core/ZorvResource.h"
#include "game/popups/ConfigPopup.h"
#include "game/popups/ConfirmationOfTermsPopup.h"
#include "game/popups/GDPRConfigPopup.h"
#include "game/popups/PartnerLinkCell.h"

namespace {

const engine::Color kInk{0.2f, 0.16f, 0.12f, 1.0f};
const engine::Color kLink{0.3f, 0.5f, 0.85f, 1.0f};
const engine::Color kDelete{0.85f, 0.3f, 0.25f, 1.0f};
const engine::Color kDisabled{0.7f, 0.7f, 0.7f, 1.0f};

constexpr glm::vec2 kWideButton{420, 72};
constexpr glm::vec2 kTallWindow{560, 900};
constexpr glm::vec2 kLinkSize{440, 64};

// Places, captions and activates the frame's yes button, whether or not the frame left it hidden.
// The caption's text object is optional, but the button itself must exist.
void ShowYes(BasePopup& popup, engine::LocalText caption, glm::vec2 position) {
  UiBuilder::Place(*popup._yesBtn->gameObject(), position, {300, 90});
  if (popup._yesTxt) popup._yesTxt->SetText(std::move(caption));
  popup._yesBtn->gameObject()->SetActive(true);
}

// The column is tight: the description ends at 130 - 70 = 60 and the first button begins at 20 +
// 36 = 56. The two link buttons are 85 apart and 72 high, leaving a gap of 13.
void LayOutTerms(engine::GameObject& window, ConfirmationOfTermsPopup& popup) {
  popup._title->SetText(engine::TrText("Terms of use"));
  UiBuilder::Place(*popup._description->gameObject(), {0, 130}, {500, 140});
  popup._termsOfUseBtn =
      UiBuilder::AddButton(window, "TermsOfUseBtn", {0, 20}, kWideButton, kLink, engine::TrText("Terms of use"));
  popup._privacyPolicyUseBtn =
      UiBuilder::AddButton(window, "PrivacyPolicyBtn", {0, -65}, kWideButton, kLink, engine::TrText("Privacy policy"));
  popup._agreeAllToggle =
      ControlBuilder::AddToggle(window, "AgreeAllToggle", {0, -150}, engine::TrText("Agree to all"), kInk);
  ShowYes(popup, engine::TrText("Start"), {0, -250});
  // Consent is given, not dismissed.
  popup._closeBtn->gameObject()->SetActive(false);
}

// There is no body text, so the description is hidden and the four buttons take its room, 90 apart
// with gaps of 18. The frame's close button is left as it is.
void LayOutConfig(engine::GameObject& window, ConfigPopup& popup) {
  popup._title->SetText(engine::TrText("Settings"));
  popup._description->gameObject()->SetActive(false);
  popup._termsOfUseBtn =
      UiBuilder::AddButton(window, "TermsOfUseBtn", {0, 140}, kWideButton, kLink, engine::TrText("Terms of use"));
  popup._privacyPolicyBtn =
      UiBuilder::AddButton(window, "PrivacyPolicyBtn", {0, 50}, kWideButton, kLink, engine::TrText("Privacy policy"));
  popup._contactUsBtn =
      UiBuilder::AddButton(window, "ContactUsBtn", {0, -40}, kWideButton, kLink, engine::TrText("Contact us"));
  popup._dataSettingBtn =
      UiBuilder::AddButton(window, "DataSettingBtn", {0, -130}, kWideButton, kLink, engine::TrText("Data settings"));
}

// The window is resized first, so the title and close button have to follow. The close button's
// outer edges land at 245 + 35 = 280 and 415 + 35 = 450, exactly the top right corner of a 560 by
// 900 window.
void LayOutDataSharing(engine::GameObject& window, GDPRConfigPopup& popup) {
  UiBuilder::Place(window, {0, 0}, kTallWindow);
  popup._title->SetText(engine::TrText("Data settings"));
  UiBuilder::Place(*popup._title->gameObject(), {0, 385}, {500, 80});
  UiBuilder::Place(*popup._closeBtn->gameObject(), {245, 415}, {70, 70});
  popup._description->gameObject()->SetActive(false);
  popup._shareMyDataToggle =
      ControlBuilder::AddToggle(window, "ShareMyDataToggle", {0, 290}, engine::TrText("Share my data"), kInk);

  // Left empty here; the popup receives the column as the parent for its link cells. At the cell
  // height of 64 with a spacing of 12, five links need 368 of the 380 available, and a sixth would
  // run over.
  engine::GameObject* links = window.AddChild("PartnerLinks");
  UiBuilder::Place(*links, {0, 40}, {460, 380});
  auto* column = links->AddComponent<engine::VerticalLayoutGroup>();
  column->SetSpacing(12);
  popup._scrollViewContent = links;

  engine::Button* remove = UiBuilder::AddButton(window, "DeleteAllMyDataBtn", {0, -220}, kWideButton, kDelete,
                                                engine::TrText("Delete all my data"));
  popup._deleteAllMyDataBtn = remove;
  // The caption is handed over separately from the button, so the popup can change its wording
  // directly.
  popup._deleteAllMyDataBtnText = UiBuilder::CaptionOf(*remove);
  ShowYes(popup, engine::TrText("OK"), {0, -330});
  engine::Image* disabled = UiBuilder::AddPanel(window, "DisableImage", {0, -330}, {300, 90}, kDisabled);
  UiBuilder::AddLabel(*disabled->gameObject(), "Text", {0, 0}, {300, 90}, 32, engine::Colors::White,
                      engine::TrText("OK"));
  popup._disableImageObject = disabled->gameObject();
}

// Image and button share the root, so the whole cell is the tap area. The caption starts empty for
// the popup to fill, and it is stretched so that it follows the cell if the column resizes it.
void BuildPartnerLinkCell(engine::GameObject& root) {
  UiBuilder::Place(root, {0, 0}, kLinkSize);
  root.AddComponent<engine::Image>()->SetColor(kLink);
  auto* cell = root.AddComponent<PartnerLinkCell>();
  cell->_linkBtn = root.AddComponent<engine::Button>();
  cell->_btnText = UiBuilder::AddLabel(root, "Text", {0, 0}, kLinkSize, 26, engine::Colors::White);
  UiBuilder::Stretch(*cell->_btnText->gameObject());
}

}  // namespace

void ConsentPopupTemplates::Register() {
  PopupTemplates::Add<ConfirmationOfTermsPopup>("GDPR/ConfirmationOfTermsPopup", LayOutTerms);
  PopupTemplates::Add<ConfigPopup>("GDPR/ConfigPopup", LayOutConfig);
  PopupTemplates::Add<GDPRConfigPopup>("GDPR/GDPRConfigPopup", LayOutDataSharing);
  // The popup's own constant supplies the last part of the path, so the registered key changes
  // along with it. The cell is registered directly rather than through PopupTemplates because it
  // is a bare button without the dialog frame.
  const std::string cellPath =
      ZorvResource::FullPath(std::string(ResourcesData::PopupPath) + "/" + GDPRConfigPopup::kPartnerLinkCellPath);
  engine::Resources::Register<engine::Prefab>(
      cellPath, std::make_shared<engine::Prefab>("PartnerLinkCell", BuildPartnerLinkCell));
}
