/*
 * Holds the process-wide back-end in one shared slot, filled with a silent one on first use so
 * that Current() works before any Install.
 */
#include "engine/audio/AudioBackend.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

namespace {
std::shared_ptr<AudioBackend>& Slot() {
  static std::shared_ptr<AudioBackend> backend = std::make_shared<SilentAudioBackend>();
  return backend;
}
}  // namespace

AudioBackend& AudioBackend::Current() { return *Slot(); }

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) {
  Slot() = backend ? std::move(backend) : std::make_shared<SilentAudioBackend>();
  // The listener may have changed earlier, so the newcomer is told its state at once.
  Slot()->ListenerChanged(AudioListener::volume(), AudioListener::pause());
}

}  // namespace engine
