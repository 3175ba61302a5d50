#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class AudioMixer;
}

namespace render {

// The desktop's sound: an SDL audio device fed by an engine::AudioMixer, installed as the
// engine's audio back-end while it lives. A device that cannot be opened is no error: the game
// runs silent on the silent back-end and the log says so once.
//
//   render::SdlAudioOutput sound;       // the game is heard from here on
//   if (!sound.isOpen()) { /* silent */ }
class SdlAudioOutput {
 public:
  static constexpr int Frequency = 48000;
  static constexpr int Channels = 2;

  SdlAudioOutput();
  ~SdlAudioOutput();
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool isOpen() const { return device_ != 0; }
  const std::string& driverName() const { return driver_; }

 private:
  static void FillBuffer(void* self, std::uint8_t* stream, int length);

  std::shared_ptr<engine::AudioMixer> mixer_;
  std::uint32_t device_ = 0;
  bool ownsAudio_ = false;
  std::string driver_;
};

}  // namespace render
