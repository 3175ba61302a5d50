#pragma once

// The race's effects, registered under "BuildIn/Prefabs/Effect/...": "Smoke" (a puff at a
// character's feet when its power changes), "Marker" (the bobbing arrow over a beginner's
// character) and "Confett" (the confetti burst of a clear).
class EffectTemplates {
 public:
  static void Register();
};
