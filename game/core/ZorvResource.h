#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "game/core/ResourcesData.h"
#include "game/util/ZorvDebug.h"

// Loads the game's built-in assets by a path relative to the "BuildIn" folder.
//
//   auto popup = ZorvResource::LoadGameObject("Prefabs/Popup/CommonPopup", ZorvResource::LoadType::BuildIn);
//
// A miss logs "ロードに失敗しました: BuildIn/... がありません" and returns null.
class ZorvResource {
 public:
  // Every load type reads the built-in resources; the others are kept for the callers that
  // still name them.
  enum class LoadType { AssetBundle = 0, BuildIn = 1, Encrypt = 2, WorkSpace = 3 };

  template <class T>
  static std::shared_ptr<T> Load(std::string_view path, LoadType /*loadType*/) {
    const std::string fullPath = FullPath(path);
    auto asset = engine::Resources::Load<T>(fullPath);
    if (!asset) LogMissing(fullPath);
    return asset;
  }

  static std::shared_ptr<engine::TextAsset> LoadTextAsset(std::string_view path, LoadType loadType) {
    return Load<engine::TextAsset>(path, loadType);
  }

  static std::string FullPath(std::string_view path) {
    return std::string(ResourcesData::BuildInPath) + "/" + std::string(path);
  }

 private:
  static void LogMissing(const std::string& fullPath) {
    ZorvDebug::LogError("ロードに失敗しました: " + fullPath + "がありません");
  }
};
