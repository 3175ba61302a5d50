#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/platform/TextAsset.h"

namespace engine {

// The one registry of loadable assets, by path and type. Any module registers its own kinds
// (templates, sprites, materials, clips, controllers) without this one knowing them. Text assets
// that nobody registered are read from the files under the data path on first load and kept.
// A miss returns null and logs nothing: the caller decides what a miss means.
class Resources {
 public:
  template <typename T>
  static void Register(std::string_view path, std::shared_ptr<T> asset) {
    RegisterAny(path, std::type_index(typeid(T)), std::static_pointer_cast<void>(std::move(asset)));
  }

  template <typename T>
  static std::shared_ptr<T> Load(std::string_view path) {
    if constexpr (std::is_same_v<T, TextAsset>) {
      return LoadTextAsset(path);
    } else {
      return std::static_pointer_cast<T>(Find(path, std::type_index(typeid(T))));
    }
  }

  template <typename T>
  static void Unregister(std::string_view path) {
    UnregisterAny(path, std::type_index(typeid(T)));
  }
  static void Unregister(std::string_view path);  // every type at that path
  static void Clear();                            // registrations and cached text files

  // The file a text asset path reads: the first of "<path>.json", ".txt", ".bytes" and the bare
  // name that exists under the data path. Nothing for a path that would leave the data folder.
  static std::optional<std::filesystem::path> FindTextFile(std::string_view path);
  static bool IsSafeRelativePath(std::string_view path);

 private:
  static void RegisterAny(std::string_view path, std::type_index type, std::shared_ptr<void> asset);
  static void UnregisterAny(std::string_view path, std::type_index type);
  static std::shared_ptr<void> Find(std::string_view path, std::type_index type);
  static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path);
};

}  // namespace engine
