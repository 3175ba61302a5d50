/*
 * Stores a sound's samples, either handed over ready or produced by a generator on first use. Both
 * kinds share one once-flag, which LoadAudioData goes through and data() relies on, so rendering
 * happens a single time even when threads race for it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {
int CheckedFrequency(int frequency) {
  if (frequency <= 0) throw std::invalid_argument("an audio clip needs a positive sample rate");
  return frequency;
}
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, std::vector<float> samples)
    : name_(std::move(name)),
      frequency_(CheckedFrequency(frequency)),
      sampleCount_(static_cast<int>(samples.size())),
      data_(std::move(samples)) {
  // Uses up the once-flag, because a later LoadAudioData would otherwise overwrite the given
  // samples with zeros.
  std::call_once(rendered_, [] {});
  loaded_ = true;
}

AudioClip::AudioClip(std::string name, int frequency, int sampleCount, Generator generator)
    : name_(std::move(name)),
      frequency_(CheckedFrequency(frequency)),
      sampleCount_(sampleCount),
      generator_(std::move(generator)) {}

std::shared_ptr<AudioClip> AudioClip::Synthesized(std::string name, double lengthSeconds, int frequency,
                                                  Generator generator) {
  // Written as a negated >= so that NaN is refused too.
  if (!(lengthSeconds >= 0) || !std::isfinite(lengthSeconds)) {
    throw std::invalid_argument("an audio clip needs a finite, non-negative length");
  }
  // The sample count is fixed here, before rendering: 0.2 s at 22050 Hz gives 4410.
  const int count = static_cast<int>(std::lround(lengthSeconds * CheckedFrequency(frequency)));
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), frequency, count, std::move(generator)));
}

float AudioClip::length() const { return static_cast<float>(sampleCount_) / static_cast<float>(frequency_); }

bool AudioClip::LoadAudioData() const {
  std::call_once(rendered_, [this] {
    data_.assign(static_cast<size_t>(sampleCount_), 0.0f);
    if (generator_) generator_(data_, frequency_);
    // Generators may overshoot when sounds add up, so samples are clamped to -1..1, and NaN or
    // infinity becomes silence.
    for (float& sample : data_) sample = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    loaded_ = true;
  });
  return sampleCount_ > 0;
}

bool AudioClip::loaded() const { return loaded_; }

const std::vector<float>& AudioClip::data() const {
  LoadAudioData();
  return data_;
}

}  // namespace engine
