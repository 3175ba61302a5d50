#pragma once

// SIGTERM and SIGINT (a logout, a service manager, Ctrl+C in a terminal) end the game as a player
// quitting it does, at once and without the exit dialog: the current frame ends, the game saves
// through its normal quit, and the program exits.
class QuitSignals {
 public:
  static void Install();
};
