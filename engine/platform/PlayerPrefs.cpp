/*
 * Keeps the player's preferences in one in-memory map that is loaded from a JSON file on first use
 * and written back on Save. The accessors go through WithStore, which takes the lock and makes
 * sure the map belongs to the current file before running their work. Setters and deletions only
 * change the map and mark it dirty. Besides Save, a change of the file's path also writes pending
 * changes.
 */
#include "engine/platform/PlayerPrefs.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <variant>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonLimits.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

using PrefValue = std::variant<int, float, std::string>;

struct Store {
  std::mutex mutex;
  std::filesystem::path loadedFrom;  // empty until the file was read
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, PrefValue, std::less<>> values;
  bool dirty = false;
  // Set when the file was read but held no JSON object; WriteFile then moves it aside before
  // writing.
  bool fileIsCorrupt = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

// The JSON type decides the stored type. Booleans, null, arrays, objects and integers outside
// int's range give nothing.
std::optional<PrefValue> PrefFromJson(const nlohmann::json& json) {
  if (json.is_string()) return PrefValue(json.get<std::string>());
  if (json.is_number_integer()) {
    const auto number = JsonLimits::Integer<int>(json);
    if (!number) return std::nullopt;
    return PrefValue(*number);
  }
  if (json.is_number_float()) return PrefValue(json.get<float>());
  return std::nullopt;
}

void ReadFile(Store& store, const std::filesystem::path& path) {
  store.values.clear();
  store.dirty = false;
  store.fileIsCorrupt = false;
  // Set before reading, so a missing or corrupt file is not read again on every access.
  store.loadedFrom = path;
  const auto text = AtomicFile::Read(path);
  if (!text) return;
  // Parse fills in the error only when it fails, so this text stays for valid JSON of another
  // kind, such as "[1]".
  std::string error = "not a JSON object";
  const auto root = JsonLimits::Parse(*text, &error);
  if (!root || !root->is_object()) {
    store.fileIsCorrupt = true;
    // Log receivers run inside this call while the store's mutex is held, so they must not call
    // PlayerPrefs.
    Log::Error("Preferences file " + path.string() + " is corrupt (" + error + "); starting with empty preferences");
    return;
  }
  for (const auto& [key, json] : root->items()) {
    if (auto value = PrefFromJson(json)) {
      store.values.emplace(key, std::move(*value));
    } else {
      Log::Warning("Preferences file " + path.string() + ": entry \"" + key + "\" has an unusable value, ignored");
    }
  }
}

// Returns the error text, or nothing on success.
std::optional<std::string> WriteFile(Store& store) {
  const std::filesystem::path& path = store.loadedFrom;
  if (store.fileIsCorrupt) {
    std::filesystem::path keep = path;
    // Appends to the file name itself, so "a.json" becomes "a.json.bad".
    keep += ".bad";
    std::error_code ec;
    std::filesystem::rename(path, keep, ec);
    // If the rename failed because the file is gone, there is nothing to keep and writing goes on.
    if (ec && std::filesystem::exists(path)) return "cannot keep the corrupt file aside: " + ec.message();
    // Cleared so that the next save does not move the newly written file over the one kept aside.
    store.fileIsCorrupt = false;
  }
  nlohmann::json root = nlohmann::json::object();
  for (const auto& entry : store.values) {
    const std::string& key = entry.first;
    // The library prints a whole float with a fraction, 2.0f as 2.0, so it reads back as a float
    // and not as an int.
    std::visit([&root, &key](const auto& v) { root[key] = v; }, entry.second);
  }
  return AtomicFile::Write(path, root.dump(2) + "\n");
}

// The caller must hold the store's mutex. After a failure the store stays dirty, so a later save
// tries again.
bool SaveLocked(Store& store) {
  if (!store.dirty) return true;
  if (auto error = WriteFile(store)) {
    Log::Error("Preferences cannot be saved to " + store.loadedFrom.string() + ": " + *error);
    return false;
  }
  store.dirty = false;
  return true;
}

// Runs `work` on the store read from the current preferences file. When the persistent-data
// folder moved since the last read, pending changes go to the old file first.
template <typename Work>
auto WithStore(Work work) {
  const std::filesystem::path path = PlayerPrefs::filePath();
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  // Also true on the first access and after Reload, when loadedFrom is empty and there is no old
  // file to save to.
  if (store.loadedFrom != path) {
    if (!store.loadedFrom.empty()) SaveLocked(store);
    ReadFile(store, path);
  }
  // Runs with the mutex held, and the mutex is not recursive, so work must not call back into
  // WithStore.
  return work(store);
}

template <typename T>
T GetTyped(std::string_view key, T defaultValue) {
  return WithStore([&](Store& store) {
    const auto found = store.values.find(key);
    if (found == store.values.end()) return defaultValue;
    // Types are not converted: a key stored as the int 3 gives GetFloat its default.
    const T* value = std::get_if<T>(&found->second);
    return value != nullptr ? *value : defaultValue;
  });
}

void SetValue(std::string_view key, PrefValue value) {
  WithStore([&](Store& store) {
    // Replaces an existing value even when it had another type.
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.dirty = true;
  });
}

}  // namespace

std::filesystem::path PlayerPrefs::filePath() { return Application::persistentDataPath() / kFileName; }

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return GetTyped<int>(key, defaultValue); }
void PlayerPrefs::SetInt(std::string_view key, int value) { SetValue(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return GetTyped<float>(key, defaultValue); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { SetValue(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return GetTyped<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { SetValue(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
  return WithStore([&](Store& store) { return store.values.find(key) != store.values.end(); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  WithStore([&](Store& store) {
    const auto found = store.values.find(key);
    // An absent key leaves the store as it was, so it does not cause a write.
    if (found == store.values.end()) return;
    store.values.erase(found);
    store.dirty = true;
  });
}

void PlayerPrefs::DeleteAll() {
  WithStore([](Store& store) {
    store.values.clear();
    // Marked dirty even if the map was already empty, so the next Save writes an empty object.
    store.dirty = true;
  });
}

bool PlayerPrefs::Save() {
  return WithStore([](Store& store) { return SaveLocked(store); });
}

void PlayerPrefs::Reload() {
  // Bypasses WithStore, which could save pending changes or read the file first. Unsaved changes
  // are dropped, and the empty loadedFrom makes the next access read the file again.
  auto& store = TheStore();
  std::lock_guard lock(store.mutex);
  store.loadedFrom.clear();
  store.values.clear();
  store.dirty = false;
  store.fileIsCorrupt = false;
}

}  // namespace engine
