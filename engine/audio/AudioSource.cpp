/*
 * Tracks the voices a source has started and reports their changes to the current back-end. Play
 * and PlayOneShot both go through StartVoice, which records the voice and announces it under a
 * fresh id. Update moves the playheads through Advance, which decides when a voice has ended, so
 * isPlaying and time() do not depend on the back-end. Stopping removes voices from the list before
 * the back-end hears of it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// One counter serves all sources, since the back-end tells voices apart by id alone. The first id
// is 1.
uint64_t NextVoiceId() {
  static uint64_t next = 0;
  return ++next;
}

float Clamp01(float value) { return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f; }
}  // namespace

AudioSource::~AudioSource() { StopAll(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip == clip_) return;
  StopMain();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  const float clamped = Clamp01(volume);
  if (clamped == volume_) return;
  volume_ = clamped;
  SendVolumes();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  for (auto& voice : voices_) {
    if (!voice.oneShot) voice.loop = loop;
  }
}

void AudioSource::SetMute(bool mute) {
  if (mute == mute_) return;
  mute_ = mute;
  SendVolumes();
}

void AudioSource::Play() {
  // Removing the old main voice first keeps at most one in the list, which StopMain and time()
  // rely on.
  StopMain();
  // The pause belongs to the whole source, so lifting it resumes paused one-shots as well.
  if (paused_) UnPause();
  if (!clip_) return;
  StartVoice(clip_, 1.0f, loop_, false);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip) return;
  if (paused_) UnPause();
  // A negative or non-finite scale becomes 0. There is no upper limit: a scale of 2 at volume 0.5
  // gives 1.
  StartVoice(clip, std::max(0.0f, std::isfinite(volumeScale) ? volumeScale : 0.0f), false, true);
}

void AudioSource::Stop() {
  StopAll();
  paused_ = false;
}

void AudioSource::Pause() {
  if (paused_) return;
  paused_ = true;
  for (const auto& voice : voices_) AudioBackend::Current().VoicePaused(voice.id, true);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  for (const auto& voice : voices_) AudioBackend::Current().VoicePaused(voice.id, false);
}

bool AudioSource::isPlaying() const { return !paused_ && !voices_.empty(); }

float AudioSource::time() const {
  for (const auto& voice : voices_) {
    if (!voice.oneShot) return static_cast<float>(voice.position);
  }
  return 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Update() {
  if (paused_ || AudioListener::pause()) return;
  Advance(Time::unscaledDeltaTime());
}

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::StartVoice(std::shared_ptr<AudioClip> clip, float scale, bool loop, bool oneShot) {
  // A disabled source would never advance its playhead, so it cannot play.
  if (!isActiveAndEnabled()) {
    Log::Warning("Can not play a disabled audio source: " + (gameObject() ? gameObject()->name() : std::string()));
    return;
  }
  Voice voice{NextVoiceId(), std::move(clip), scale, loop, oneShot};
  AudioVoice started;
  // The announcement is filled in before `voice` is moved into the list, as the move empties its
  // clip pointer.
  started.id = voice.id;
  started.clip = voice.clip;
  started.volume = EffectiveVolume(voice);
  started.loop = voice.loop;
  started.oneShot = oneShot;
  started.sourceName = gameObject() ? gameObject()->name() : std::string();
  voices_.push_back(std::move(voice));
  AudioBackend::Current().VoiceStarted(started);
}

void AudioSource::StopMain() {
  const auto main = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.oneShot; });
  if (main == voices_.end()) return;
  // Copies the id because erasing invalidates the iterator.
  const uint64_t id = main->id;
  voices_.erase(main);
  AudioBackend::Current().VoiceStopped(id);
}

void AudioSource::StopAll() {
  // Takes the list away first, so a repeated stop, as when OnDisable is followed by OnDestroy and
  // the destructor, reports nothing twice.
  auto stopping = std::move(voices_);
  voices_.clear();
  for (const auto& voice : stopping) AudioBackend::Current().VoiceStopped(voice.id);
}

void AudioSource::Advance(double seconds) {
  std::vector<uint64_t> ended;
  std::erase_if(voices_, [&](Voice& voice) {
    const double length = voice.clip->length();
    voice.position += seconds;
    if (voice.loop && length > 0) {
      // Wrapping keeps the overshoot: in a 2 s clip, 1.9 s plus 0.2 s lands at 0.1 s.
      voice.position = std::fmod(voice.position, length);
      return false;
    }
    // A clip of zero length ends here on its first advance, even when set to loop.
    if (voice.position < length) return false;
    ended.push_back(voice.id);
    return true;
  });
  // Reported after the erase pass, when the list no longer holds the ended voices.
  for (const uint64_t id : ended) AudioBackend::Current().VoiceStopped(id);
}

// Muting leaves volume_ and the scale untouched, so unmuting restores the level.
float AudioSource::EffectiveVolume(const Voice& voice) const { return mute_ ? 0.0f : volume_ * voice.scale; }

void AudioSource::SendVolumes() const {
  for (const auto& voice : voices_) AudioBackend::Current().VoiceVolumeChanged(voice.id, EffectiveVolume(voice));
}

}  // namespace engine
