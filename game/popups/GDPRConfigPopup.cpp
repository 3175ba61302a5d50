/*
 * Shows and stores the player's data-sharing choice and lists the partners. Start reads the stored
 * choice into the switch; later flips go to the player service first and then to the buttons that
 * depend on them. The partner cells are built from a template loaded at run time.
 */
#include "game/popups/GDPRConfigPopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Toggle.h"
#include "game/core/MasterText.h"
#include "game/core/ResourcesData.h"
#include "game/core/Service.h"
#include "game/core/ZorvResource.h"
#include "game/popups/PartnerLinkCell.h"
#include "game/popups/ThrottledButton.h"
#include "game/services/GDPRService.h"
#include "game/services/PlayerService.h"

void GDPRConfigPopup::Start() {
  BasePopup::Start();
  const bool sharing = Service::Player()->IsShareMyData();
  if (_shareMyDataToggle) {
    // Set silently and before the listener is added, so opening the dialog does not write the
    // stored choice back.
    _shareMyDataToggle->SetIsOnWithoutNotify(sharing);
    _shareMyDataToggle->onValueChanged.AddListener([this](bool on) { OnShareMyDataToggleValueChanged(on); });
  }
  // The silent set calls no listener, so the buttons are brought in line here.
  ShowSharing(sharing);
  ThrottledButton::Bind(_deleteAllMyDataBtn.get(), InputInterval, this,
                        [] { Service::GDPR()->OpenDeleteAllMyDataMailer(); });
  SetPartnerLinkList();
}

void GDPRConfigPopup::OnShareMyDataToggleValueChanged(bool isOn) {
  Service::Player()->SetShareMyData(isOn);
  ShowSharing(isOn);
}

void GDPRConfigPopup::ShowSharing(bool isOn) {
  if (_yesBtn) _yesBtn->gameObject()->SetActive(isOn);
  if (_disableImageObject) _disableImageObject->SetActive(!isOn);
  if (_deleteAllMyDataBtn) _deleteAllMyDataBtn->SetInteractable(!isOn);
}

// Cells are appended without clearing the old ones, so this is meant to run once per dialog.
// Without a content object or template the list stays empty.
void GDPRConfigPopup::SetPartnerLinkList() {
  if (!_scrollViewContent) return;
  const auto cellTemplate = ZorvResource::LoadGameObject(
      std::string(ResourcesData::PopupPath) + "/" + kPartnerLinkCellPath, ZorvResource::LoadType::BuildIn);
  if (!cellTemplate) return;
  for (const GDPRPartnerLinkEntity& link : Service::GDPR()->GetGDPRPartnerLinks()) {
    engine::GameObject* made = engine::Object::Instantiate(*cellTemplate, _scrollViewContent->transform());
    // A cell that was not made, or has no PartnerLinkCell, is passed over and the rest still
    // follow.
    if (auto* cell = made ? made->GetComponent<PartnerLinkCell>() : nullptr) {
      cell->Init(MasterText::Of("gdpr_partner_link.title", std::to_string(link.Id), link.Title), link.Url);
    }
  }
}
