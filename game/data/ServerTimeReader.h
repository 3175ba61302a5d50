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
  // `keyHex` and `ivHex` are the key file's hexadecimal texts. Nothing, with the reason in
  // `error`, when the response cannot be read or "st" does not decrypt to a number.
  static std::optional<ServerTimeAnswer> Read(std::string_view response, std::string_view keyHex,
                                              std::string_view ivHex, std::string& error);
};
