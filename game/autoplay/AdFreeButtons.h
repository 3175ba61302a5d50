#pragma once

#include <optional>
#include <string>
#include <vector>

// Which of the controls a player could press now the bot presses: only those that cost no
// video. It starts the race with the plain start (never the reward-item button), refuses the
// offers during the race, and leaves every result dialog by its close button, so nothing is
// ever paid for with an advertisement. It never opens the settings, the skin scene or the road
// map either.
class AdFreeButtons {
 public:
  struct Control {
    std::string name;
    // The names of the objects above it, nearest first (its dialog among them).
    std::vector<std::string> ancestors;
    // The bot pressed this very control before (a treasure box opens once).
    bool pressedBefore = false;
  };

  // The index of the control to press, or none.
  static std::optional<size_t> Choose(const std::vector<Control>& pressable, int currentStageNum);

 private:
  // Lower presses first; none: never pressed.
  static std::optional<int> Rank(const Control& control, int currentStageNum);
  static bool Within(const Control& control, const char* dialogNamePart);
};
