/*
 * Registers a prefab whose builder gives the root two child audio sources and then the manager.
 * The sources take their names from the manager's own constants and are added first, so they exist
 * before the manager does.
 */
#include "content/audio/ZorvAudioManagerTemplate.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/platform/Resources.h"
#include "game/util/ZorvAudioManager.h"

namespace {
void AddSource(engine::GameObject& root, const char* name) {
  auto* source = root.AddChild(name)->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
}
}  // namespace

void ZorvAudioManagerTemplate::Register() {
  engine::Resources::Register<engine::Prefab>(
      kPath, std::make_shared<engine::Prefab>("ZorvAudioManager", [](engine::GameObject& root) {
        AddSource(root, ZorvAudioManager::kSESourceName);
        AddSource(root, ZorvAudioManager::kBgmSourceName);
        root.AddComponent<ZorvAudioManager>();
      }));
}
