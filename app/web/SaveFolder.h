#pragma once

// The player's folder in the browser: a folder in memory that the page loads from the browser's
// IndexedDB before the game starts, and writes back after every change to its files (the
// page's script watches them). This asks for a write-back now, as when the page is hidden.
class SaveFolder {
 public:
  static void WriteBack();
};
