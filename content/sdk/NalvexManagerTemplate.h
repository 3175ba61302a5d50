#pragma once

// The publisher SDK's screen object, "Prefabs/Nalvex/NalvexManager": a canvas above every screen
// with the home native-ad area "mainHT", the bottom native-ad area "bottomHT" and the toast
// "Tip", the exit dialog "ExitPanel" (hidden; ExitPanel), and the NalvexManager on it.
class NalvexManagerTemplate {
 public:
  static constexpr const char* kPath = "Prefabs/Nalvex/NalvexManager";
  // Above the game's screens and dialogs, so a toast is never hidden.
  static constexpr int kSortingOrder = 900;
  static void Register();
};
