#pragma once

// The game's master word lookup by keyword.
// Owned by the game manager; reached through Service:: at the point of use.
class WordService {
 public:
  WordService() = default;
};
