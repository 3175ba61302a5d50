/*
 * Builds support e-mails as mailto links and hands them to the platform. The two public mailers
 * fetch address, subject and body from the word table and go through OpenMailer, which gets its
 * link from MailerUrl. That checks the address, fills the body's placeholders and encodes the
 * text, and without a link nothing is opened.
 */
#include "game/services/GDPRService.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/platform/Application.h"
#include "game/core/GD.h"
#include "game/core/Service.h"
#include "game/core/ZorvAppVersion.h"
#include "game/data/ZorvDataManagerModel.h"
#include "game/services/DeviceInfo.h"
#include "game/services/WordService.h"
#include "game/util/ZorvDebug.h"
#include "game/util/ZorvUtil.h"

namespace {

// The search resumes after the inserted text, so a replacement that contains the placeholder is
// not expanded again. `from` must not be empty: an empty text matches at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Letters, digits and the few marks of an ordinary address; nothing that ends or extends the
// address part of a mailto link.
bool IsPlainMailAddress(std::string_view address) {
  const auto at = address.find('@');
  // Something must stand on both sides of the first '@': "@b" fails with at == 0, and "a@" fails
  // because at + 1 equals the size, 2.
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
  return std::all_of(address.begin(), address.end(), [](char c) {
    // std::isalnum is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes.
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) != 0 || std::string_view("@._+-").find(c) != std::string_view::npos;
  });
}

}  // namespace

void GDPRService::OpenContactUsMailer() const {
  OpenMailer(Service::Word()->GetWord("cs_mail_adress"), Service::Word()->GetWord("cs_mail_subject"),
             Service::Word()->GetWord("cs_mail_body"));
}

void GDPRService::OpenDeleteAllMyDataMailer() const {
  OpenMailer(Service::Word()->GetWord("delete_all_my_data_mail_adress"),
             Service::Word()->GetWord("delete_all_my_data_mail_subject"),
             Service::Word()->GetWord("delete_all_my_data_mail_body"));
}

std::string GDPRService::FillMailBody(std::string body) const {
  ReplaceAll(body, "{os_name}", DeviceInfo::OperatingSystem());
  ReplaceAll(body, "{app_version}", ZorvAppVersion::GetAppVersion());
  ReplaceAll(body, "{model}", DeviceInfo::Model());
  ReplaceAll(body, "{idfa}", GetIDFA());
  return body;
}

std::optional<std::string> GDPRService::MailerUrl(const std::string& mailAdress, const std::string& subject,
                                                  const std::string& body) const {
  // The address enters the link unencoded, so it has to pass this check first.
  if (!IsPlainMailAddress(mailAdress)) return std::nullopt;
  // Placeholders are filled before encoding, so that the braces still match and the device values
  // are escaped with the rest.
  return "mailto:" + mailAdress + "?subject=" + ZorvUtil::GetUrlEncodedText(subject) +
         "&body=" + ZorvUtil::GetUrlEncodedText(FillMailBody(body));
}

bool GDPRService::OpenMailer(const std::string& mailAdress, const std::string& subject, const std::string& body) const {
  const auto url = MailerUrl(mailAdress, subject, body);
  if (!url) {
    ZorvDebug::LogError("[GDPRService] the support address is not a plain e-mail address; no mail is opened");
    return false;
  }
  return engine::Application::OpenURL(*url);
}

std::vector<GDPRPartnerLinkEntity> GDPRService::GetGDPRPartnerLinks() const { return GD::M()->GDPRPartnerLinkList; }
