#pragma once

// Puts the settings of the player record into effect: the volumes (with the sound switch),
// vibration on or off, light mode for the renderer and the language. The boot calls it once the player record
// is read, so a restart keeps what the player chose; each setting's own change applies itself.
class PlayerSettings {
 public:
  static void ApplyAll();
};
