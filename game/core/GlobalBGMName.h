#pragma once

// Music names, played from the resource folder ResourcesData::BGM.
struct GlobalBGMName {
  static constexpr const char* Bgm = "bgm";
  static constexpr const char* InGameNightBGM = "bgm_in_game_night_bgm";
  static constexpr const char* InGameNoonBGM = "bgm_in_game_noon_bgm";
};
