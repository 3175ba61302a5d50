#pragma once

#include <cstdint>

// The treasure chest as the player's progress holds it. Three keys open it, and opening spends
// every key held; the chest then keeps its own keys (one per box opened) and the video refills
// it has had in the player record until the player closes it or its last try is used. Each step
// is saved with what it pays, in one transaction, so a game stopped with the chest open finds it
// open at the next start with the tries it had left, and nothing is paid twice.
class TreasureChest {
 public:
  static constexpr int32_t kKeysToOpen = 3;
  static constexpr int32_t kKeysPerRefill = 3;
  static constexpr int32_t kMaxRefills = 2;

  // A chest is open (and not finished).
  static bool IsOpen();
  // No chest is open and the wallet holds the keys to open one.
  static bool CanOpen();
  static int32_t KeysLeft();
  static int32_t RefillsUsed();
  // Opens a chest: every key of the wallet is spent, the chest has three keys and no refill.
  static void Open();
  // A box was opened: one key less. With no key and no refill left the chest is finished.
  // Nothing when no chest is open.
  static void UseKey();
  // A watched video: three keys more, one refill used. Nothing when no chest is open.
  static void Refill();
  // The player closed the chest; its keys left are gone.
  static void Close();
};
