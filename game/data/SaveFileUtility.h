#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The secrets the game needs, read from the key file "Data.bytes" that start-up copies out of
// the package into the persistent-data folder, and a few saved switches. Values are never
// logged; a missing or malformed key file is logged by name and gives an empty text, which the
// database refuses as a key.
class SaveFileUtility {
 public:
  static constexpr std::string_view KeyFileName = "Data.bytes";

  static std::string GetDBKey();
  static std::string GetServerTimeKey();
  static std::string GetServerTimeIV();

  // The saved switch under `key`; when none is saved yet, saves `defaultValue` and returns it.
  static bool Get(const std::string& key, bool defaultValue);
  static std::string GetStr(const std::string& key, const std::string& defaultValue);
  // Seven random letters and digits, made once per process and kept under "rand".
  static std::string GetRandomKey();

  // The key file the readers use: the copy in the persistent-data folder.
  static std::filesystem::path KeyFilePath();
  // Reads one text entry of a key file; empty (and the reason logged) when it is not there.
  static std::string ReadKeyEntry(const std::filesystem::path& keyFile, std::string_view tag);
  // Whether a key file's text holds all three secrets as non-empty texts; the reason if not.
  static bool IsUsableKeyFile(std::string_view text, std::string& error);
};
