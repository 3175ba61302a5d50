#pragma once

#include <string>

class GameEventReport;

// The `dump` line of a script: where the game stands now, as one JSON object:
//   {"event":"state","scene":"InGame","game_state":"Play","stage_num":3,"order":3,"coins":420,
//    "keys":2,"user":{"items":..,"state":..,"field":..,"x":..,"z":..,"clear":..,"death":..},
//    "rivals":[{"id":2,"name":..,"items":..,...}],"popups":["CmnPopup"],"buttons":["YesBtn"],
//    "texts":["Stage 3","Start",...]}   (the texts on screen, in drawing order)
// What the game cannot tell now is null (no player service yet, no race in the scene) or an
// empty list; nothing is made up.
class StateDump {
 public:
  static std::string Line(const GameEventReport& events);
};
