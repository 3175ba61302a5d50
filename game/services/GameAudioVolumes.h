#pragma once

// The game's sound volumes as the services change them: the player's volume settings while the
// sound switch is on, silence while it is off or an advertisement plays.
class GameAudioVolumes {
 public:
  // The sound switch of the settings panel, kept in the preference store: 1 is on, anything
  // else off; a first start has none and counts as on.
  static constexpr const char* kSoundSwitchKey = "isSoundOpened";

  static void SetSeVolume(float volume);
  static void SetBgmVolume(float volume);
  static void Mute();
  // The player's volumes, or silence while the sound switch is off.
  static void RestoreFromPlayerSettings();

  // Writes 1 on a first start.
  static bool IsSoundOpened();
  // Stored at once; the volumes follow.
  static void SetSoundOpened(bool opened);
};
