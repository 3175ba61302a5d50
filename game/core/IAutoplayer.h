#pragma once

// A stand-in player that plays the user's character the way a player does: through the gamepad's
// left stick, the primary pointer and button presses (engine::Input and the UI event system),
// never by writing into the race. The headless driver hands the character to it and takes it
// back (`autoplay on|off`, `--autoplay`).
class IAutoplayer {
 public:
  virtual ~IAutoplayer() = default;

  // Runs before every frame while it has the character: it looks at the game and feeds the
  // input of this frame.
  virtual void Play() = 0;
  // The character goes back to the player: lets go of the stick and the pointer it holds.
  virtual void HandBack() = 0;
};
