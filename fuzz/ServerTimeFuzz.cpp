// Feeds arbitrary texts to the server-time reader, as the time server's answer would.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/data/ServerTimeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string key = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
  static const std::string iv = "f0e0d0c0b0a090807060504030201000";
  std::string error;
  ServerTimeReader::Read(std::string_view(reinterpret_cast<const char*>(data), size), key, iv, error);
  return 0;
}
