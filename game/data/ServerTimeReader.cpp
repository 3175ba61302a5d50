/*
 * Turns a time server's JSON answer into a time and a maintenance flag, or into nothing with a
 * reason. Read takes "st" through Base64, AES and number parsing, then a range check, and looks at
 * "mn" only once the time has passed. The first step that fails ends the reading, so no half-read
 * answer is returned.
 */
#include "game/data/ServerTimeReader.h"

#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/JsonLimits.h"
#include "engine/platform/Numbers.h"
#include "game/data/AesCbc.h"
#include "game/data/Base64.h"
#include "game/data/HexBytes.h"
#include "game/data/SqlText.h"

namespace {

// A missing or null "mn" means no maintenance, while a value of another kind, such as an array or
// the text "1", is an error. The texts "true" and "false" count in any letter case.
std::optional<bool> ReadMaintenance(const nlohmann::json& response, std::string& error) {
  const auto member = response.find("mn");
  if (member == response.end() || member->is_null()) return false;
  if (member->is_boolean()) return member->get<bool>();
  if (member->is_number()) return member->get<double>() != 0;
  if (member->is_string()) {
    std::string text = member->get<std::string>();
    // tolower is undefined for most negative values, which a plain char can hold, hence the
    // unsigned char.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text == "true" || text == "false") return text == "true";
  }
  error = "\"mn\" is not a flag";
  return std::nullopt;
}

std::optional<double> DecryptServerTime(const std::string& st, std::string_view keyHex, std::string_view ivHex,
                                        std::string& error) {
  const auto key = HexBytes::Decode(keyHex, AesCbc::KeySize);
  const auto iv = HexBytes::Decode(ivHex, AesCbc::IvSize);
  if (!key || !iv) {
    error = "the server-time key or initialisation vector of the key file is not hexadecimal";
    return std::nullopt;
  }
  const auto ciphertext = Base64::Decode(st);
  if (!ciphertext) {
    error = "\"st\" is not Base64";
    return std::nullopt;
  }
  const auto plaintext = AesCbc::Decrypt(*ciphertext, *key, *iv);
  // A wrong key now and then leaves a valid-looking padding: the text must still be a number.
  const auto time = plaintext ? SqlText::ParseReal(std::string(plaintext->begin(), plaintext->end())) : std::nullopt;
  // NaN has to be stopped here: both range comparisons below are false for it, so it would pass as
  // plausible.
  if (!time || !std::isfinite(*time)) {
    error = "\"st\" does not decrypt to a time";
    return std::nullopt;
  }
  // Both limits are themselves accepted: 1609459200 passes, 1609459199 does not.
  if (*time < ServerTimeReader::EarliestTime || *time > ServerTimeReader::LatestTime) {
    error = "the server time " + engine::Numbers::FormatDouble(*time) +
            " is not plausible (before 2021-01-01 or after 9999-12-31)";
    return std::nullopt;
  }
  return time;
}

}  // namespace

std::optional<ServerTimeAnswer> ServerTimeReader::Read(std::string_view response, std::string_view keyHex,
                                                       std::string_view ivHex, std::string& error) {
  std::string parseError;
  const auto parsed = engine::JsonLimits::Parse(response, &parseError);
  if (!parsed || !parsed->is_object()) {
    error = parsed ? "the response is not a JSON object" : "the response is not a JSON object (" + parseError + ")";
    return std::nullopt;
  }
  const nlohmann::json& json = *parsed;
  const auto st = json.find("st");
  if (st == json.end() || !st->is_string()) {
    error = "the response has no \"st\" text";
    return std::nullopt;
  }
  const auto time = DecryptServerTime(st->get<std::string>(), keyHex, ivHex, error);
  if (!time) return std::nullopt;
  // An unreadable flag rejects the whole answer, even with a good time.
  const auto maintenance = ReadMaintenance(json, error);
  if (!maintenance) return std::nullopt;
  return ServerTimeAnswer{*time, *maintenance};
}
