#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

// An engine-like touch sound for a scene: while the screen is held it revs up ("speedUp") and
// then runs steady ("constantSpeed"); on release it winds down ("speedDown"). Three channels:
// music, the main effect and trigger effects. The clips come from `_audioClipList`, set in the
// scene; the object is kept across scene loads.
class SoundManager : public engine::Behaviour {
 public:
  static constexpr const char* kSpeedUp = "speedUp";
  static constexpr const char* kConstantSpeed = "constantSpeed";
  static constexpr const char* kSpeedDown = "speedDown";

  // The last one created.
  static inline engine::Ref<SoundManager> Instance;

  // Set in the scene before the component wakes (sources left unset are created).
  engine::Ref<engine::AudioSource> _bgmSource;
  engine::Ref<engine::AudioSource> _sourceSource;
  engine::Ref<engine::AudioSource> _triggerSource;
  std::vector<std::shared_ptr<engine::AudioClip>> _audioClipList;
  // While true the main channel is not interrupted.
  bool isPlayingProps = false;
  // While false every effect is stopped, each frame.
  bool isCanPlay = true;

  std::shared_ptr<engine::AudioClip> currentAudioClip;
  std::shared_ptr<engine::AudioClip> currentBgmClip;
  std::shared_ptr<engine::AudioClip> currentTriggerClip;
  bool isPlayingSpeed = false;

  bool PlayAudioSound(const std::string& name, bool isLoop);
  bool PlayTriggerSound(const std::string& name, bool isLoop);
  // Once, unless the trigger channel still plays.
  bool PlayTriggerSound(const std::string& name);
  // True when that music already plays.
  bool PlayBgmSound(const std::string& name, bool isLoop);
  std::shared_ptr<engine::AudioClip> GetClip(const std::string& name) const;
  void SetSouceVolume(bool isVolume);
  void StopSourceSound();

  engine::Routine PlayDownSpeedUp();
  void PlaySpeedDown();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::AudioSource* EnsureSource(engine::Ref<engine::AudioSource>& source);
  void BuildClipMap();

  std::map<std::string, std::shared_ptr<engine::AudioClip>> _audioClips;
  engine::RoutineHandle speedUp_;
};
