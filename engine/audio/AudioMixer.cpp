/*
 * Mixes voices by summing them into one mono buffer, then scales the sum by the listener's volume
 * and copies it to each output channel. Events edit the voice list and Mix reads it under the same
 * mutex. Each voice carries its own cursor, which moves through the clip at a rate that fits the
 * output frequency.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

AudioMixer::AudioMixer(int outputFrequency, int outputChannels)
    : outputFrequency_(outputFrequency), outputChannels_(outputChannels) {
  if (outputFrequency <= 0 || outputChannels <= 0) {
    throw std::invalid_argument("AudioMixer needs a positive sample rate and channel count");
  }
}

void AudioMixer::VoiceStarted(const AudioVoice& voice) {
  if (!voice.clip) return;
  // Rendered before the lock is taken, so a slow generator does not hold up Mix.
  voice.clip->LoadAudioData();
  std::lock_guard lock(mutex_);
  voices_.push_back({voice.id, voice.clip, voice.volume, voice.loop});
}

void AudioMixer::VoiceStopped(uint64_t voiceId) {
  std::lock_guard lock(mutex_);
  // Mix may have dropped this voice at its end already; then nothing matches and the call has no
  // effect.
  std::erase_if(voices_, [voiceId](const MixVoice& voice) { return voice.id == voiceId; });
}

void AudioMixer::VoicePaused(uint64_t voiceId, bool paused) {
  std::lock_guard lock(mutex_);
  for (auto& voice : voices_) {
    if (voice.id == voiceId) voice.paused = paused;
  }
}

void AudioMixer::VoiceVolumeChanged(uint64_t voiceId, float volume) {
  std::lock_guard lock(mutex_);
  for (auto& voice : voices_) {
    if (voice.id == voiceId) voice.volume = volume;
  }
}

void AudioMixer::ListenerChanged(float volume, bool paused) {
  std::lock_guard lock(mutex_);
  listenerVolume_ = volume;
  listenerPaused_ = paused;
}

size_t AudioMixer::voiceCount() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void AudioMixer::Mix(float* output, int frames) {
  if (frames <= 0) return;
  // Cleared before the early return below, so a paused or idle mixer still hands out silence.
  std::fill(output, output + static_cast<size_t>(frames) * outputChannels_, 0.0f);
  std::lock_guard lock(mutex_);
  if (listenerPaused_ || voices_.empty()) return;
  scratch_.assign(static_cast<size_t>(frames), 0.0f);
  std::erase_if(voices_, [&](MixVoice& voice) { return !MixVoiceInto(voice, scratch_, frames); });
  for (int frame = 0; frame < frames; ++frame) {
    // Clamps after summing and scaling: two voices at 0.8 make 1.6, which a listener volume of 0.5
    // brings to 0.8 without clipping.
    const float sample = std::clamp(scratch_[frame] * listenerVolume_, -1.0f, 1.0f);
    for (int channel = 0; channel < outputChannels_; ++channel) output[frame * outputChannels_ + channel] = sample;
  }
}

bool AudioMixer::MixVoiceInto(MixVoice& voice, std::vector<float>& mono, int frames) const {
  // Keeps the voice and its cursor, so it resumes at the same point.
  if (voice.paused) return true;
  const std::vector<float>& samples = voice.clip->data();
  const double length = static_cast<double>(samples.size());
  if (length == 0) return voice.loop;
  // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output moves 0.5 each frame.
  const double step = static_cast<double>(voice.clip->frequency()) / outputFrequency_;
  for (int frame = 0; frame < frames; ++frame) {
    if (voice.cursor >= length) {
      if (!voice.loop) return false;
      voice.cursor -= length;
    }
    // Linear interpolation between neighbouring samples; a loop joins its end to its start.
    const size_t index = static_cast<size_t>(voice.cursor);
    const double fraction = voice.cursor - static_cast<double>(index);
    const size_t nextIndex = index + 1 < samples.size() ? index + 1 : (voice.loop ? 0 : index);
    const double value = samples[index] + (samples[nextIndex] - samples[index]) * fraction;
    mono[frame] += static_cast<float>(value) * voice.volume;
    voice.cursor += step;
  }
  // Reports the end in the same call that used up the last sample, so a finished voice does not
  // linger until the next Mix.
  return voice.loop || voice.cursor < length;
}

}  // namespace engine
