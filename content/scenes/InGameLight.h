#pragma once

// The race scene's daylight: the sun, the sky and ground ambient light and the fog that melts
// the far end of the course into the sky. The ground itself comes with the stage's background.
class InGameLight {
 public:
  static void Build();
};
