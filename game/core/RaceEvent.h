#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/core/GlobalEventName.h"
#include "game/util/EnumNames.h"

// What happens in a race that the in-game flow follows. Each event is known by its name
// (GlobalEventName) in the report and in scripts.
enum class RaceEvent : int32_t {
  GameOver = 0,
  Clear = 1,
  NPCClear = 2,
  Key = 3,
  Finish = 4,
  ChallengeStart = 5,
  ChallengeEnd = 6,
};

template <>
struct EnumNames<RaceEvent> {
  static constexpr std::array<std::string_view, 7> Values = {
      GlobalEventName::GameOver, GlobalEventName::Clear,          GlobalEventName::NPCClear,    GlobalEventName::Key,
      GlobalEventName::Finish,   GlobalEventName::ChallengeStart, GlobalEventName::ChallengeEnd};
};

// "GameOver" for RaceEvent::GameOver, and so on.
constexpr std::string_view RaceEventName(RaceEvent event) {
  return EnumNames<RaceEvent>::Values[static_cast<size_t>(event)];
}
