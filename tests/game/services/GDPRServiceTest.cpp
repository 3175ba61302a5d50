/*
 * Tests the support mail texts and links, first on a bare service object and then inside a booted
 * game. The bare object fills placeholders and builds mailto links without a runtime. The booted
 * part goes through the service registry, with the address taken from the word dictionary and the
 * partner links from the master data.
 */
#include "game/services/GDPRService.h"

#include <gtest/gtest.h>

#include "game/core/ZorvAppVersion.h"
#include "game/services/DeviceInfo.h"
#include "game/services/WordService.h"
#include "tests/support/BootedGame.h"
#include "tests/support/LogCapture.h"

TEST(GDPRServiceTest, TheMailBodyGetsTheDeviceFilledInEveryPlace) {
  const GDPRService gdpr;
  EXPECT_FALSE(gdpr.IsGDPRTimeZone());
  EXPECT_EQ(gdpr.GetIDFA(), "");
  EXPECT_EQ(gdpr.FillMailBody("{model}/{model} {os_name} v{app_version} [{idfa}]"),
            DeviceInfo::Model() + "/" + DeviceInfo::Model() + " " + DeviceInfo::OperatingSystem() + " v" +
                ZorvAppVersion::GetAppVersion() + " []");
}

TEST(GDPRServiceTest, TheMailLinkEncodesSubjectAndBodyAndRefusesAnAddressThatAddsFields) {
  const GDPRService gdpr;
  EXPECT_EQ(gdpr.MailerUrl("help@example.com", "Hi & bye?", "a b\nc"),
            "mailto:help@example.com?subject=Hi%20%26%20bye%3F&body=a%20b%0Ac");
  // Each address breaks a different rule: a question mark or ampersand would add mail fields, and
  // the others have a space, no at sign, nothing before it, or no text.
  for (const char* address : {"help@example.com?bcc=else@example.com", "help@example.com&cc=x@y.z", "a b@c.d",
                              "no-at-sign", "@example.com", ""}) {
    EXPECT_EQ(gdpr.MailerUrl(address, "s", "b"), std::nullopt) << address;
  }
}

TEST(GDPRServiceTest, SupportMailsReadTheirWordsAndPartnerLinksComeFromTheMaster) {
  LogCapture log;
  BootedGame game;
  auto& words = Service::Word()->WordDict;
  // The key is spelled with one d, and the word must be stored under exactly that spelling for the
  // mailer to find it.
  words["cs_mail_adress"] = "help@example.com?cc=spy@example.com";
  Service::GDPR()->OpenContactUsMailer();
  EXPECT_TRUE(log.Contains("not a plain e-mail address"));
  EXPECT_EQ(Service::GDPR()->GetGDPRPartnerLinks().size(), BootedGame::Model().GDPRPartnerLinkList.size());
}
