#pragma once

namespace engine {

// The ear of the game: one global volume and one global pause over every audio source.
// While paused, no voice advances and nothing is heard; sources keep their playing state and
// go on where they were when the pause ends.
class AudioListener {
 public:
  static bool pause();
  static void SetPause(bool paused);
  // 0..1, clamped.
  static float volume();
  static void SetVolume(float volume);
};

}  // namespace engine
