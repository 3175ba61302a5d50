#pragma once

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "tests/support/BootedGame.h"
#include "tests/support/TempDir.h"

// The real game booted once for a benchmark (the tests' BootedGame), on a fresh data folder,
// standing in the race scene.
class BootedGameBench {
 public:
  static constexpr double kFrame = BootedGame::kFrame;

  static engine::Runtime& Game() {
    static const TempDir folder;
    static const std::unique_ptr<BootedGame> game = [] {
      engine::Log::SetConsoleEnabled(false);
      return std::make_unique<BootedGame>(folder.path());
    }();
    return game->runtime();
  }
};
