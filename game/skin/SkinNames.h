#pragma once

#include <string>

#include "game/data/entity/SkinEntity.h"

// A skin's name as the player reads it, in the player's language: the word "skin_name_<name>" of
// the masters (translated by the catalogue). A master without that word still shows the
// catalogue's translation, and a skin nobody named shows its record's name.
class SkinNames {
 public:
  static std::string Of(const SkinEntity& skin);
  static std::string KeywordOf(const std::string& skinName) { return "skin_name_" + skinName; }
};
