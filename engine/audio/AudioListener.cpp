/*
 * Keeps one global volume and pause flag and passes both to the current back-end when either
 * changes. Setters store the new value before calling Tell, which reads it back from the shared
 * state.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
struct ListenerState {
  float volume = 1.0f;
  bool paused = false;
};

ListenerState& State() {
  static ListenerState state;
  return state;
}

void Tell() { AudioBackend::Current().ListenerChanged(State().volume, State().paused); }
}  // namespace

bool AudioListener::pause() { return State().paused; }

void AudioListener::SetPause(bool paused) {
  if (State().paused == paused) return;
  State().paused = paused;
  Tell();
}

float AudioListener::volume() { return State().volume; }

void AudioListener::SetVolume(float volume) {
  // NaN and either infinity become 0. Comparing after the clamp means that asking for 2 while at 1
  // sends nothing.
  const float clamped = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (State().volume == clamped) return;
  State().volume = clamped;
  Tell();
}

}  // namespace engine
