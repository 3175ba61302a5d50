#pragma once

#include <functional>
#include <memory>

#include "game/core/IAutoplayer.h"

// The bot this build plays with, if it has one: the bot installs its maker once at start-up,
// and the headless driver makes one when the character is handed over.
class Autoplayers {
 public:
  using Maker = std::function<std::unique_ptr<IAutoplayer>()>;

  static void Install(Maker maker);
  // Null when this build has no bot.
  static std::unique_ptr<IAutoplayer> Make();
};
