/*
 * Checks how an encrypted server-time answer becomes a time and a maintenance flag, and which
 * answers are refused with which reason. Responses are built as JSON text around a time encrypted
 * here with a fixed key and IV, so a case can spoil one layer at a time: the JSON, the Base64, the
 * cipher, the number or its range. The hex and Base64 decoders that such an answer passes through
 * are tested on their own at the end.
 */
#include "game/data/ServerTimeReader.h"

#include <gtest/gtest.h>

#include "game/data/AesCbc.h"
#include "game/data/Base64.h"
#include "game/data/HexBytes.h"
#include "tests/support/DeepJson.h"

namespace {

const std::string kKeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const std::string kIvHex = "f0e0d0c0b0a090807060504030201000";

// The key can be replaced so that a case can hold a well-formed cipher that the reader's key does
// not fit.
std::string EncryptedTime(const std::string& plaintext, const std::string& keyHex = kKeyHex) {
  const auto cipher = AesCbc::Encrypt(std::vector<uint8_t>(plaintext.begin(), plaintext.end()),
                                      *HexBytes::Decode(keyHex, 32), *HexBytes::Decode(kIvHex, 16));
  return Base64::Encode(*cipher);
}

}  // namespace

TEST(ServerTimeReader, ReadsTheDecryptedTimeAndTheMaintenanceFlag) {
  struct Case {
    std::string mn;
    bool maintenance;
  };
  // The flag may be a boolean or a number; 0 reads as false and 2 as true.
  for (const auto& c : std::vector<Case>{{"false", false}, {"true", true}, {"0", false}, {"2", true}}) {
    std::string error;
    const auto answer = ServerTimeReader::Read(
        R"({"st": ")" + EncryptedTime("1700000000.75") + R"(", "mn": )" + c.mn + "}", kKeyHex, kIvHex, error);
    ASSERT_TRUE(answer) << error;
    EXPECT_DOUBLE_EQ(answer->ServerTime, 1700000000.75);
    EXPECT_EQ(answer->IsInMaintenance, c.maintenance) << c.mn;
  }
}

TEST(ServerTimeReader, TheFirstAndLastPlausibleTimesAreTaken) {
  // Both limits are inclusive. The refusal cases below take the neighbours one second outside,
  // 1609459199 and 253402214401.
  for (const char* time : {"1609459200", "253402214400"}) {
    std::string error;
    const auto answer =
        ServerTimeReader::Read(R"({"st": ")" + EncryptedTime(time) + R"(", "mn": false})", kKeyHex, kIvHex, error);
    ASSERT_TRUE(answer) << time << ": " << error;
    EXPECT_EQ(answer->ServerTime, std::stod(time));
  }
}

TEST(ServerTimeReader, RefusesResponsesItCannotTrust) {
  const std::string otherKey = "ff0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
  struct Case {
    const char* name;
    std::string response;
    const char* reason;
  };
  // Failures after the Base64 step share one reason: a wrong key, a cut cipher and a plaintext
  // that is not a finite number all report "does not decrypt". The cut one keeps 12 Base64
  // characters, which is 9 bytes and no whole AES block. A finite number outside the range gets
  // its own reason, with the value in it, so -1e15 shows that exponent form is parsed before the
  // range is checked.
  const std::vector<Case> cases = {
      {"not json", "<html>", "not a JSON object"},
      {"no st", R"({"mn": false})", "no \"st\""},
      {"st not base64", R"({"st": "@@@@", "mn": false})", "not Base64"},
      {"wrong key", R"({"st": ")" + EncryptedTime("1700000000", otherKey) + R"(", "mn": false})", "does not decrypt"},
      {"not a number", R"({"st": ")" + EncryptedTime("soon") + R"(", "mn": false})", "does not decrypt"},
      {"not finite", R"({"st": ")" + EncryptedTime("inf") + R"(", "mn": false})", "does not decrypt"},
      {"truncated cipher", R"({"st": ")" + EncryptedTime("1700000000").substr(0, 12) + R"(", "mn": false})",
       "does not decrypt"},
      {"long before the first release", R"({"st": ")" + EncryptedTime("-1e15") + R"(", "mn": false})",
       "the server time -1E+15 is not plausible"},
      {"just before the first release", R"({"st": ")" + EncryptedTime("1609459199") + R"(", "mn": false})",
       "not plausible"},
      {"after the last date", R"({"st": ")" + EncryptedTime("253402214401") + R"(", "mn": false})", "not plausible"},
      {"far beyond any date", R"({"st": ")" + EncryptedTime("1e15") + R"(", "mn": false})", "not plausible"},
      {"odd flag", R"({"st": ")" + EncryptedTime("1700000000") + R"(", "mn": [1]})", "not a flag"},
      {"nested deep", R"({"st": "", "mn": )" + NestedArrays(kHostileDepth) + "}", "nested deeper than 256 levels"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ServerTimeReader::Read(c.response, kKeyHex, kIvHex, error)) << c.name;
    // The reason only has to occur within the error, so the wording around it may change freely.
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  std::string error;
  EXPECT_FALSE(ServerTimeReader::Read(R"({"st": ")" + EncryptedTime("1") + R"("})", "xyz", kIvHex, error));
}

TEST(HexBytes, ShortTextsLeaveTrailingZerosAndBadTextsAreRefused) {
  // Digits of either case are taken. Four digits fill two bytes, and the rest of the requested
  // four stay zero.
  EXPECT_EQ(*HexBytes::Decode("0aFf", 4), (std::vector<uint8_t>{0x0a, 0xff, 0, 0}));
  // Refused in turn: an odd number of digits, letters that are not hex, and ten digits, which make
  // five bytes where four are asked for.
  EXPECT_FALSE(HexBytes::Decode("abc", 4));
  EXPECT_FALSE(HexBytes::Decode("zz", 4));
  EXPECT_FALSE(HexBytes::Decode("0011223344", 4));
}

TEST(Base64, PaddingIsOptionalAndNotCountedAsData) {
  // Two bytes are 16 bits, which take three characters of 6 bits, and one "=" completes the group
  // of four.
  EXPECT_EQ(Base64::Encode({'h', 'i'}), "aGk=");
  EXPECT_EQ(*Base64::Decode("aGk="), (std::vector<uint8_t>{'h', 'i'}));
  EXPECT_EQ(*Base64::Decode("aGk"), (std::vector<uint8_t>{'h', 'i'}));
  // One character carries 6 bits, too few for a byte; a space inside the text is refused, not
  // skipped.
  EXPECT_FALSE(Base64::Decode("a"));
  EXPECT_FALSE(Base64::Decode("aG k"));
}
