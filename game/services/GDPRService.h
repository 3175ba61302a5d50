#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/data/entity/GDPRPartnerLinkEntity.h"

// Whether the data-protection consent screens apply, and the pre-filled support e-mails.
// Owned by the game manager; reached through Service::GDPR() at the point of use.
class GDPRService {
 public:
  // Never in the consent region on this platform.
  bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }

  void OpenContactUsMailer() const;
  void OpenDeleteAllMyDataMailer() const;
  // Opens "mailto:<address>?subject=...&body=..." with the subject and body percent-encoded
  // and the body's {os_name}, {app_version}, {model} and {idfa} filled in. False when the
  // address is not a plain e-mail address (it would smuggle further mail fields into the link)
  // or the platform cannot open it.
  bool OpenMailer(const std::string& mailAdress, const std::string& subject, const std::string& body) const;
  // The mailto link OpenMailer opens; none for an address that is not a plain e-mail address.
  std::optional<std::string> MailerUrl(const std::string& mailAdress, const std::string& subject,
                                       const std::string& body) const;
  // The body with the device placeholders filled in.
  std::string FillMailBody(std::string body) const;

  std::vector<GDPRPartnerLinkEntity> GetGDPRPartnerLinks() const;
  std::string GetIDFA() const { return ""; }

 private:
  bool _isGDPRTimeZone = false;
};
