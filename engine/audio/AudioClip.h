#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// A mono sound: a name, a sample rate and its samples in -1..1.
//
// A synthesised clip knows its length at once and renders its samples on first use
// (LoadAudioData), so registering the game's sounds at start costs nothing until one plays.
//
//   auto beep = AudioClip::Synthesized("beep", 0.2, 22050, [](std::vector<float>& out, int rate) {
//     for (size_t i = 0; i < out.size(); ++i) out[i] = std::sin(6.2832f * 880.0f * i / rate);
//   });
class AudioClip {
 public:
  // Fills `samples`, already sized to the clip's length, at `frequency` samples per second.
  using Generator = std::function<void(std::vector<float>& samples, int frequency)>;

  AudioClip(std::string name, int frequency, std::vector<float> samples);
  static std::shared_ptr<AudioClip> Synthesized(std::string name, double lengthSeconds, int frequency,
                                                Generator generator);

  const std::string& name() const { return name_; }
  int frequency() const { return frequency_; }
  int channels() const { return 1; }
  // Sample frames.
  int samples() const { return sampleCount_; }
  // Seconds.
  float length() const;

  // Renders a synthesised clip's samples once; safe from any thread. Returns false for a clip
  // with no samples.
  bool LoadAudioData() const;
  bool loaded() const;
  // The samples; renders them first if needed.
  const std::vector<float>& data() const;

 private:
  AudioClip(std::string name, int frequency, int sampleCount, Generator generator);

  std::string name_;
  int frequency_;
  int sampleCount_;
  Generator generator_;
  mutable std::once_flag rendered_;
  mutable std::vector<float> data_;
  mutable std::atomic<bool> loaded_ = false;
};

}  // namespace engine
