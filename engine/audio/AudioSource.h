#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// Plays clips from an object: one main clip (Play, optionally looping) and any number of
// overlapping one-shots (PlayOneShot). Playheads advance in unscaled time, so sound goes on while
// the game's time scale is 0, and stop advancing while the source or the AudioListener is paused.
// Disabling the source or its object stops everything it plays.
//
//   auto* source = object->AddComponent<engine::AudioSource>();
//   source->SetClip(music);
//   source->SetLoop(true);
//   source->Play();
//   source->PlayOneShot(click, 0.5f);   // at half the source's volume
class AudioSource : public Behaviour {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the main clip that plays.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float volume() const { return volume_; }
  // 0..1, clamped; applies at once to everything the source plays.
  void SetVolume(float volume);
  bool loop() const { return loop_; }
  // Applies to the next Play; a looping main clip that plays goes on looping or ends as set.
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Plays the clip when the source is enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // Starts the clip from its beginning (again, when it already plays). One-shots go on.
  void Play();
  // Plays `clip` once over whatever else plays, at volume() x volumeScale. Null does nothing.
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot.
  void Stop();
  void Pause();
  void UnPause();

  // Something of this source plays and is not paused by the source.
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Seconds into the main clip.
  float time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Voice {
    uint64_t id;
    std::shared_ptr<AudioClip> clip;
    float scale;
    bool loop;
    bool oneShot;
    double position = 0;  // seconds
  };

  void StartVoice(std::shared_ptr<AudioClip> clip, float scale, bool loop, bool oneShot);
  void StopMain();
  void StopAll();
  void Advance(double seconds);
  float EffectiveVolume(const Voice& voice) const;
  void SendVolumes() const;

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1.0f;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool paused_ = false;
  std::vector<Voice> voices_;  // the main voice, if any, is the one with oneShot false
};

}  // namespace engine
