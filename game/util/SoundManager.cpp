/*
 * Plays the held-touch sound, trigger effects and music on three audio sources. Awake has to run
 * first: it fills in missing sources and builds the name-to-clip map that the play methods search.
 * Update then polls the mouse button, starting the speed-up routine on a hold and calling
 * PlaySpeedDown on release, with isPlayingSpeed keeping a hold from starting twice. isCanPlay
 * governs the two effect channels but not the music.
 */
#include "game/util/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/routine/Wait.h"
#include "game/util/ZorvDebug.h"

void SoundManager::Awake() {
  Instance = this;
  engine::Object::DontDestroyOnLoad(gameObject());
  EnsureSource(_bgmSource);
  EnsureSource(_sourceSource);
  EnsureSource(_triggerSource);
  BuildClipMap();
}

// Takes the Ref by reference so that a new source lands in the member itself. A source set in the
// scene keeps its own play-on-awake setting.
engine::AudioSource* SoundManager::EnsureSource(engine::Ref<engine::AudioSource>& source) {
  if (!source) {
    source = gameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
  }
  return source.get();
}

void SoundManager::BuildClipMap() {
  if (_audioClipList.empty()) {
    ZorvDebug::LogError("No sound effect of that name: check that the AudioClipList holds it");
    return;
  }
  for (const auto& clip : _audioClipList) {
    if (!clip) continue;
    // A second clip of one name would hide the first; the first one stays and the list is fixed.
    if (!_audioClips.emplace(clip->name(), clip).second) {
      ZorvDebug::LogError("AudioClipList has two clips named " + clip->name() + "; the first one is used");
    }
  }
}

void SoundManager::Update() {
  if (!isCanPlay) {
    StopSourceSound();
    return;
  }
  if (engine::Input::GetMouseButton(0) && !isPlayingSpeed) speedUp_ = StartRoutine(PlayDownSpeedUp());
  if (engine::Input::GetMouseButtonUp(0)) PlaySpeedDown();
}

engine::Routine SoundManager::PlayDownSpeedUp() {
  // Leaves isPlayingSpeed false, so Update tries again on each held frame until isPlayingProps
  // clears.
  if (isPlayingProps) co_return;
  isPlayingSpeed = true;
  PlayAudioSound(kSpeedUp, false);
  const auto speedUp = GetClip(kSpeedUp);
  // Lets the speed-up clip play out before the steady loop replaces it; a missing clip waits 0
  // seconds.
  co_await engine::Wait::Seconds(speedUp ? speedUp->length() : 0.0);
  PlayAudioSound(kConstantSpeed, true);
}

void SoundManager::PlaySpeedDown() {
  // Stopped first, because a short press can end while the routine still waits, and it would then
  // start the steady loop after the release.
  StopRoutine(speedUp_);
  PlayAudioSound(kSpeedDown, true);
  isPlayingSpeed = false;
}

bool SoundManager::PlayAudioSound(const std::string& name, bool isLoop) {
  if (!isCanPlay) return true;
  engine::AudioSource* source = _sourceSource.get();
  if (!source) return true;
  // The only case that returns false; with effects off or no source the call returns true without
  // playing.
  if (source->isPlaying() && currentAudioClip && isPlayingProps) return false;
  currentAudioClip = GetClip(name);
  source->SetClip(currentAudioClip);
  source->SetLoop(isLoop);
  source->Play();
  return true;
}

bool SoundManager::PlayTriggerSound(const std::string& name, bool isLoop) {
  engine::AudioSource* source = _triggerSource.get();
  if (isCanPlay && source) {
    currentTriggerClip = GetClip(name);
    source->SetClip(currentTriggerClip);
    source->SetLoop(isLoop);
    source->Play();
  }
  return true;
}

bool SoundManager::PlayTriggerSound(const std::string& name) {
  if (!isCanPlay) return true;
  engine::AudioSource* source = _triggerSource.get();
  if (!source) return true;
  // A clip still sounding is left to finish here, while the two-argument overload replaces it.
  if (source->isPlaying() && currentTriggerClip) return false;
  return PlayTriggerSound(name, false);
}

bool SoundManager::PlayBgmSound(const std::string& name, bool isLoop) {
  engine::AudioSource* source = _bgmSource.get();
  if (!source) return false;
  if (currentBgmClip && currentBgmClip->name() == name && source->isPlaying()) return true;
  currentBgmClip = GetClip(name);
  source->SetClip(currentBgmClip);
  source->SetLoop(isLoop);
  source->Play();
  return false;
}

std::shared_ptr<engine::AudioClip> SoundManager::GetClip(const std::string& name) const {
  const auto found = _audioClips.find(name);
  return found == _audioClips.end() ? nullptr : found->second;
}

void SoundManager::SetSouceVolume(bool isVolume) {
  // Mutes by volume, so the sources keep running, music included; switching back on sets full
  // volume whatever it was before.
  const float volume = isVolume ? 1.0f : 0.0f;
  for (auto* source : {_bgmSource.get(), _sourceSource.get(), _triggerSource.get()}) {
    if (source) source->SetVolume(volume);
  }
}

void SoundManager::StopSourceSound() {
  for (auto* source : {_sourceSource.get(), _triggerSource.get()}) {
    if (source && source->isPlaying()) source->Stop();
  }
}
