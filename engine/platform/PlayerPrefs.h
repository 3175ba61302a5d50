#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The preference store: integers, floats and texts by key, kept in one JSON file in the
// persistent-data folder. Changes live in memory until Save, which replaces the file
// atomically. A file that cannot be parsed is logged and read as empty; it is left alone until
// the next Save, which first keeps it as "<file>.bad".
// Reading a key as another type than it was stored with gives the default.
class PlayerPrefs {
 public:
  static constexpr std::string_view kFileName = "PlayerPrefs.json";

  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetFloat(std::string_view key, float value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  // Writes pending changes; true when the file is up to date afterwards.
  static bool Save();

  static std::filesystem::path filePath();
  // Forgets what is in memory (unsaved changes included) and reads the file again on next use.
  static void Reload();
};

}  // namespace engine
