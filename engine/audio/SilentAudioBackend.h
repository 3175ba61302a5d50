#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// What a played voice looked like when it started, and whether it still sounds.
struct AudioPlayRecord {
  uint64_t voiceId = 0;
  std::string clipName;
  std::string sourceName;
  float volume = 1.0f;  // as it started; `currentVolume` follows later changes
  float currentVolume = 1.0f;
  bool loop = false;
  bool oneShot = false;
  bool paused = false;
  bool stopped = false;
  double startedAtRealtime = 0;
};

// The back-end for headless runs and tests: makes no sound, and remembers every voice that
// played, in order, with its volume and loop flag. A long run keeps the newest kMaxHistory
// records (voices that still sound are never dropped).
class SilentAudioBackend : public AudioBackend {
 public:
  static constexpr size_t kMaxHistory = 4096;

  void VoiceStarted(const AudioVoice& voice) override;
  void VoiceStopped(uint64_t voiceId) override;
  void VoicePaused(uint64_t voiceId, bool paused) override;
  void VoiceVolumeChanged(uint64_t voiceId, float volume) override;
  void ListenerChanged(float volume, bool paused) override;

  const std::vector<AudioPlayRecord>& history() const { return history_; }
  // Voices that have started and not stopped.
  std::vector<AudioPlayRecord> Sounding() const;
  // How many times a clip of that name started.
  int PlayCount(std::string_view clipName) const;
  // A voice of that clip started and has not stopped.
  bool IsSounding(std::string_view clipName) const;
  // The most recent voice of that clip, or null.
  const AudioPlayRecord* Last(std::string_view clipName) const;
  float listenerVolume() const { return listenerVolume_; }
  bool listenerPaused() const { return listenerPaused_; }
  void ClearHistory() { history_.clear(); }

 private:
  AudioPlayRecord* Find(uint64_t voiceId);
  void DropOldStoppedRecords();

  std::vector<AudioPlayRecord> history_;
  float listenerVolume_ = 1.0f;
  bool listenerPaused_ = false;
};

}  // namespace engine
