#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "engine/platform/TextAsset.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/core/ResourcesData.h"
#include "game/util/ZorvDebug.h"

// Loads the game's built-in assets by a path relative to the "BuildIn" folder.
//
//   auto popup = ZorvResource::LoadGameObject("Prefabs/Popup/CommonPopup", ZorvResource::LoadType::BuildIn);
//
// A miss logs "Cannot load BuildIn/...: no such resource" and returns null.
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

  // One typed form per asset kind.
  static std::shared_ptr<engine::Prefab> LoadGameObject(std::string_view path, LoadType loadType) {
    return Load<engine::Prefab>(path, loadType);
  }
  static std::shared_ptr<engine::Material> LoadMaterial(std::string_view path, LoadType loadType) {
    return Load<engine::Material>(path, loadType);
  }
  static std::shared_ptr<engine::Sprite> LoadSprite(std::string_view path, LoadType loadType) {
    return Load<engine::Sprite>(path, loadType);
  }
  static std::shared_ptr<engine::TextAsset> LoadTextAsset(std::string_view path, LoadType loadType) {
    return Load<engine::TextAsset>(path, loadType);
  }
  static std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path, LoadType loadType) {
    return Load<engine::AudioClip>(path, loadType);
  }
  static std::shared_ptr<engine::AnimatorController> LoadAnimatorController(std::string_view path, LoadType loadType) {
    return Load<engine::AnimatorController>(path, loadType);
  }

  static std::string FullPath(std::string_view path) {
    return std::string(ResourcesData::BuildInPath) + "/" + std::string(path);
  }

 private:
  static void LogMissing(const std::string& fullPath) {
    ZorvDebug::LogError("Cannot load " + fullPath + ": no such resource");
  }
};
