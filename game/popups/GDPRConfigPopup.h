#pragma once

#include "engine/core/Ref.h"
#include "game/popups/BasePopup.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

// The data-sharing consent: a switch for sharing the player's data, the partners it is shared
// with (links to their pages), and a mail asking to delete all of the player's data. While
// sharing is on the yes button is shown and the delete button does nothing; while it is off the
// yes button gives way to a dimmed stand-in and the delete button works.
class GDPRConfigPopup : public BasePopup {
 public:
  static constexpr const char* kPartnerLinkCellPath = "GDPR/PartnerLinkCell";

  void OnShareMyDataToggleValueChanged(bool isOn);
  void SetPartnerLinkList();

  engine::Ref<engine::Button> _deleteAllMyDataBtn;
  engine::Ref<engine::GameObject> _disableImageObject;
  engine::Ref<engine::Text> _deleteAllMyDataBtnText;
  engine::Ref<engine::Toggle> _shareMyDataToggle;
  engine::Ref<engine::GameObject> _scrollViewContent;
  float InputInterval = 0.5f;

 protected:
  void Start() override;

 private:
  void ShowSharing(bool isOn);
};
