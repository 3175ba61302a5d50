/*
 * Plays effects and music through two child sources, loading clips by name from the resource
 * folders. Awake finds or creates the sources, and the other methods do nothing to a source that
 * is absent. BgmFadeProcess holds the current music fade; the fade methods replace it, so that two
 * tweens don't write the same volume. A cross-fade is a fade-out whose completion callback calls
 * FadeInBGM.
 */
#include "game/util/ZorvAudioManager.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/ValueTweens.h"
#include "game/core/ResourcesData.h"

namespace {
std::string Joined(const char* folder, const std::string& name) { return std::string(folder) + "/" + name; }
}  // namespace

void ZorvAudioManager::Awake() {
  ZorvSingletonComponent::Awake();
  if (instance.get() != this) return;  // a second copy removes itself
  seSource_ = FindOrCreateSource(kSESourceName);
  bgmSource_ = FindOrCreateSource(kBgmSourceName);
}

// Reuses a child of that name and its audio source where they exist, so a source configured in the
// scene keeps its settings.
engine::AudioSource* ZorvAudioManager::FindOrCreateSource(const char* childName) {
  engine::Transform* child = transform()->Find(childName);
  engine::GameObject* object = child ? child->gameObject() : gameObject()->AddChild(childName);
  auto* source = object->GetComponent<engine::AudioSource>();
  if (!source) {
    source = object->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
  }
  return source;
}

void ZorvAudioManager::PlaySE(const std::string& seName, bool isLoop) {
  auto* source = SESource();
  if (!source) return;
  auto clip = ZorvResource::Load<engine::AudioClip>(Joined(ResourcesData::SE, seName), ZorvResource::LoadType::BuildIn);
  source->SetClip(clip);
  source->SetVolume(SeVolume);
  source->SetLoop(isLoop);
  source->PlayOneShot(clip);
}

void ZorvAudioManager::StopSE() {
  if (auto* source = SESource()) source->Stop();
}

void ZorvAudioManager::SetSEVolume(float Volume) {
  SeVolume = Volume;
  if (auto* source = SESource()) source->SetVolume(Volume);
}

bool ZorvAudioManager::PlayBGM(const std::string& name, bool isLoop, ZorvResource::LoadType loadType) {
  auto* source = BgmSource();
  if (!source) return false;
  const std::string path = Joined(ResourcesData::BGM, name);
  // The loaded clip is compared by the last part of the path: for the name "event/boss" the
  // comparison uses "boss".
  const std::string musicName = std::filesystem::path(path).filename().string();
  // Tests what is loaded, not what is playing. Paused music therefore also returns false here and
  // needs UnPauseBGM to go on.
  if (source->clip() && source->clip()->name() == musicName) return false;
  source->SetClip(ZorvResource::Load<engine::AudioClip>(path, loadType));
  source->SetVolume(BgmVolume);
  source->SetLoop(isLoop);
  source->Play();
  return true;
}

void ZorvAudioManager::StopBGM() {
  auto* source = BgmSource();
  if (!source) return;
  source->Stop();
  // Without this, PlayBGM would take the stopped music for loaded and refuse to start it again.
  source->SetClip(nullptr);
}

void ZorvAudioManager::PauseBGM() {
  if (auto* source = BgmSource()) source->Pause();
}

void ZorvAudioManager::UnPauseBGM() {
  if (auto* source = BgmSource()) source->UnPause();
}

bool ZorvAudioManager::IsBGMPlaying() const {
  const auto* source = BgmSource();
  return source && source->isPlaying();
}

void ZorvAudioManager::SetBgmVolume(float Volume) {
  BgmVolume = Volume;
  if (auto* source = BgmSource()) source->SetVolume(Volume);
}

void ZorvAudioManager::FadeInBGM(const std::string& path, float time, bool isLoop, ZorvResource::LoadType loadType) {
  if (BgmFadeProcess.IsActive()) {
    // Emptying the clip makes PlayBGM load and start the music even when the interrupted fade was
    // on the same one.
    if (auto* source = BgmSource()) source->SetClip(nullptr);
    KillFade();
  }
  PlayBGM(path, isLoop, loadType);
  // Has to follow PlayBGM, which sets the source to BgmVolume. If that music was already loaded
  // and no fade was active, it plays on from where it is, but its volume still drops to 0 and
  // rises again.
  if (auto* source = BgmSource()) source->SetVolume(0.0f);
  BgmFadeProcess = FadeBgmVolume(BgmVolume, time);
}

void ZorvAudioManager::FadeOutBGM(float time) {
  // Kept as the running fade, so a fade-in that follows replaces it instead of being stopped by
  // it when it ends.
  KillFade();
  BgmFadeProcess = FadeBgmVolume(0.0f, time).OnComplete([this] { StopBGM(); });
}

void ZorvAudioManager::CrossFadeBGM(const std::string& path, float outTime, float inTime, bool isLoop,
                                    ZorvResource::LoadType loadType) {
  KillFade();
  // Captures the arguments by value because the callback runs after this call has returned.
  BgmFadeProcess = FadeBgmVolume(0.0f, outTime).OnComplete([this, path, inTime, isLoop, loadType] {
    StopBGM();
    // With the handle emptied, FadeInBGM finds no active fade and skips its kill branch, rather
    // than acting on the tween whose callback is running.
    BgmFadeProcess = {};
    FadeInBGM(path, inTime, isLoop, loadType);
  });
}

void ZorvAudioManager::KillFade() {
  if (BgmFadeProcess.IsActive()) BgmFadeProcess.Kill(false);
  BgmFadeProcess = {};
}

engine::tween::Tween ZorvAudioManager::FadeBgmVolume(float to, float seconds) {
  // The lambdas hold their own Ref and test it on each use, so a source that goes away during the
  // fade reads as 0 and is not written. Reading the source's volume lets a fade-out that
  // interrupts a fade-in at 0.4 go down from 0.4.
  engine::Ref<engine::AudioSource> source = bgmSource_;
  return engine::tween::To([source] { return source ? source->volume() : 0.0f; },
                           [source](float volume) {
                             if (source) source->SetVolume(volume);
                           },
                           to, seconds, this);
}
