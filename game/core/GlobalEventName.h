#pragma once

// The names of the race's events (RaceEvent), as the report and scripts write them.
struct GlobalEventName {
  static constexpr const char* GameOver = "GameOver";
  static constexpr const char* Clear = "Clear";
  static constexpr const char* NPCClear = "NPCClear";
  static constexpr const char* Key = "Key";
  static constexpr const char* Finish = "Finish";
  static constexpr const char* ChallengeStart = "ChallengeStart";
  static constexpr const char* ChallengeEnd = "ChallengeEnd";
};
