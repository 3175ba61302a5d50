/*
 * Feeds encrypted server-time answers to the parser and checks the two effects of a good one: the
 * clock offset moves and the callback receives the maintenance flag. The fixture writes the key
 * and IV into a save file in a temporary persistent data folder, and encrypts its answers with the
 * same pair. Answers that cannot be read must leave both the clock and the callback untouched.
 */
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "engine/platform/Application.h"
#include "engine/platform/SaveFile.h"
#include "game/data/AesCbc.h"
#include "game/data/Base64.h"
#include "game/data/HexBytes.h"
#include "game/data/ZorvParseManager.h"
#include "game/util/ZorvTimeUtil.h"
#include "support/LogCapture.h"

namespace {

const std::string kKeyHex = "9f8e7d6c5b4a39281706f5e4d3c2b1a09f8e7d6c5b4a39281706f5e4d3c2b1a0";
const std::string kIvHex = "0102030405060708090a0b0c0d0e0f10";

class ServerTimeParseTest : public ::testing::Test {
 protected:
  TempDir data_;
  LogCapture log_;

  // The parser is passed only the answer and a callback, so the key and IV are put in Data.bytes
  // under the persistent data path before a test body runs. The clock offset is static and
  // outlives a test, so it is set back to 0 here; the unreadable-answer test relies on that.
  ServerTimeParseTest() {
    engine::Application::SetPersistentDataPath(data_.path());
    engine::SaveFile keyFile;
    keyFile.SetString("DBKey", "unused here");
    keyFile.SetString("ServerTimeKey", kKeyHex);
    keyFile.SetString("ServerTimeIV", kIvHex);
    keyFile.Save(data_ / "Data.bytes");
    ZorvTimeUtil::SetDiffTimeFromServer(0);
  }
  // The path is global too, and the folder behind it goes away with the fixture.
  ~ServerTimeParseTest() override { engine::Application::SetPersistentDataPath({}); }

  // The maintenance text goes into the JSON without quotes, so "true" arrives as a JSON boolean
  // and not as a string.
  static std::string Answer(const std::string& seconds, const std::string& maintenance) {
    const auto cipher = AesCbc::Encrypt(std::vector<uint8_t>(seconds.begin(), seconds.end()),
                                        *HexBytes::Decode(kKeyHex, 32), *HexBytes::Decode(kIvHex, 16));
    return R"({"st": ")" + Base64::Encode(*cipher) + R"(", "mn": )" + maintenance + "}";
  }
};

}  // namespace

TEST_F(ServerTimeParseTest, AnAnswerSetsTheClockAndHandsOnTheMaintenanceFlag) {
  const int64_t serverTime = 1767225600;  // 2026-01-01 00:00:00 UTC
  std::vector<bool> calls;
  ASSERT_TRUE(ZorvParseManager::ParseServerTimeData(Answer(std::to_string(serverTime), "true"),
                                                    [&calls](bool maintenance) { calls.push_back(maintenance); }));
  // The game clock runs nine hours ahead of the server's time: 1767225600 + 32400 = 1767258000.
  // The five seconds allow for time passing between the parse and this call.
  EXPECT_NEAR(static_cast<double>(ZorvTimeUtil::GetNow()), static_cast<double>(serverTime + 9 * 3600), 5.0);
  EXPECT_TRUE(log_.Contains("Server time: 1767225600"));

  ASSERT_TRUE(
      ZorvParseManager::ParseServerTimeData(Answer("1767225600", "false"), [&calls](bool m) { calls.push_back(m); }));
  EXPECT_EQ(calls, (std::vector<bool>{true, false}));
}

TEST_F(ServerTimeParseTest, AnUnreadableAnswerChangesNothing) {
  bool called = false;
  // Three ways to fail: no "st" at all, an "st" whose four Base64 characters give three bytes
  // where AES needs blocks of 16, and one that decrypts to text that is not a number.
  for (const std::string& answer : {std::string(R"({"mn": false})"), std::string(R"({"st": "QUJD", "mn": false})"),
                                    Answer("not a time", "false")}) {
    EXPECT_FALSE(ZorvParseManager::ParseServerTimeData(answer, [&called](bool) { called = true; })) << answer;
  }
  EXPECT_FALSE(called);
  EXPECT_EQ(ZorvTimeUtil::DiffTimeFromServer, 0);
  EXPECT_EQ(log_.Count("the server-time answer was not applied"), 3);
}
