/*
 * Reads secrets from the key file and keeps small switches in the default save file. The three
 * secret getters share ReadKeyEntry, which loads the file anew on each call, so a replaced key
 * file takes effect at the next read. The switch getters write their default when nothing is
 * saved, so a read can change the file.
 */
#include "game/data/SaveFileUtility.h"

#include "engine/platform/Application.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveFile.h"
#include "game/util/ZorvDebug.h"

namespace {

constexpr std::string_view kSwitchFile = engine::SaveFile::kDefaultFileName;
// Lives as long as the process, so GetRandomKey makes a new key at its first call after each
// start.
bool randomKeyMade = false;

}  // namespace

std::filesystem::path SaveFileUtility::KeyFilePath() {
  return engine::Application::persistentDataPath() / std::string(KeyFileName);
}

// Both failures return an empty text, and only the log tells an unreadable file from a missing
// entry.
std::string SaveFileUtility::ReadKeyEntry(const std::filesystem::path& keyFile, std::string_view tag) {
  std::string error;
  const auto file = engine::SaveFile::Load(keyFile, &error);
  if (!file) {
    ZorvDebug::LogError("the key file " + keyFile.string() + " cannot be read: " + error);
    return "";
  }
  const auto entry = file->ReadString(tag);
  if (!entry) {
    ZorvDebug::LogError("the key file " + keyFile.string() + " has no usable " + std::string(tag) + ": " + entry.error);
    return "";
  }
  return *entry;
}

// Works on text rather than a path, so content can be checked without being stored as a file. It
// stops at the first missing or empty entry and names it in the error, without logging.
bool SaveFileUtility::IsUsableKeyFile(std::string_view text, std::string& error) {
  const auto file = engine::SaveFile::FromJson(text, &error);
  if (!file) return false;
  for (const char* tag : {"DBKey", "ServerTimeKey", "ServerTimeIV"}) {
    const auto entry = file->ReadString(tag);
    if (!entry || (*entry).empty()) {
      error = std::string("it has no ") + tag + " text";
      return false;
    }
  }
  return true;
}

std::string SaveFileUtility::GetDBKey() { return ReadKeyEntry(KeyFilePath(), "DBKey"); }
std::string SaveFileUtility::GetServerTimeKey() { return ReadKeyEntry(KeyFilePath(), "ServerTimeKey"); }
std::string SaveFileUtility::GetServerTimeIV() { return ReadKeyEntry(KeyFilePath(), "ServerTimeIV"); }

// Once the default has been saved, the stored value wins: changing the default passed by a caller
// later has no effect where the entry already exists. A file that does not load is treated like a
// missing entry.
bool SaveFileUtility::Get(const std::string& key, bool defaultValue) {
  const auto file = engine::SaveFile::ResolvePath(kSwitchFile);
  const auto saved = engine::SaveFile::Load(file);
  if (saved && saved->HasTag(key)) return engine::SaveFile::GetBool(file, key, defaultValue);
  engine::SaveFile::SetBool(file, key, defaultValue);
  return defaultValue;
}

std::string SaveFileUtility::GetStr(const std::string& key, const std::string& defaultValue) {
  const auto file = engine::SaveFile::ResolvePath(kSwitchFile);
  const auto saved = engine::SaveFile::Load(file);
  if (saved && saved->HasTag(key)) return engine::SaveFile::GetString(file, key, defaultValue);
  engine::SaveFile::SetString(file, key, defaultValue);
  return defaultValue;
}

std::string SaveFileUtility::GetRandomKey() {
  const auto file = engine::SaveFile::ResolvePath(kSwitchFile);
  if (!randomKeyMade) {
    static constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string key;
    for (int i = 0; i < 7; ++i) key += kAlphabet[static_cast<size_t>(engine::Random::Range(0, 62))];
    // Replaces the "rand" entry left by an earlier run. Later calls in this process skip this
    // block and read the entry back from the file.
    engine::SaveFile::SetString(file, "rand", key);
    randomKeyMade = true;
  }
  return engine::SaveFile::GetString(file, "rand", "");
}
