/*
 * Holds shared assets in a mutex-guarded map keyed by path and type, with a second map for text
 * files read from disk. A load looks among the registered assets first; only a text asset falls
 * through to the data folder, where FindTextFile picks the file. File contents stay cached until
 * Clear, so later changes on disk are not seen.
 */
#include "engine/platform/Resources.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"

namespace engine {
namespace {

using Key = std::pair<std::string, std::type_index>;

struct Registry {
  std::mutex mutex;
  std::map<Key, std::shared_ptr<void>> assets;
  std::map<std::filesystem::path, std::shared_ptr<TextAsset>> textFiles;  // by file read
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

constexpr std::string_view kTextExtensions[] = {".json", ".txt", ".bytes", ""};

}  // namespace

// Replaces an asset already under the key; holders of the old one keep it alive through their own
// pointers. The type in the key is what makes the cast back from void in Load valid.
void Resources::RegisterAny(std::string_view path, std::type_index type, std::shared_ptr<void> asset) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.assets.insert_or_assign(Key{std::string(path), type}, std::move(asset));
}

void Resources::UnregisterAny(std::string_view path, std::type_index type) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.assets.erase(Key{std::string(path), type});
}

void Resources::Unregister(std::string_view path) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.assets, [path](const auto& entry) { return entry.first.first == path; });
}

void Resources::Clear() {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  registry.assets.clear();
  registry.textFiles.clear();
}

std::shared_ptr<void> Resources::Find(std::string_view path, std::type_index type) {
  auto& registry = TheRegistry();
  std::lock_guard lock(registry.mutex);
  const auto found = registry.assets.find(Key{std::string(path), type});
  return found == registry.assets.end() ? nullptr : found->second;
}

bool Resources::IsSafeRelativePath(std::string_view path) {
  // A leading slash is refused because joining an absolute path would discard the data path in
  // FindTextFile.
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
      path.find('\\') != std::string_view::npos) {
    return false;
  }
  for (const auto& part : std::filesystem::path(path)) {
    // Compares whole components: "a..b" passes, while "a/../b" is refused although it stays
    // inside.
    if (part == "..") return false;
  }
  return true;
}

std::optional<std::filesystem::path> Resources::FindTextFile(std::string_view path) {
  if (!IsSafeRelativePath(path)) return std::nullopt;
  const std::filesystem::path base = Application::dataPath() / std::filesystem::path(path);
  for (const auto extension : kTextExtensions) {
    std::filesystem::path candidate = base;
    // Appends to the name without replacing anything, so "level.1" is tried as "level.1.json".
    candidate += std::string(extension);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view path) {
  if (auto registered = Find(path, std::type_index(typeid(TextAsset)))) {
    return std::static_pointer_cast<TextAsset>(registered);
  }
  const auto file = FindTextFile(path);
  if (!file) return nullptr;
  auto& registry = TheRegistry();
  {
    std::lock_guard lock(registry.mutex);
    const auto cached = registry.textFiles.find(*file);
    if (cached != registry.textFiles.end()) return cached->second;
  }
  // Read outside the lock so that disk access does not block other lookups.
  auto content = AtomicFile::Read(*file);
  if (!content) return nullptr;
  const std::string name = file->stem().string();
  auto asset = std::make_shared<TextAsset>(name, std::move(*content));
  std::lock_guard lock(registry.mutex);
  // Two threads may have read the same file; the first insertion wins and both return that one
  // object.
  return registry.textFiles.try_emplace(*file, std::move(asset)).first->second;
}

}  // namespace engine
