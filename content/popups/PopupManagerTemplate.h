#pragma once

// The popup manager's object: its own canvas above every screen, with the input blocker, the
// dialog root, the coin and key overlays and the loading indicator, in that drawing order.
// Registered under kPath; the loading scene creates it once and it stays for the whole game.
class PopupManagerTemplate {
 public:
  static constexpr const char* kPath = "Prefabs/Zorv/ZorvPopupManager";
  static constexpr int kSortingOrder = 100;

  static void Register();
  // Creates the manager in the active scene (it moves itself to the kept scene when it wakes).
  static void Instantiate();
};
