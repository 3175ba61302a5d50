#pragma once

// The consent dialogs of the consent region, on the shared dialog shell:
//   "GDPR/ConfirmationOfTermsPopup"  TermsOfUseBtn, PrivacyPolicyBtn, AgreeAllToggle, YesBtn
//   "GDPR/ConfigPopup"               TermsOfUseBtn, PrivacyPolicyBtn, ContactUsBtn, DataSettingBtn
//   "GDPR/GDPRConfigPopup"           ShareMyDataToggle, PartnerLinks (a list), DeleteAllMyDataBtn,
//                                    YesBtn with its dimmed stand-in DisableImage
//   "GDPR/PartnerLinkCell"           one partner's link button
class ConsentPopupTemplates {
 public:
  static void Register();
};
