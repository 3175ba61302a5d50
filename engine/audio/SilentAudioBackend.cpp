/*
 * Makes no sound but keeps a record per started voice, oldest first, which later events update by
 * voice id. The queries read the same history, so they see just what trimming has left. Events for
 * an id that is no longer there are ignored.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

void SilentAudioBackend::VoiceStarted(const AudioVoice& voice) {
  AudioPlayRecord record;
  record.voiceId = voice.id;
  record.clipName = voice.clip ? voice.clip->name() : std::string();
  record.sourceName = voice.sourceName;
  // Stays at the starting level, while currentVolume follows later changes.
  record.volume = voice.volume;
  record.currentVolume = voice.volume;
  record.loop = voice.loop;
  record.oneShot = voice.oneShot;
  record.startedAtRealtime = Time::realtimeSinceStartup();
  history_.push_back(std::move(record));
  // Trimming spares voices that have not stopped, so the history can exceed kMaxHistory while many
  // are active.
  if (history_.size() > kMaxHistory) DropOldStoppedRecords();
}

void SilentAudioBackend::VoiceStopped(uint64_t voiceId) {
  if (auto* record = Find(voiceId)) record->stopped = true;
}

void SilentAudioBackend::VoicePaused(uint64_t voiceId, bool paused) {
  if (auto* record = Find(voiceId)) record->paused = paused;
}

void SilentAudioBackend::VoiceVolumeChanged(uint64_t voiceId, float volume) {
  if (auto* record = Find(voiceId)) record->currentVolume = volume;
}

void SilentAudioBackend::ListenerChanged(float volume, bool paused) {
  listenerVolume_ = volume;
  listenerPaused_ = paused;
}

std::vector<AudioPlayRecord> SilentAudioBackend::Sounding() const {
  std::vector<AudioPlayRecord> sounding;
  for (const auto& record : history_) {
    // A paused voice still counts, as only stopping ends it.
    if (!record.stopped) sounding.push_back(record);
  }
  return sounding;
}

int SilentAudioBackend::PlayCount(std::string_view clipName) const {
  int count = 0;
  // Counts stopped plays too, but not those already trimmed.
  for (const auto& record : history_) count += record.clipName == clipName ? 1 : 0;
  return count;
}

bool SilentAudioBackend::IsSounding(std::string_view clipName) const {
  for (const auto& record : history_) {
    if (record.clipName == clipName && !record.stopped) return true;
  }
  return false;
}

const AudioPlayRecord* SilentAudioBackend::Last(std::string_view clipName) const {
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
    // Points into the history, so a later VoiceStarted may invalidate it; copy what must last.
    if (it->clipName == clipName) return &*it;
  }
  return nullptr;
}

void SilentAudioBackend::DropOldStoppedRecords() {
  // Drops the oldest quarter of the stopped records in one pass, so trimming stays cheap.
  size_t toDrop = kMaxHistory / 4;
  // The counter is captured by reference because the algorithm may copy the predicate, and copies
  // must share one count. Records are visited oldest first, so the oldest stopped ones go.
  std::erase_if(history_, [&toDrop](const AudioPlayRecord& record) {
    if (toDrop == 0 || !record.stopped) return false;
    --toDrop;
    return true;
  });
}

AudioPlayRecord* SilentAudioBackend::Find(uint64_t voiceId) {
  // Recent voices are the ones that change; search from the end.
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
    if (it->voiceId == voiceId) return &*it;
  }
  return nullptr;
}

}  // namespace engine
