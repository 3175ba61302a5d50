#pragma once

// The game's sound volumes as the services change them: muted while an advertisement plays,
// back to the player's settings afterwards.
class GameAudioVolumes {
 public:
  static void SetSeVolume(float volume);
  static void SetBgmVolume(float volume);
  static void Mute();
  static void RestoreFromPlayerSettings();
};
