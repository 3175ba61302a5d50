#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A back-end that mixes the voices it is told about into an interleaved float buffer, for a
// sound device that asks for samples on its own thread. Events arrive on the main thread and
// Mix runs on the device thread; a lock keeps the two apart, and samples are rendered on the
// main thread when a voice starts, so the device thread never waits for synthesis.
//
//   auto mixer = std::make_shared<engine::AudioMixer>(48000, 2);
//   engine::AudioBackend::Install(mixer);
//   void Callback(void*, uint8_t* bytes, int length) {   // device format: 32-bit float
//     mixer->Mix(reinterpret_cast<float*>(bytes), length / (sizeof(float) * 2));
//   }
class AudioMixer : public AudioBackend {
 public:
  explicit AudioMixer(int outputFrequency, int outputChannels = 2);

  void VoiceStarted(const AudioVoice& voice) override;
  void VoiceStopped(uint64_t voiceId) override;
  void VoicePaused(uint64_t voiceId, bool paused) override;
  void VoiceVolumeChanged(uint64_t voiceId, float volume) override;
  void ListenerChanged(float volume, bool paused) override;

  // Writes `frames` frames of outputChannels interleaved samples, clamped to -1..1. Silence while
  // the listener is paused or nothing plays. Non-looping voices that reach their end are dropped.
  void Mix(float* output, int frames);

  int outputFrequency() const { return outputFrequency_; }
  int outputChannels() const { return outputChannels_; }
  size_t voiceCount() const;

 private:
  struct MixVoice {
    uint64_t id;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    bool paused = false;
    double cursor = 0;  // in clip samples
  };

  // Adds one voice into the mono scratch buffer; returns false when it has ended.
  bool MixVoiceInto(MixVoice& voice, std::vector<float>& mono, int frames) const;

  const int outputFrequency_;
  const int outputChannels_;
  mutable std::mutex mutex_;
  std::vector<MixVoice> voices_;
  std::vector<float> scratch_;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
};

}  // namespace engine
