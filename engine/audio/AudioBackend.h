#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sound that an AudioSource has started: its main clip (Play) or a one-shot (PlayOneShot).
struct AudioVoice {
  uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  // The source's volume times the one-shot's scale; 0 when the source is muted. The listener's
  // volume is not included (see ListenerChanged).
  float volume = 1.0f;
  bool loop = false;
  bool oneShot = false;
  // Name of the object the source sits on, for records and logs.
  std::string sourceName;
};

// Where the engine's sounds go. The engine keeps the truth about what plays (AudioSource counts
// each voice's playhead in unscaled time, so `isPlaying` is the same headless and in a window);
// a back-end only turns those events into sound, on its own schedule.
//
// Events, all sent on the main thread, in the order they happen:
//   VoiceStarted(voice)            a voice starts at its beginning
//   VoiceStopped(id)               it ended: stopped, replaced, its source disabled or destroyed,
//                                  or a non-looping voice played to its end
//   VoicePaused(id, paused)        AudioSource::Pause / UnPause
//   VoiceVolumeChanged(id, volume) the source's volume or mute changed while it plays
//   ListenerChanged(volume, paused) AudioListener's global volume or pause changed
// A back-end that mixes on a device thread can use AudioMixer, which implements all of this
// under a lock and fills an output buffer on request (AudioMixer::Mix).
//
// One back-end is current for the process: the silent one (SilentAudioBackend, which records
// what plays) until a front-end installs another.
//
//   auto mixer = std::make_shared<engine::AudioMixer>(48000);
//   engine::AudioBackend::Install(mixer);
//   // in the device callback: mixer->Mix(stereoFloats, frames);
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void VoiceStarted(const AudioVoice& voice) = 0;
  virtual void VoiceStopped(uint64_t voiceId) = 0;
  virtual void VoicePaused(uint64_t voiceId, bool paused) = 0;
  virtual void VoiceVolumeChanged(uint64_t voiceId, float volume) = 0;
  virtual void ListenerChanged(float volume, bool paused) = 0;

  // The current back-end.
  static AudioBackend& Current();
  // Makes `backend` current and tells it the listener's state; null installs a new silent one.
  static void Install(std::shared_ptr<AudioBackend> backend);
  // The current back-end if it is of type T, else null (tests read the silent one's records).
  template <class T>
  static T* CurrentAs() {
    return dynamic_cast<T*>(&Current());
  }
};

}  // namespace engine
