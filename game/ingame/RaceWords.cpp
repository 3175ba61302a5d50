#include "game/ingame/RaceWords.h"

#include "engine/text/Tr.h"

engine::LocalText RaceWords::GoalFlag() { return engine::TrText("Goal"); }

// TRANSLATORS: the marker over the player's own runner during a race.
engine::LocalText RaceWords::UserMarker() { return engine::TrText("You"); }

engine::LocalText RaceWords::Paused() { return engine::TrText("Paused"); }

engine::LocalText RaceWords::Shortage(int32_t missing) {
  return engine::TrTextN("{0} more needed", "{0} more needed", static_cast<std::uint64_t>(missing));
}

// TRANSLATORS: over a gimmick of the race: the items the runner must carry to get through it.
engine::LocalText RaceWords::Need(int32_t items) { return engine::TrText("Needs {0}").Arg(items); }

// TRANSLATORS: the clear dialog's line when the player's runner won the race.
engine::LocalText RaceWords::UserFirst() { return engine::TrText("You reached the goal first!"); }

// TRANSLATORS: {0} is the name of the rival that won the race.
engine::LocalText RaceWords::RivalFirst(const std::string& rivalName) {
  return engine::TrText("{0} reached the goal first").Arg(rivalName);
}

engine::LocalText RaceWords::Fell(const std::string& deadlyObjectName) {
  if (deadlyObjectName == "Pit") return engine::TrText("Fell into the pit");
  if (deadlyObjectName == "Head") return engine::TrText("Knocked down by the hammer");
  if (deadlyObjectName == "Log") return engine::TrText("Knocked over by the rolling log");
  return engine::TrText("Out of the race");
}
