#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "game/core/GlobalSceneName.h"
#include "game/sdk/desktop/DesktopSdkSimulator.h"

// The real game booted once for a benchmark, on a fresh data folder, standing in the race scene.
class BootedGameBench {
 public:
  static constexpr double kFrame = 1 / 60.0;

  static engine::Runtime& Game() {
    static const std::filesystem::path folder = [] {
      auto made = std::filesystem::temp_directory_path() / ("plimbo-bench-game-" + std::to_string(::getpid()));
      std::filesystem::remove_all(made);
      std::filesystem::create_directories(made);
      return made;
    }();
    static std::unique_ptr<engine::Runtime> runtime = [] {
      engine::Log::SetConsoleEnabled(false);
      engine::Application::SetPersistentDataPath(folder);
      Nalvex::DesktopSdkSimulator::Install({});
      GameContent::Register();
      auto made = std::make_unique<engine::Runtime>();
      engine::SceneManager::LoadScene(GlobalSceneName::Loading);
      for (int frame = 0; frame < 300 && engine::SceneManager::GetActiveScene().name() != GlobalSceneName::InGame;
           ++frame) {
        made->Step(kFrame);
      }
      made->Step(kFrame);
      return made;
    }();
    return *runtime;
  }
};
