#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the time server answered: its Unix time in seconds and whether the service is in
// maintenance.
struct ServerTimeAnswer {
  double ServerTime = 0;
  bool IsInMaintenance = false;
};

// Reads a time-server response: "st" is the Base64 text of the AES-256-CBC encrypted decimal
// server time, "mn" the maintenance flag (a bool or a number, non-zero meaning true).
class ServerTimeReader {
 public:
  // The plausible server times, in Unix seconds: none before 2021-01-01 00:00 UTC, earlier than
  // the game's first release, and none after 9999-12-31 00:00 UTC, the last day whose stamp the
  // game's four-digit dates still hold once the server's time zone is added.
  static constexpr double EarliestTime = 1609459200;
  static constexpr double LatestTime = 253402214400;

  // `keyHex` and `ivHex` are the key file's hexadecimal texts. Nothing, with the reason in
  // `error`, when the response cannot be read, "st" does not decrypt to a number, or the number
  // is not a plausible time.
  static std::optional<ServerTimeAnswer> Read(std::string_view response, std::string_view keyHex,
                                              std::string_view ivHex, std::string& error);
};
