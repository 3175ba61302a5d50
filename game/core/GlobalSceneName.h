#pragma once

// The engine scene names the game loads by name.
struct GlobalSceneName {
  static constexpr const char* Loading = "Loading";
  static constexpr const char* Home = "Home";
  static constexpr const char* InGame = "InGame";
  static constexpr const char* Skin = "Skin";
  // A game whose data folder another game uses shows only that.
  static constexpr const char* FolderInUse = "FolderInUse";
};
