#pragma once

#include <string>
#include <vector>

// The rivals' names in the player's language: the master table `npc_name` for Chinese (the
// masters' own language), else assets/BuildIn/Master/npc_name.<code>.json in the same form,
// else the English list. A list that cannot be read falls back to the master's names.
class RivalNames {
 public:
  static std::vector<std::string> ForCurrentLanguage();
};
