#include "render/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/Log.h"

namespace render {

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    engine::Log::Warning(std::string("no sound: ") + SDL_GetError() + "; the game runs silent");
    return;
  }
  ownsAudio_ = true;
  mixer_ = std::make_shared<engine::AudioMixer>(Frequency, Channels);
  SDL_AudioSpec wanted{};
  wanted.freq = Frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = Channels;
  wanted.samples = 1024;
  wanted.callback = &SdlAudioOutput::FillBuffer;
  wanted.userdata = this;
  // SDL converts to whatever the device takes; the mixer always sees its own format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    engine::Log::Warning(std::string("no sound device: ") + SDL_GetError() + "; the game runs silent");
    mixer_.reset();
    return;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver != nullptr ? driver : "";
  engine::AudioBackend::Install(mixer_);
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
  if (device_ != 0) {
    // Back to the silent back-end before the device goes, so nothing reaches a closed mixer.
    engine::AudioBackend::Install(nullptr);
    SDL_CloseAudioDevice(device_);
  }
  if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::FillBuffer(void* self, std::uint8_t* stream, int length) {
  auto* output = static_cast<SdlAudioOutput*>(self);
  const int frames = length / static_cast<int>(sizeof(float) * Channels);
  output->mixer_->Mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace render
